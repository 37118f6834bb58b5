#include "terrain/trees.h"

#include "common/base.h"
#include "game/faktload.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "terrain/nyolfunc.h"
#include "view/sprites.h"

#include <algorithm>

constexpr int PINE = 1, SPRUCE = 3; // each is followed by its second picture

static bool nearpath(int x, int y, const unsigned char *colormap)
{
    for (int row = std::max(y - 2, 0); row <= std::min(y + 1, WIDTH - 4); row++)
        for (int column = std::max(x - 2, 0); column <= std::min(x + 1, WIDTH - 4); column++)
            if (colormap[row * WIDTH + column] > 252)
                return true;
    return false;
}

static bool iswoodland(int mark)
{
    return mark >= GROUND_LIGHTGREEN && mark <= GROUND_GREEN_LAST;
}

static bool onlattice(int x, int y, int spacing)
{
    return x % spacing == 0 && y % spacing == 0;
}

int whatforrest(unsigned char mark)
{
    if (iswoodland(mark))
        return SPRUCE + rnd(2);
    if (mark >= GROUND_OPEN && mark <= GROUND_OPEN_LAST)
        return rnd(6) ? PINE + rnd(2) : SPRUCE + rnd(2);
    if (mark != GROUND_MARSH)
        return 0;
    if (rnd(3))
        return PINE + 1;
    return rnd(2) ? PINE : SPRUCE + rnd(2);
}

int tree(int x, int y, unsigned char *colormap, int split)
{
    const unsigned char mark = colormap[y * WIDTH + x];
    const bool candidate = onlattice(x, y, split) || (iswoodland(mark) && onlattice(x, y, 2));
    if (!candidate || nearpath(x, y, colormap))
        return 0;
    return rnd(100) < intensity[mark] ? whatforrest(mark) : 0;
}

int stone(int x, int y, unsigned char *colormap)
{
    return nearpath(x, y, colormap) ? 0 : antaltree + 1 + rnd(antalstenar);
}

void inittreemap(unsigned char *tm, unsigned int *mapheight, unsigned char *colormap, int seed)
{
    constexpr int split = 3;
    setrnd(seed);
    reset(tm);
    for (int x = 3; x < WIDTH - (split + 3); x++) {
        for (int y = 3; y < WIDTH - (split + 3); y++) {
            const int cell = y * WIDTH + x;
            tm[cell] = tree(x, y, colormap, split);
            if (rnd(4000) >= stenintensitet || !onlattice(x, y, split))
                continue;
            if (const int s = stone(x, y, colormap)) {
                const unsigned int c = mapheight[cell];
                flatten(mapheight + cell, c, 1, 1);
                flatten(mapheight + cell, c, 2, 7);
                flatten(mapheight + cell, c, 3, 7);
                tm[cell] = s;
            }
        }
    }
}
