/*
 * Finds the cheapest way between two cells in the manner of Dijkstra's algorithm: cells are taken
 * cheapest first and their neighbours are offered a cost, until the target itself is taken. Both
 * variants share one loop; the expander passed in sets the speed of a step, and a width sets how
 * far from the straight line cells are still expanded. Costs, cell states and back-references lie
 * in pm, which the next search reuses, so a route has to be written out before that. Writing
 * follows the back-references from target to start and relies on a search that succeeded.
 */
#include "game/search.h"

#include "common/fatal.h"
#include "common/rawfile.h"
#include "game/faktload.h"
#include "game/input.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/openlist.h"
#include "game/results.h"
#include "game/speed.h"
#include "terrain/paths.h"

#include <allegro.h>

constexpr int COLOUR_LAID_PATH = 55;
constexpr int FIRST_EXPANDED = 8, LAST_EXPANDED = WIDTH - 38; // in both rows and columns

using stepspeed = decltype(&runningfactortopath);
using expander = decltype(&mark_neighbor_visited);

int R2, R3;

void setrond()
{
    R2 = 130;
    R3 = 41;
}

int rond(int n)
{
    // This uses the old R3, while the next line adds a quarter of the new R2. After setrond, R2
    // becomes 343 * 130 + 41 + 1 = 44632 and R3 becomes 41 + 11158 = 11199, so rond(10) gives 2.
    // The state moves on even when n is 0.
    R2 = 343 * (R2 % 191) - 22 * (R2 / 191) + R3 + 1;
    R3 += R2 / 4;
    return n ? R2 % n : 0;
}

// Speed from the ground that is left and a slope penalty.
static float plainspeed(int thisground, extended slopeweight, int deltaheight)
{
    const float tid = float(faktarray[thisground] + slopeweight * heightfakt(deltaheight) + 1);
    return float(extended(1) / tid);
}

// Paths shun slopes four times as much as runners do, gather on each other, and wander.
float runningfactortopath(unsigned int *mapheight, unsigned char *ground, int me_x, int me_y,
                          int rikt_x, int rikt_y)
{
    const int here = me_y * WIDTH + me_x, next = here + rikt_y * WIDTH + rikt_x;
    // Leaving here rolls no dice, so the number of passable steps tried decides which roll a later
    // step gets.
    if (!validway(ground[next]))
        return 0;
    // The heights are unsigned; the cast to int turns the wrapped difference of a downhill step
    // into a negative number.
    float fakt = plainspeed(ground[here], extended(faktarray[FAKT_SLOPE]) * 4,
                            int(mapheight[next] - mapheight[here]));
    if (ispath(ground[here]))
        fakt *= 3;
    return float((rond(10) + 10) * extended(fakt) / 15);
}

// The runner feels the slope over two cells, so one cell's height difference counts double.
float runningfactortestfastest(unsigned int *mapheight, unsigned char *ground, int me_x, int me_y,
                               int rikt_x, int rikt_y)
{
    const int here = me_y * WIDTH + me_x, next = here + rikt_y * WIDTH + rikt_x;
    if (!validway(ground[next]))
        return 0;
    const float fakt =
        plainspeed(ground[here], faktarray[FAKT_SLOPE], 2 * int(mapheight[next] - mapheight[here]));
    // The noise is added, not multiplied, so it sways the choice more on slow ground than on fast.
    return float(fakt + gamernd(50) / extended(500));
}

// Offers a cell the cost k by the step (dx, dy). False if the open list is full.
static bool relax(pathmem *pm, int cell, extended k, int dx, int dy, int &nrvisited)
{
    pathmem &record = pm[cell];
    const bool wasopen = record.visited == CELL_OPEN;
    if (wasopen && !(k < record.totkost))
        return true;
    // The cost must be in the record before the list is told, since the list orders cells by it.
    // The last field encodes the step as 4 to 12, which predecessor undoes.
    record = {float(k), CELL_OPEN, char(8 - 3 * dy - dx)};
    if (!wasopen)
        return opencell(pm, cell, nrvisited);
    cheapencell(pm, cell);
    return true;
}

static bool expand(int xnu, int ynu, pathmem *pm, unsigned int *mapheight, unsigned char *ground,
                   int &nrvisited, stepspeed speed)
{
    // Cells in the margin are taken but not expanded, which keeps the neighbour indices below off
    // the edge. This is no failure, so the search goes on with other cells.
    if (xnu < FIRST_EXPANDED || xnu > LAST_EXPANDED || ynu < FIRST_EXPANDED || ynu > LAST_EXPANDED)
        return true;
    const float c = pm[ynu * WIDTH + xnu].totkost;
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            const int cell = (ynu + dy) * WIDTH + xnu + dx;
            // This also skips the middle of the square, because the cell being expanded is already
            // done.
            if (pm[cell].visited == CELL_DONE)
                continue;
            // A speed of 0 gives an infinite cost. Such a cell still takes up room in the open
            // list, but it is not below UNREACHED and so is not picked.
            const float f = float(extended(1) / speed(mapheight, ground, xnu, ynu, dx, dy));
            const extended length = dx && dy ? 1 + extended(0.41) : 1;
            if (!relax(pm, cell, c + f * length, dx, dy, nrvisited))
                return false;
        }
    }
    return true;
}

bool mark_neighbor_visited(int xnu, int ynu, pathmem *pm, unsigned int *mapheight,
                           unsigned char *ground, int &nrvisited)
{
    return expand(xnu, ynu, pm, mapheight, ground, nrvisited, runningfactortopath);
}

bool mark_fastest_neighbor_visited(int xnu, int ynu, pathmem *pm, unsigned int *mapheight,
                                   unsigned char *ground, int &nrvisited)
{
    return expand(xnu, ynu, pm, mapheight, ground, nrvisited, runningfactortestfastest);
}

static bool expandunlessesc(int xnu, int ynu, pathmem *pm, unsigned int *mapheight,
                            unsigned char *ground, int &nrvisited)
{
    // Keys are read at every expansion, so Esc can break off a long search. The search then ends
    // as if there were no route.
    updatekeys(minaknappar);
    return !minaknappar[K_ESC] &&
           mark_fastest_neighbor_visited(xnu, ynu, pm, mapheight, ground, nrvisited);
}

static extended squared(int dx, int dy)
{
    return dx * dx + dy * dy;
}

bool maxlen_to_line(int xnu, int ynu, int xfrom, int yfrom, int xto, int yto, float maxlen)
{
    const int dx = xto - xfrom, dy = yto - yfrom, px = xnu - xfrom, py = ynu - yfrom;
    // t is the place along the line, 0 at the start and 1 at the target. From (0, 0) to (100, 0),
    // the cell (50, 10) gives t = 0.5 and a squared distance of 100. Equal end points would divide
    // by zero, but search does not get here with them, as its target is done from the outset.
    const extended t = float((px * dx + py * dy) / squared(dx, dy));
    const extended offx = dx * t - px, offy = dy * t - py;
    return t > -0.15 && offx * offx + offy * offy < maxlen;
}

// Spreads from the start, cheapest cell first, until the target is done. False without a route.
static bool search(unsigned int *mapheight, unsigned char *ground, pathmem *pm, int xfrom,
                   int yfrom, int xto, int yto, float maxlen2, expander expandcell)
{
    initpathmem(pm);
    pm[yfrom * WIDTH + xfrom] = {0, CELL_DONE, 0};
    int x = xfrom, y = yfrom, nrvisited = 0;
    while (pm[yto * WIDTH + xto].visited != CELL_DONE) {
        if (!expandcell(x, y, pm, mapheight, ground, nrvisited))
            return false;
        // Cells outside the corridor are marked done and dropped without being expanded. The
        // target lies on the line itself, so it ends this loop and the outer test sees it.
        do {
            if (!set_cheapest_visited_done(pm, x, y, nrvisited))
                return false;
        } while (!maxlen_to_line(x, y, xfrom, yfrom, xto, yto, maxlen2));
    }
    return true;
}

static int predecessor(const pathmem *pm, int cell)
{
    // A step of dx = 1, dy = 0 was stored as 7, so code is 3: the row change is 3 / 3 - 1 = 0 and
    // the column change 3 % 3 - 1 = -1, back to the left neighbour.
    const int code = pm[cell].from - 4; // 3 * (1 - dy) + (1 - dx)
    return cell + (code / 3 - 1) * WIDTH + code % 3 - 1;
}

static int routelength(const pathmem *pm, int start, int target)
{
    int count = 0;
    for (int cell = target; cell != start; cell = predecessor(pm, cell))
        count++;
    return count;
}

void ritautpath(unsigned char *ground, pathmem *pm, int xfrom, int yfrom, int xto, int yto,
                unsigned int *savekoord)
{
    const int start = yfrom * WIDTH + xfrom;
    int count = 0;
    for (int cell = yto * WIDTH + xto; cell != start; cell = predecessor(pm, cell)) {
        // Laying a path over an existing path cell turns it into road; any other ground becomes
        // path.
        ground[cell] = ground[cell] == GROUND_PATH ? GROUND_ROAD : GROUND_PATH;
        // The record holds the count first and then x, y pairs, so a route of 3 cells fills
        // entries 0 to 6.
        savekoord[2 * count + 1] = cell % WIDTH;
        savekoord[2 * count + 2] = cell / WIDTH;
        putpixel(screen, cell % WIDTH, cell / WIDTH, COLOUR_LAID_PATH);
        count++;
    }
    savekoord[0] = count;
}

void makepath(unsigned int *mapheight, unsigned char *ground, pathmem *pm, int xfrom, int yfrom,
              int xto, int yto, unsigned int *savekoord)
{
    setrond();
    // The limit is a squared distance: a line of 100 cells gives 10000 / 35, about 285, or nearly
    // 17 cells to either side.
    const float maxlen2 = float(squared(xto - xfrom, yto - yfrom) / 35);
    // The length is checked before anything is drawn, so a route that is too long leaves ground
    // and savekoord untouched.
    if (search(mapheight, ground, pm, xfrom, yfrom, xto, yto, maxlen2, mark_neighbor_visited) &&
        routelength(pm, yfrom * WIDTH + xfrom, yto * WIDTH + xto) <= PATH_CELLS)
        ritautpath(ground, pm, xfrom, yfrom, xto, yto, savekoord);
}

// The argument's type decides how many bytes are written, so it must match what the reader in
// results.cpp expects: 16-bit coordinates and a float cost.
template <class Value> static void writeroute(int file, Value value)
{
    if (!writevalue(file, value))
        fatal("The fastest-route file cannot be written.\n");
}

void ritautfastest(unsigned char *, pathmem *pm, int xfrom, int yfrom, int xto, int yto,
                   unsigned int *savekoord, int file)
{
    const int start = yfrom * WIDTH + xfrom;
    savekoord[0] = 0;
    for (int cell = yto * WIDTH + xto; cell != start; cell = predecessor(pm, cell)) {
        writeroute(file, std::uint16_t(cell % WIDTH));
        writeroute(file, std::uint16_t(cell / WIDTH));
        savekoord[0]++;
    }
    writeroute(file, LEG_END);
}

void makefastest(unsigned int *mapheight, unsigned char *ground, pathmem *pm, int xfrom, int yfrom,
                 int xto, int yto, unsigned int *savekoord, int &y, int file)
{
    // Much wider than for paths: a leg of 100 cells allows nearly 82 cells to either side. The
    // added 10 keeps some width on very short legs.
    const float maxlen2 = float(squared(xto - xfrom, yto - yfrom) / 1.5 + 10);
    if (!search(mapheight, ground, pm, xfrom, yfrom, xto, yto, maxlen2, expandunlessesc))
        return;
    const float cost = pm[yto * WIDTH + xto].totkost;
    ritautfastest(screen2[0], pm, xfrom, yfrom, xto, yto, savekoord, file);
    // The cost has to follow the end mark written by ritautfastest, as makefastestload reads it
    // there.
    writeroute(file, cost);
    putlegtime(cost, y++);
}
