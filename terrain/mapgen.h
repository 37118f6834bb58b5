// The terrain generator: the same arguments and speed table always give the same terrain.
#pragma once

#include "common/types.h"
#include "terrain/relief.h"

// Fills mapheight, colormap1 and the path records, showing its progress on the screen, which
// it also uses as scratch. With `slump` the settings skur to stigar are drawn at random;
// `extra` multiplies the peaks and knolls. kupering_detalj and 3 * skur + kupering_detalj must
// not be 0, and stigar at most 127. Returns 1.
int mapgen(const char *typname, unsigned int seed, pathmem *pathminne, int skur, int smoothing,
           int kupering, int kupering_detalj, int sank, int stigar, char slump, int greenness,
           int greensize, char extra);

// What the relief stages work from; takes eleven draws and sets the ceiling hmax.
reliefparams deriverelief(int skur, int smoothing, int kupering, int kupering_detalj, int extra);
