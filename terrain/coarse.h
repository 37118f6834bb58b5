// The generator's coarse grid, the fine heights interpolated from it, and the generator's dice.
//
// The generator's x becomes the row and its y the column of the map.
#pragma once

constexpr int CLASS_BITS = 7; // of terrainpoint_t::t: 0 dry to 7 wet
constexpr int RIDGE_FLAG = 8; // the cell holds a ridge point or has lifted a neighbour

struct terrainpoint_t {
    int z;           // height; a fine height is eight times as large
    unsigned char t; // class and flag
};

extern terrainpoint_t *surface; // the coarse grid of the latest generation, or null
extern int EW, NS;              // its sides
extern int E_W, N_S;            // the sides of the fine grid, four points to a cell
extern int v;                   // divisor of the preview colour
extern int hmax;                // the relief's height ceiling, and afterwards its highest cell
extern int hmin;                // its lowest cell

// Replaces the coarse grid by a level, dry one.
void newsurface();

// The cell at (x, y), or the nearest one when that lies outside the grid.
terrainpoint_t &coarsecell(int x, int y);

// Sets a height, within -8192..8192, and shows it in the preview.
void set(int x, int y, int z);
int get(int x, int y);
int Z(int x, int y);
int T(int x, int y);

void previewpixel(int x, int y, int colour);

// The height of a fine point.
int ht(int x, int y);

// The sign of a height difference of at least 2, else 0.
int ff(int i, int t);

// Clamps var into lo..hi; 1 if it lay outside.
int fit(int &var, int lo, int hi);
int min(int a, int b);
int max(int a, int b);
int absv(int i);

// The one stream of setrnd, rnd and nrnd that all stages share. Any change in the order or
// the number of draws changes every map.
void setmaprnd(unsigned int s);
int maprnd(int n);
int mapnrnd(int n);

// A second generator, for the vegetation painter; n is at least 1.
void setran(int s);
int ran(int n);
