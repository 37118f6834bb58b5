// The path laying, and the records it leaves for the map picture.
//
// A path record holds a count and then that many (x, y) cells, from the path's end back to the
// cell after its start. A path that could not be laid has the count 0.
#pragma once

#include "common/types.h"

constexpr int PATH_RECORD = 2 * (WIDTH + 5);      // entries of a path record
constexpr int PATH_CELLS = (PATH_RECORD - 1) / 2; // cells that fit into one

extern char antalpath; // number of path records of the current map

// Path record i, in maptemp behind the open list.
unsigned int *pathrecord(int i);

// Lays `antal` paths between random points; the ends of the latest attempt go to ut.fil.
void veltpath(unsigned int *mapheight, unsigned char *ground, int antal, pathmem *pm);
