/*
 * Allocates, fills and clears the grids that the program shares. A grid from newgrid is one block
 * behind a table of row pointers, so grid[y][x] and grid[0][y * WIDTH + x] are the same cell. The
 * shared pointers start null and can be used only after start-up has set them.
 */
#include "game/minne.h"

#include "common/fatal.h"
#include "terrain/nyolfunc.h"

#include <algorithm>
#include <cmath>

unsigned int **mapheight;
unsigned int **maptemp;
unsigned char *colormap1;
unsigned char *treemap;
unsigned char *curves;
unsigned char **screen2;
unsigned char *lenmap;
pathmem *pm;
int *sin1024x1280;
int *cos1024x1280;

// Row pointers into one block, so that hot loops can walk the grid as a flat array.
template <class Cell> static Cell **newgrid()
{
    Cell **rows = zeroed<Cell *>(WIDTH);
    Cell *block = zeroed<Cell>(WIDTH * WIDTH);
    for (int y = 0; y < WIDTH; y++)
        rows[y] = block + y * WIDTH;
    return rows;
}

unsigned int **initmapheight()
{
    return newgrid<unsigned int>();
}

unsigned char **initcurves()
{
    return newgrid<unsigned char>();
}

unsigned char *initcolormap()
{
    return zeroed<unsigned char>(WIDTH * WIDTH);
}

unsigned char *initlenmap()
{
    return zeroed<unsigned char>(VIEWW * SCREENH);
}

int *sinmem1280()
{
    return zeroed<int>(TURN);
}

Pattern *patternmem(int ant)
{
    Pattern *patterns = zeroed<Pattern>(ant);
    for (int i = 0; i < ant; i++)
        patterns[i].col = zeroed<unsigned char>(5);
    return patterns;
}

// The short pi is part of every map: the vegetation patches are drawn from these tables.
static double radians(int a)
{
    return 2 * a * 3.1415 / TURN;
}

void initsin1280(int *s)
{
    // The factor 1024 lets users stay in ints: they multiply by an entry and shift the result
    // right by 10, as findrunner does.
    for (int a = 0; a < TURN; a++)
        s[a] = rund(float(std::sin(radians(a)) * 1024));
}

void initcos1280(int *s)
{
    for (int a = 0; a < TURN; a++)
        s[a] = rund(float(std::cos(radians(a)) * 1024));
}

void initpathmem(pathmem *pm)
{
    // Zeroed memory will not do for a search, since a cost of 0 would make an unvisited cell look
    // cheaper than any route.
    std::fill_n(pm, WIDTH * WIDTH, pathmem{UNREACHED, 0, 0});
}

void reset(unsigned int **m)
{
    for (int y = 0; y < WIDTH; y++)
        std::fill_n(m[y], WIDTH, 0);
}

void reset(unsigned char **m)
{
    // Going through the row pointers means that the rows need not lie in one block.
    for (int y = 0; y < WIDTH; y++)
        std::fill_n(m[y], WIDTH, 0);
}

void reset(unsigned char *cm)
{
    // Here the map must be one unbroken block of WIDTH * WIDTH bytes.
    std::fill_n(cm, WIDTH * WIDTH, 0);
}

void copymapheight(unsigned int **msource, unsigned int **mdest)
{
    // Cells are copied, not row pointers, so later changes to one grid do not show in the other.
    for (int y = 0; y < WIDTH; y++)
        std::copy_n(msource[y], WIDTH, mdest[y]);
}

void clearscreen2(unsigned char **sc2)
{
    for (int y = 0; y < SCREENH; y++)
        std::fill_n(sc2[y], VIEWW, 0);
}

void copycolormaptoscreen2(unsigned char *colormap, unsigned char **screen2, int xbeg)
{
    // xbeg must lie from 0 to WIDTH - VIEWW; beyond that a copied row would run on into the next
    // row of the map.
    for (int y = 0; y < SCREENH; y++)
        std::copy_n(colormap + xbeg + y * WIDTH, VIEWW, screen2[y] + VIEWW);
}
