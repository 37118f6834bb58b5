/*
 * Rates a move by the ground codes and heights of the cells at and ahead of a fine position.
 * runningfactortest first updates the caller's path counter, then adds the ground and slope
 * penalties into a speed factor. While the counter is above pathsencitivity, the global
 * pathfollowtype replaces the real ground in that sum, and follow_the_path lowers the counter when
 * it finds no path. runningfactor uses neither the counter nor the penalties.
 */
#include "game/speed.h"

#include "game/faktload.h"
#include "game/minne.h"

#include <algorithm>

int pathfollowtype;

static int cellof(extended fine)
{
    // A cell is 16 * 256 = 4096 fine units wide: 10000 gives 39, and 39 >> 4 is cell 2.
    return std::clamp(int(fine / 256) >> 4, 0, WIDTH - 1);
}

// Grid index of the cell that lies (dx, dy) fine units from the position.
static int cellat(float x, float y, int dx, int dy)
{
    return cellof(extended(y) + dy) * WIDTH + cellof(extended(x) + dx);
}

float heightfakt(int deltaheight)
{
    constexpr extended steglen = 200;
    const float lutning = float(deltaheight / steglen);
    if (lutning >= 0) {
        const extended s = lutning;
        return float(s * (s + (s < 0.1 ? 3.2 : s < 0.2 ? 3.52 : 3.9)));
    }
    // Only descents of 1 to 25 units come out negative; 40 down gives 0.2 * (0.2 + 0.16) = 0.072,
    // a penalty again.
    const extended s = -lutning;
    return float(s * (s + (s <= 0.1 ? -0.1 : s < 0.2 ? -0.126 : 0.16)));
}

float groundfakt(int thisground, int pathfollow, int pathfollowtype)
{
    return faktarray[pathfollow > pathsencitivity ? pathfollowtype : thisground];
}

int validway(int thisground)
{
    return faktarray[thisground] < 100;
}

static void countpathframe(int thisground, int &pathfollow)
{
    if (pathfollow > pathsencitivity)
        return;
    if (ispath(thisground)) {
        pathfollow++;
        pathfollowtype = thisground;
    } else {
        // A frame off the path puts the counter at 4, so six path frames are then needed to reach
        // 10.
        pathfollow = pathsencitivity >> 1;
    }
}

float runningfactortest(unsigned int *mapheight, unsigned char *ground, float me_x, float me_y,
                        int rikt_x, int rikt_y, int &pathfollow)
{
    const int here = cellat(me_x, me_y, 0, 0);
    // The sine goes to y and the cosine to x; 8 * 1024 fine units look two cells ahead.
    const int ahead = cellat(me_x, me_y, 8 * rikt_y, 8 * rikt_x);

    countpathframe(ground[here], pathfollow);
    if (!validway(ground[ahead]))
        return 0;
    const extended slope = heightfakt(int(mapheight[ahead] - mapheight[here]));
    const float penalty = groundfakt(ground[here], pathfollow, pathfollowtype);
    return float(1 / (penalty + faktarray[FAKT_SLOPE] * slope + 1));
}

int follow_the_path(unsigned char *ground, float me_x, float me_y, int vinkel, int &pathfollow)
{
    constexpr int searchlen = 24;
    for (int turn = 0; turn <= 260; turn += 10) {
        for (const int a : {wrapangle(vinkel + turn), wrapangle(vinkel - turn)}) {
            const int dx = searchlen * cos1024x1280[a], dy = searchlen * sin1024x1280[a];
            if (ispath(ground[cellat(me_x, me_y, dx, dy)]))
                return a;
        }
    }
    // From 10 this gives 9, so groundfakt uses the real ground again and countpathframe resumes
    // counting.
    pathfollow--;
    return vinkel;
}

float runningfactor(unsigned int *mapheight, unsigned char *ground, float me_x, float me_y,
                    int rikt_x, int rikt_y)
{
    const int here = cellat(me_x, me_y, 0, 0);
    const int deltaheight = int(mapheight[cellat(me_x, me_y, rikt_x, rikt_y)] - mapheight[here]);
    if (deltaheight > 5 || ground[here] == GROUND_MARSH)
        return 0.6f;
    return deltaheight < -5 ? 1.3f : 1.0f;
}
