// The tables that spare the 3D view all trigonometry. They are filled once, at start-up.
//
// A runner's place within his cell is one of 64 sub-positions, 8 * (y / 2) + x / 2, each
// standing for the middle of its 2 x 2 position units.
#pragma once

#include "common/types.h"

constexpr int talet = 16; // perspective shift: a crossing's factor is 2^talet / distance
constexpr int SUBPOSITIONS = 64;
constexpr int RAY_HEADINGS = 321; // one quadrant, east to south, both included
constexpr int RAY_CROSSINGS = 60;
constexpr int SPAN_ENDS = 48;     // up the left edge, along the top, down the right edge
constexpr int ANGLE_WINDOW = 120; // side of the window of cells around the runner's

extern myrikts2 ***allrikt;      // [sub-position][heading][crossing]: the view rays
extern unsigned char ***bildoff; // [start * 48 + end][rows 1..99][row]: the texels of a span
extern int *treeangle;           // [sub-position][row][column]: heading to each window cell

// The allocators end the program with status -1 when memory is short.
myrikts2 ***makeriktmem();
unsigned char ***bildoffmem();
int *memtreeangle();

void initallrikt(myrikts2 ***allrikt, int *sin1280, int *cos1280);
void initbildoff(unsigned char ***boff);
void inittreeangle(int *t_angle);
