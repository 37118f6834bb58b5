// makecourses: writes the nine stored courses and their fastest routes into the current folder.
// Each point is picked roughly by eye and then moved to the nearest feature of its kind.
#include "common/fatal.h"
#include "game/course.h"
#include "game/minne.h"
#include "terrain/mappicture.h"
#include "tools/toolkit.h"
#include "view/sprites.h"

#include <vector>

constexpr int REACH = 40; // how far from a pick its feature may lie

// HILL has no case of its own in isfeature and falls to the default there, so a kind added here is
// tested as a hilltop until it gets a case.
enum feature { PATH, STONE, MARSH, HILL };

struct pick {
    feature kind;
    int x, y;
};

// A short, a medium and a long course on each map: start, controls, finish.
// clang-format off
static const std::vector<pick> courses[3][3] = {
    {{{PATH, 165, 240}, {MARSH, 200, 160}, {PATH, 225, 97}, {MARSH, 278, 145}, {STONE, 325, 205},
      {MARSH, 318, 275}, {STONE, 250, 285}, {PATH, 202, 322}},
     {{PATH, 180, 408}, {HILL, 118, 420}, {STONE, 115, 340}, {MARSH, 105, 290}, {STONE, 110, 195},
      {PATH, 145, 147}, {MARSH, 250, 205}, {MARSH, 333, 222}, {HILL, 305, 355},
      {STONE, 260, 400}, {PATH, 240, 430}},
     {{PATH, 100, 85}, {HILL, 238, 65}, {STONE, 340, 70}, {STONE, 420, 130}, {MARSH, 333, 210},
      {STONE, 410, 290}, {HILL, 345, 390}, {MARSH, 255, 350}, {HILL, 118, 420}, {MARSH, 90, 282},
      {MARSH, 255, 205}, {STONE, 110, 200}, {PATH, 65, 150}}},
    {{{PATH, 90, 210}, {MARSH, 108, 165}, {STONE, 160, 115}, {MARSH, 195, 170}, {MARSH, 230, 230},
      {MARSH, 175, 298}, {HILL, 140, 225}, {PATH, 112, 312}},
     {{PATH, 392, 225}, {MARSH, 385, 140}, {HILL, 340, 65}, {MARSH, 305, 150}, {STONE, 230, 130},
      {MARSH, 230, 235}, {HILL, 170, 340}, {MARSH, 215, 410}, {MARSH, 315, 378},
      {MARSH, 365, 310}, {PATH, 430, 248}},
     {{PATH, 326, 440}, {MARSH, 415, 425}, {MARSH, 355, 335}, {HILL, 430, 280}, {MARSH, 385, 140},
      {STONE, 260, 70}, {HILL, 80, 70}, {MARSH, 108, 165}, {MARSH, 265, 285}, {HILL, 170, 340},
      {MARSH, 140, 412}, {STONE, 240, 390}, {PATH, 260, 435}}},
    {{{PATH, 288, 378}, {MARSH, 255, 350}, {STONE, 235, 270}, {HILL, 315, 245}, {STONE, 385, 295},
      {STONE, 345, 335}, {MARSH, 410, 360}, {PATH, 340, 422}},
     {{PATH, 130, 132}, {STONE, 150, 60}, {STONE, 245, 105}, {MARSH, 262, 160}, {MARSH, 335, 115},
      {HILL, 315, 245}, {MARSH, 235, 305}, {MARSH, 105, 312}, {STONE, 120, 225},
      {STONE, 170, 235}, {PATH, 200, 158}},
     {{PATH, 340, 422}, {STONE, 205, 400}, {HILL, 100, 400}, {MARSH, 120, 300}, {STONE, 100, 200},
      {MARSH, 90, 100}, {STONE, 255, 110}, {HILL, 435, 60}, {MARSH, 385, 155}, {STONE, 420, 270},
      {HILL, 315, 245}, {MARSH, 245, 330}, {STONE, 350, 325}, {PATH, 400, 382}}},
};
// clang-format on

static bool hilltop(int x, int y)
{
    // Only a strictly higher cell in the 25 by 25 square rules a cell out, so several cells of a
    // flat top can pass. The cell must lie at least 12 from the grid's edges; snap starts at 20,
    // so the lowest index read is 8.
    constexpr int radius = 12;
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (mapheight[y + dy][x + dx] > mapheight[y][x])
                return false;
    return true;
}

static bool isfeature(feature kind, int x, int y)
{
    const int cell = y * WIDTH + x;
    switch (kind) {
    case PATH:
        return ispath(colormap1[cell]);
    case STONE:
        return isstone(treemap[cell]) && colormap1[cell] != GROUND_DARKGREEN;
    case MARSH: // its edge, where it is wide enough to show on the map
        return colormap1[cell] == GROUND_MARSH && marshneighbours(colormap1, x, y) == 5;
    default:
        return hilltop(x, y);
    }
}

static void snap(const pick &wanted, int *point)
{
    // The start value is both the limit and the sign that nothing was found. Distances are squared
    // and compared strictly: a cell 24 across and 32 down gives 576 + 1024 = 1600 and is refused,
    // while 24 and 31 gives 1537 and can be taken.
    int best = REACH * REACH;
    for (int y = 20; y <= 460; y++) {
        for (int x = 20; x <= 460; x++) {
            const int d = (x - wanted.x) * (x - wanted.x) + (y - wanted.y) * (y - wanted.y);
            // The distance is tested first, so the feature is looked up only for cells nearer than
            // the best so far. Of equally near ones the first in the scan stays: the topmost, then
            // the leftmost.
            if (d < best && isfeature(wanted.kind, x, y)) {
                best = d;
                point[0] = x;
                point[1] = y;
            }
        }
    }
    if (best == REACH * REACH)
        fatal("No such feature near ",
              (std::to_string(wanted.x) + ", " + std::to_string(wanted.y)).c_str());
}

int main()
{
    startheadless();
    for (int map = 0; map < 3; map++) {
        // snap reads the grids of the current map, so the map must be made before its picks are
        // moved.
        makestoredmap(map + 1);
        for (int n = 0; n < 3; n++) {
            SAVEBANA = char('1' + n);
            // kontroller holds x and y in pairs, point k at 2k and 2k + 1, and kontkont counts the
            // points, start and finish included. The next course overwrites both, so savecourse
            // has to run first.
            kontkont = 0;
            for (const pick &wanted : courses[map][n])
                snap(wanted, kontroller + 2 * kontkont++);
            if (savecourse() != 0)
                fatal("A leg has no route in ", coursefilename(SAVEBANA).c_str());
        }
    }
    return 0;
}
