// The shared grids and tables: their allocators, fillers and resets.
#pragma once

#include "common/types.h"

constexpr float UNREACHED = 100000.0f; // route cost of a cell that no search has come to

// A colour pattern; the caller provides the bytes behind `col`.
struct Pattern {
    char X, Y;
    unsigned char *col;
};

extern unsigned int **mapheight; // heights; row 0 is also the whole grid as one array
extern unsigned int **maptemp;   // scratch of the same shape, only used as one array
extern unsigned char *colormap1; // ground codes: the pixels of realcolormap
extern unsigned char *treemap;   // sprite codes: 0 none, then trees, stones and the flag
extern unsigned char *curves;    // the map picture: the pixels of colormapbmp
extern unsigned char **screen2;  // rows of the off-screen buffer
extern unsigned char *lenmap;    // depth buffer of the 3D view, smaller is nearer
extern pathmem *pm;              // the route-search grid
extern int *sin1024x1280;        // sine of each angle step, scaled by 1024
extern int *cos1024x1280;        // cosine of each angle step, scaled by 1024

// The allocators return zeroed memory, or end the program silently with status -1.
unsigned int **initmapheight();
unsigned char **initcurves();
unsigned char *initcolormap();
unsigned char *initlenmap();
int *sinmem1280();
Pattern *patternmem(int ant);

void initsin1280(int *s);
void initcos1280(int *s);

// Makes every cell of the route-search grid unreached.
void initpathmem(pathmem *pm);

void reset(unsigned int **m);
void reset(unsigned char **m);
void reset(unsigned char *cm);
void copymapheight(unsigned int **msource, unsigned int **mdest);

// Zeroes the 3D half of a screen buffer.
void clearscreen2(unsigned char **sc2);

// Shows 320 columns of a byte map, from column xbeg, in the right half of a screen buffer.
void copycolormaptoscreen2(unsigned char *colormap, unsigned char **screen2, int xbeg);
