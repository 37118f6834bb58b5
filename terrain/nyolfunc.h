// Rounding, hill shading and the table from ground codes to ground pictures.
#pragma once

extern int *colorlookup; // the ground picture set of each ground code

// Adds 0.5 and truncates toward zero, so rund(-1.2) is 0. The tables depend on that.
int rund(float t);
long longrund(float t);
int plus(int t);

// Levels the 39 rightmost columns, so that no shadow is cast from the edge.
void remove_the_stupid_edge_that_makes_shadow(unsigned int *mh);

// Shades open land and light-green woodland for a sun 45 degrees up in the east.
void setmapcolor(unsigned char *colormap, unsigned int **mapheight, int waterlevel);

// Fills a zeroed table of 256 picture sets.
void setlookup(int *look);

// Pulls the square of this radius toward the height c: each height counts `weight` times
// against it. The square must lie inside the grid. The sum wraps for a height below zero and
// then moves even the middle cell, so read c once for all squares around a point.
void flatten(unsigned int *middle, unsigned int c, int radius, unsigned int weight);
