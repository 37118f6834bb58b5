#include "terrain/paths.h"

#include "common/rawfile.h"
#include "game/minne.h"
#include "game/openlist.h"
#include "game/search.h"
#include "terrain/coarse.h"

#include <cstdint>

struct pathends {
    std::int16_t xfrom, yfrom, xto, yto;
};

char antalpath;

unsigned int *pathrecord(int i)
{
    return maptemp[0] + OPENLIST_ROOM + i * PATH_RECORD;
}

static std::int16_t drawcoordinate(int limit)
{
    return std::int16_t(min(maprnd(WIDTH - 20) + 10, limit));
}

// Only a trace for whoever wonders where a search went; the map does not need it.
static void noteattempt(const pathends &ends)
{
    const int file = open("ut.fil", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0)
        return;
    writevalue(file, ends);
    close(file);
}

// Draws pairs of points until they lie far enough apart to be worth a path.
static pathends drawends()
{
    pathends ends;
    do {
        ends.xfrom = drawcoordinate(WIDTH - 40);
        ends.yfrom = drawcoordinate(470);
        ends.xto = drawcoordinate(WIDTH - 40);
        ends.yto = drawcoordinate(470);
        noteattempt(ends);
    } while (absv(ends.yto - ends.yfrom) + absv(ends.xfrom - ends.xto) <= 150);
    return ends;
}

void veltpath(unsigned int *mapheight, unsigned char *ground, int antal, pathmem *pm)
{
    for (int i = 0; i < antal; i++) {
        const pathends ends = drawends();
        pathrecord(i)[0] = 0;
        makepath(mapheight, ground, pm, ends.xfrom, ends.yfrom, ends.xto, ends.yto, pathrecord(i));
    }
}
