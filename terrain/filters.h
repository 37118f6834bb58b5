// Filters on the heights and ground codes of a made map. The game itself uses none of them.
#pragma once

#include "game/minne.h"

// Limits the step between neighbours to about hjd, along the rows and then the columns.
void setmaxdiff(unsigned int **mapheight, int hjd);

// Rounds off the marshes; `curves` is a second byte map, used as scratch.
void smoothsank(unsigned char *colormap, unsigned char *curves);

// Each inner cell of `destination` becomes the mean of its eight neighbours in `source`.
void smooth(unsigned int **source, unsigned int **destination);

// Marks a stream as marsh from (x, y) downhill, filling the pits on its way. Start at depth 0.
void makeriver(unsigned int **maph, unsigned char *colmap, int x, int y, int depth);

// Moves to the lowest of the nine cells around (x, y), the first of equals; not on the border.
void min9(unsigned int **mh, int &x, int &y);

// Fills 256 patterns, each with room for at least three colours.
void setpattern(Pattern *patt);

// Marks in `patternmap` how far m1 lies above m2; where they are level it gets the ground code.
void setpatternmap(unsigned char *colormap, unsigned char *patternmap, unsigned int **m1,
                   unsigned int **m2);

// Mark as steep the cells more than 1000 above a neighbour: any of the four, the one above,
// the one to the right, the one below.
void makecolormap1(unsigned char *colormap, unsigned int **maph);
void makecolormap2(unsigned char *colormap, unsigned int **maph);
void makecolormap3(unsigned char *colormap, unsigned int **maph);
void makecolormap4(unsigned char *colormap, unsigned int **maph);
