#include "view/3dgfx.h"

#include "game/minne.h"
#include "terrain/nyolfunc.h"
#include "view/spans.h"
#include "view/viewtables.h"

#include <algorithm>

// How the ground picture lies under a ray that enters and leaves a cell in a certain way.
struct orientation {
    decltype(&fyllyledbild1) filler;
    bool flipstart, flipend; // count the crossing's place from the other side
    int bildnr;
};

enum { WALK_NW_SE, WALK_SW, WALK_NE };

// [walk][kind of the current crossing][kind of the previous one]; kinds are 0 for x, 1 for y.
static const orientation orientations[3][2][2] = {
    {{{fyllyledbild1, true, true, 1}, {fyllyledbild3, false, true, 0}},
     {{fyllyledbild2, true, false, 1}, {fyllyledbild1, false, false, 0}}},
    {{{fyllyledbild1, true, true, 1}, {fyllyledbild2, true, true, 2}},
     {{fyllyledbild3, true, true, 1}, {fyllyledbild1, true, true, 2}}},
    {{{fyllyledbild1, false, false, 3}, {fyllyledbild2, false, false, 0}},
     {{fyllyledbild3, false, false, 3}, {fyllyledbild1, false, false, 0}}},
};

// Where along its boundary a crossing lies, 0..15.
static int placeof(const myrikts2 &crossing, bool flip)
{
    const int place = crossing.rikt ? crossing.rutdelx : crossing.rutdely;
    return flip ? 15 - place : place;
}

static void drawspan(int ybeg, int yto, int screenx, int ground, int walk, const myrikts2 &mylast,
                     const myrikts2 &mytmp, unsigned char *sc2)
{
    if (ground <= 1) {
        fyllyledsolidx2(ybeg, yto, screenx, ground, mytmp.reallen, sc2);
        return;
    }
    const orientation &o = orientations[walk][mytmp.rikt != 0][mylast.rikt != 0];
    o.filler(ybeg, yto, screenx, placeof(mylast, o.flipstart), placeof(mytmp, o.flipend), o.bildnr,
             sc2, mytmp.reallen, colorlookup[ground]);
}

void putrow(unsigned int *maph, unsigned char *sc2, unsigned char *colormapx,
            unsigned char *colormapy, POINT me, POINT rikt, int screenx, int screeny,
            myrikts2 *allrikt, int nx, int ny, long coloff)
{
    const int xstep = rikt.x > 0 ? 1 : -1, ystep = rikt.y > 0 ? 1 : -1;
    const int walk = xstep == ystep ? WALK_NW_SE : xstep < 0 ? WALK_SW : WALK_NE;
    const int scybeg = rikt.z + screeny;
    int maxdiv = rikt.z; // top of what is drawn, in rows above the horizon

    for (int a = 0; a < RAY_CROSSINGS; a++) {
        const myrikts2 &mytmp = allrikt[a];
        const long left = coloff;
        if (mytmp.rikt) {
            ny += ystep;
            coloff += ystep * WIDTH;
        } else {
            nx += xstep;
            coloff += xstep;
        }
        if (!ongrid(nx, ny))
            return;

        // Below the horizon one sees the top of the cell left, above it the face of the next.
        const long cell = maxdiv < 0 ? left : coloff;
        const int tmpdiv = (int(maph[cell] - me.z) * mytmp.langd) >> 10;
        if (tmpdiv <= maxdiv)
            continue;
        const int ground = (mytmp.rikt ? colormapy : colormapx)[cell];
        drawspan(scybeg - tmpdiv, scybeg - maxdiv, screenx, ground, walk,
                 allrikt[std::max(a - 1, 0)], mytmp, sc2);
        maxdiv = tmpdiv;
    }
}

void make3D(unsigned int *maph, unsigned char *sc2, unsigned char *colormap1,
            unsigned char *colormap2, unsigned char *colormap3, unsigned char *colormap4, POINT me,
            POINT rikt, int vinkel, myrikts2 ***allrikt)
{
    const int mebegx = (me.x & 15) / 2, mebegy = (me.y & 15) / 2;
    const int nx = me.x >> 4, ny = me.y >> 4;

    for (int screenx = 0; screenx < VIEWW; screenx += 2) {
        // The table holds the south-east quadrant; the others are its mirror images.
        const int v = wrapangle(vinkel - 158 + screenx);
        const bool west = v >= 320 && v < 960, north = v >= 640;
        const int start = (north ? 7 - mebegy : mebegy) * 8 + (west ? 7 - mebegx : mebegx);
        const int heading = west ? std::abs(v - 640) : north ? TURN - v : v;

        rikt.x = cos1024x1280[v];
        rikt.y = sin1024x1280[v];
        putrow(maph, sc2, west ? colormap3 : colormap1, north ? colormap4 : colormap2, me, rikt,
               screenx, SCREENH - 1, allrikt[start][heading], nx, ny, ny * WIDTH + nx);
    }
}

void setorder(int *p)
{
    int positions[4] = {1, 2, 3, 4};
    for (int k = 0; k < 3; k++) {
        for (int b = k; b < 3; b++) {
            if (p[b + 1] < p[b]) {
                std::swap(p[b], p[b + 1]);
                std::swap(positions[b], positions[b + 1]);
            }
        }
    }
    std::copy_n(positions, 4, p);
}
