// The route search: the cheapest way between two cells, within a corridor around the straight
// line. One variant lays the map's paths, the other finds the fastest route of a leg.
#pragma once

#include "common/types.h"

extern int R2; // state of rond
extern int R3; // state of rond

// Lays the cheapest route as a path: marks it in `ground`, plots it on the screen and lists it
// in the path record `savekoord`. Does none of this if there is no route, or if the route
// would not fit the record.
void makepath(unsigned int *mapheight, unsigned char *ground, pathmem *pm, int xfrom, int yfrom,
              int xto, int yto, unsigned int *savekoord);

// Appends the fastest route to `file`, lists its time on row y and advances y. Does none of
// this if there is no route or Esc is held.
void makefastest(unsigned int *mapheight, unsigned char *ground, pathmem *pm, int xfrom, int yfrom,
                 int xto, int yto, unsigned int *savekoord, int &y, int file);

// The path laying's own dice, restarted for every path. The result is negative when R2 is.
void setrond();
int rond(int n);

// The speed of the step from cell (me_x, me_y) by (rikt_x, rikt_y); 0 into impassable ground.
float runningfactortopath(unsigned int *mapheight, unsigned char *ground, int me_x, int me_y,
                          int rikt_x, int rikt_y);
float runningfactortestfastest(unsigned int *mapheight, unsigned char *ground, int me_x, int me_y,
                               int rikt_x, int rikt_y);

// Opens the neighbours of a done cell. False if the open list has no room for them.
bool mark_neighbor_visited(int xnu, int ynu, pathmem *pm, unsigned int *mapheight,
                           unsigned char *ground, int &nrvisited);
bool mark_fastest_neighbor_visited(int xnu, int ynu, pathmem *pm, unsigned int *mapheight,
                                   unsigned char *ground, int &nrvisited);

// True if the cell's squared distance from the line is below maxlen, and the cell is not far
// behind the start.
bool maxlen_to_line(int xnu, int ynu, int xfrom, int yfrom, int xto, int yto, float maxlen);

// The two ways to write out a found route, from the target back to the cell after the start.
void ritautpath(unsigned char *ground, pathmem *pm, int xfrom, int yfrom, int xto, int yto,
                unsigned int *savekoord);
void ritautfastest(unsigned char *sc2, pathmem *pm, int xfrom, int yfrom, int xto, int yto,
                   unsigned int *savekoord, int file);
