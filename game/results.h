// The results: the replay with splits, places and totals, and the stored fastest routes.
//
// A fastest-route file holds for each leg its cells as 16-bit (x, y) pairs, from the end back
// to the cell after the start, then LEG_END, then the leg's cost as a float.
#pragma once

#include "common/types.h"

#include <cstdint>
#include <string>

constexpr std::uint16_t LEG_END = 10000;

// The name of the fastest-route file of the current map and course.
std::string fastestfilename();

// Replays the routes over the map in the off-screen buffer. They come as the run loop keeps
// them: `wh` is the last runner's, and a count of 0 means no such runner.
void showway2(unsigned char *curves, unsigned char *sc2, savedot *wh, int whcount, savedot *wh2,
              int whcount2, savedot *wh3, int whcount3, int antkont);

// Writes a time of `tal` units, `divfakt` to the second, as M.SS; at most 7 bytes.
void taltotid(char *dest, int tal, int divfakt);

// Writes a leg's time on row y of the list of legs; "----" for a cost that no route can have.
void putlegtime(float cost, int y);

// Reads and draws the next leg of `file`, lists its time on row y and advances y.
// False if the file ends inside the leg.
bool makefastestload(unsigned int *mapheight, unsigned char *ground, pathmem *pm, int xfrom,
                     int yfrom, int xto, int yto, unsigned int *savekoord, int &y, int file);

// Reads and draws a leg's cells, and stores their count in savekoord[0].
// False if the file ends before the end mark.
bool ritautfastestload(unsigned char *sc2, pathmem *pm, int xfrom, int yfrom, int xto, int yto,
                       unsigned int *savekoord, int file);
