// The orienteering map of a terrain.
#pragma once

constexpr int COLOUR_BOULDER = 1;

// Draws contours, vegetation, marsh, paths, boulders and meridians into `curvepict`, which must
// be the cleared pixels of colormapbmp. Also flattens the heights along the paths and widens
// the roads in `colormap`. An interval `ekv` below 1 counts as 1. Overwrites the start of
// maptemp and of the route-search grid.
void makecurves(unsigned int **maph, unsigned char *curvepict, unsigned char *colormap,
                unsigned char *treemap, int ekv, unsigned int *savekoord, char antalpath);

// How many of the eight neighbours of column b, row a are marsh.
int marshneighbours(const unsigned char *colormap, int b, int a);

// 1 if at least four of them are.
int sankeller(unsigned char *colormap, int b, int a);

// Stamps the north arrow at the corners and edge midpoints of the map picture.
void addnorrpil();
