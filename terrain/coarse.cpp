/*
 * Holds the coarse height grid and derives from it a grid four times as fine in each direction.
 * newsurface must run before a cell is touched, since it sets the sides and allocates the cells.
 * Access goes through coarsecell, which clamps the coordinates, so ht can ask for neighbours
 * beyond the border and gets edge cells instead. The generator's random draws pass through here
 * too.
 */
#include "terrain/coarse.h"

#include "common/base.h"
#include "common/fatal.h"

#include <allegro.h>

terrainpoint_t *surface;
int EW, NS;
int E_W, N_S;
int v = 1;
int hmax, hmin;

// Bilinear weights in sixteenths, [ym - 1][xm - 1][corner].
static const int htc[3][3][4] = {{{9, 3, 3, 1}, {6, 6, 2, 2}, {3, 9, 1, 3}},
                                 {{6, 2, 6, 2}, {4, 4, 4, 4}, {2, 6, 2, 6}},
                                 {{3, 1, 9, 3}, {2, 2, 6, 6}, {1, 3, 3, 9}}};

void newsurface()
{
    EW = NS = 128;
    E_W = 4 * EW;
    N_S = 4 * NS;
    v = 1;
    // References that coarsecell gave into the old grid are invalid from here on.
    std::free(surface);
    surface = zeroed<terrainpoint_t>(EW * NS);
}

terrainpoint_t &coarsecell(int x, int y)
{
    fit(x, 0, EW - 1);
    fit(y, 0, NS - 1);
    return surface[y * EW + x];
}

void previewpixel(int x, int y, int colour)
{
    putpixel(screen, x + 245, y + 160, colour & 0xFF);
}

void set(int x, int y, int z)
{
    fit(z, -8192, 8192);
    coarsecell(x, y).z = z;
    previewpixel(x, y, z / v);
}

int get(int x, int y)
{
    return coarsecell(x, y).z;
}

int Z(int x, int y)
{
    return get(x, y);
}

int T(int x, int y)
{
    return coarsecell(x, y).t;
}

// Ten times a coarse height, smoothed 1-8-1 along (dx, dy).
static int across(int tx, int ty, int dx, int dy)
{
    return 8 * Z(tx, ty) + Z(tx + dx, ty + dy) + Z(tx - dx, ty - dy);
}

int ht(int x, int y)
{
    // Every case below scales by 8: on level ground of height 10 a grid point gives 160 / 2, a
    // point between two cells 400 / 5 and an inner point 160 / 2, each 80.
    const int tx = max(x, 0) / 4, xm = max(x, 0) % 4;
    const int ty = max(y, 0) / 4, ym = max(y, 0) % 4;
    if (xm == 0 && ym == 0)
        return (12 * Z(tx, ty) + Z(tx + 1, ty) + Z(tx - 1, ty) + Z(tx, ty + 1) + Z(tx, ty - 1)) / 2;
    if (xm == 0)
        return (across(tx, ty, 1, 0) * (4 - ym) + across(tx, ty + 1, 1, 0) * ym) / 5;
    if (ym == 0)
        return (across(tx, ty, 0, 1) * (4 - xm) + across(tx + 1, ty, 0, 1) * xm) / 5;
    // With xm = ym = 1 the weights are 9, 3, 3, 1, so the nearest corner counts for 9/16.
    const int *w = htc[ym - 1][xm - 1];
    const int sum =
        Z(tx, ty) * w[0] + Z(tx + 1, ty) * w[1] + Z(tx, ty + 1) * w[2] + Z(tx + 1, ty + 1) * w[3];
    return sum / 2;
}

int ff(int i, int)
{
    return (i > 1) - (i < -1);
}

int fit(int &var, int lo, int hi)
{
    if (var >= lo && var <= hi)
        return 0;
    var = var < lo ? lo : hi;
    return 1;
}

int min(int a, int b)
{
    return a < b ? a : b;
}

int max(int a, int b)
{
    return a > b ? a : b;
}

int absv(int i)
{
    return max(i, -i);
}

void setmaprnd(unsigned int s)
{
    setrnd(s);
}

int maprnd(int n)
{
    return rnd(n);
}

int mapnrnd(int n)
{
    return nrnd(n);
}

void setran(int s)
{
    _ran1_ = s;
    // The second seed is fixed, so s alone decides the whole sequence.
    _ran0_ = 41;
}

int ran(int n)
{
    // After setran(1), 1 ^ 41 gives 40, the other seed becomes 41 + 20 = 61, and ran(7) returns 40
    // % 7 = 5.
    _ran1_ ^= _ran0_;
    _ran0_ += _ran1_ >> 1;
    return int(_ran1_ % unsigned(n));
}
