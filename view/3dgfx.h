// The terrain of the 3D view: 160 rays over 90 degrees, each drawn front to back as a column
// that only ever grows upward. The horizon lies at row 479 + rikt.z.
#pragma once

#include "common/types.h"

// Draws the ground seen from `me` along `vinkel` into sc2, and its depths into lenmap. The four
// maps give the ground codes at eastward, southward, westward and northward crossings.
void make3D(unsigned int *maph, unsigned char *sc2, unsigned char *colormap1,
            unsigned char *colormap2, unsigned char *colormap3, unsigned char *colormap4, POINT me,
            POINT rikt, int vinkel, myrikts2 ***allrikt);

// Draws the column at pixel screenx from the ray `allrikt`, starting in cell (nx, ny), whose
// index is coloff. The signs of rikt.x and rikt.y, cosine and sine, mirror the ray.
void putrow(unsigned int *maph, unsigned char *sc2, unsigned char *colormapx,
            unsigned char *colormapy, POINT me, POINT rikt, int screenx, int screeny,
            myrikts2 *allrikt, int nx, int ny, long coloff);

// Replaces four values by their positions, 1 to 4, after three shrinking exchange passes.
void setorder(int *p);
