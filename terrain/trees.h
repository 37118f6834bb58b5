// Where the trees and stones stand. The placement has dice of its own.
#pragma once

// Fills the sprite codes from the shaded ground codes, and flattens the ground around stones.
void inittreemap(unsigned char *tm, unsigned int *mapheight, unsigned char *colormap, int seed);

// The tree code of a cell, or 0. Trees stand `split` cells apart, in woodland closer.
int tree(int x, int y, unsigned char *colormap, int split);

// A tree code that suits the ground, or 0: pines in the open, spruces in the woodland.
int whatforrest(unsigned char mark);

// A stone code, or 0 beside a path.
int stone(int x, int y, unsigned char *colormap);
