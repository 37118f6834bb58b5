/*
 * Paints vegetation as random walks and then lays paths by a greedy search, with the screen as the
 * memory between the two. stepcost reads back the pixels that vegetate left, so path must run
 * after it if thickets and clearings are to steer the walks. Four fine points span the side of a
 * coarse cell, which supplies the class bytes.
 */
#include "terrain/painters.h"

#include "terrain/coarse.h"

#include <algorithm>
#include <allegro.h>

// The colours double as costs: stepcost counts 6 for each step away from PAINT_BASE, so a bush
// costs 6 more, a clearing 12 less and a ridge clearing 18 less. Renumbering them changes the
// routes.
constexpr int PAINT_PATH = 8;
constexpr int PAINT_RIDGE_CLEARING = 9;
constexpr int PAINT_CLEARING = 10;
constexpr int PAINT_BASE = 12;
constexpr int PAINT_BUSH = 13;

struct finepoint {
    int x, y;
};

int get_terrain(int x, int y, int a)
{
    return surface ? absv(ht(x, y) - ht(x + a, y + a)) : 0;
}

int grad(int x, int y)
{
    if (!surface)
        return 0;
    const int tx = x / 4, ty = y / 4;
    const auto [lowest, highest] =
        std::minmax({get(tx, ty), get(tx + 1, ty), get(tx, ty + 1), get(tx + 1, ty + 1)});
    return highest - lowest;
}

int sign(int t)
{
    return t < 0 ? -1 : 1;
}

// The class byte of the coarse cell that a point lies in, and of the one it lies nearest.
static int classunder(finepoint p)
{
    return T(p.x / 4, p.y / 4);
}

static int classnear(finepoint p)
{
    return T((p.x + 1) / 4, (p.y + 1) / 4);
}

static finepoint drawpoint(int xrange)
{
    const int x = maprnd(xrange) + 10;
    return {x, maprnd(N_S - 20) + 10};
}

// A point's height in about hundredths of the relief.
static int heightshare(finepoint p)
{
    // The largest of span, depth below zero and height above zero sets the scale. With hmin 0 and
    // hmax 950 the divisor is 1050 / 100 + 1 = 11, so an eighth of ht of 500 gives 45.
    const int hdiff = std::max({hmax - hmin, -hmin, hmax});
    return ht(p.x, p.y) / 8 / ((hdiff + 100) / 100 + 1);
}

// A negative range would be drawn as a huge one, and the walk would never end.
static int drawlength(int range)
{
    return 5 * maprnd(max(range, 0));
}

static void stagger(finepoint &p)
{
    p.x += ran(3) - 1;
    p.y += ran(3) - 1;
    fit(p.x, 10, 590);
    fit(p.y, 10, N_S - 10);
}

static void bushwalk(int bush)
{
    finepoint p = drawpoint(580);
    // High ground shortens these walks, whereas it lengthens those of openwalk.
    for (int steps = drawlength(bush + 100 - heightshare(p)); steps > 0; steps--) {
        // The class works as a chance in eighths: 3 paints three points in eight, 0 paints none,
        // and 8 or more paints each point except over class 15.
        if (ran(8) < classnear(p) && classunder(p) != 15)
            putpixel(screen, p.x, p.y, PAINT_BUSH);
        stagger(p);
    }
}

static void openwalk(int open)
{
    finepoint p = drawpoint(E_W - 20);
    int steps = drawlength(open + heightshare(p) + 100);
    // The colour is settled once, at the start of the walk: on a flagged ridge cell it is the
    // ridge clearing, but for one walk in twenty.
    const int colour =
        classnear(p) < RIDGE_FLAG || ran(20) == 0 ? PAINT_CLEARING : PAINT_RIDGE_CLEARING;
    for (; steps > 0; steps--) {
        // The second condition holds for the class bytes 11 and 12 only.
        if ((classnear(p) & CLASS_BITS) < ran(10) && (classunder(p) - 1) / 2 == 5)
            putpixel(screen, p.x, p.y, colour);
        stagger(p);
    }
}

void vegetate(int bush, int open)
{
    if (!surface)
        return;
    for (int x = 0; x < E_W; x++) {
        for (int y = 0; y < N_S; y++) {
            const int t = classunder({x, y});
            // Selects the class bytes 4 to 7, 12 and 13.
            if (t % 8 >= 4 && t <= 13)
                putpixel(screen, x, y, PAINT_BASE);
        }
    }
    // The counter is also part of each walk's length range, so the later walks tend to be shorter.
    for (bush *= 2; bush >= 1; bush--)
        bushwalk(bush);
    for (open *= 2; open >= 1; open--)
        openwalk(open);
}

static int distance(finepoint p, finepoint goal)
{
    const int dx = absv(p.x - goal.x), dy = absv(p.y - goal.y);
    return 3 * max(dx, dy) + min(dx, dy);
}

// Detours, wet ground, thicket and slopes all cost.
static int stepcost(finepoint p, finepoint next, finepoint goal)
{
    // A step changes the distance 3 * max + min by at most 4, so d1 + 4 stays within 0 to 8. A
    // diagonal step straight at the goal earns -6, one straight away costs 15. Other weights in
    // distance need another table.
    static const int d2[9] = {-6, -5, -3, -2, 0, 3, 5, 10, 15};
    const int d1 = distance(next, goal) - distance(p, goal);
    const int pixel = getpixel(screen, next.x, next.y);
    // Older paths count as plain ground, and so do points off the bitmap, where getpixel returns
    // -1.
    const int c = pixel <= PAINT_PATH ? PAINT_BASE : pixel;
    // Squaring makes climbing and descending equally dear: a difference of 20 costs 400 / 28 = 14.
    const int h2 = ht(p.x, p.y) - ht(next.x, next.y);
    return d2[d1 + 4] + 2 * classnear(next) + 6 * (c - PAINT_BASE) + h2 * h2 / 28 +
           grad(next.x, next.y) / 2;
}

// The cheapest step in or next to the current direction; (0, 0) if all are too dear.
static finepoint choosestep(finepoint p, finepoint direction, finepoint goal)
{
    int best = 32;
    finepoint chosen = {0, 0};
    for (int m = -1; m <= 1; m++) {
        for (int n = -1; n <= 1; n++) {
            // Keeps the direction itself and the two at 45 degrees to it, so a path cannot turn
            // sharply. After a (0, 0) the four straight steps are tried instead.
            if ((m == 0 && n == 0) || absv(direction.x - m) + absv(direction.y - n) > 1)
                continue;
            const int cost = stepcost(p, {p.x + m, p.y + n}, goal);
            if (cost < best) {
                best = cost;
                chosen = {m, n};
            }
        }
    }
    return chosen;
}

static void walkpath(finepoint p, finepoint goal)
{
    finepoint direction = {sign(goal.x - p.x), sign(goal.y - p.y)};
    // The step limit also ends a walk that stands still because its choices all cost 32 or more.
    for (int i = 1; i < 1300 && p.x >= 0 && p.x < E_W && p.y >= 0 && p.y < N_S; i++) {
        if (absv(p.x - goal.x) <= 3 && absv(p.y - goal.y) <= 3)
            return;
        direction = choosestep(p, direction, goal);
        p.x += direction.x;
        p.y += direction.y;
        putpixel(screen, p.x, p.y, PAINT_PATH);
    }
}

void path(int nr)
{
    for (int i = 0; surface && i < nr; i++) {
        finepoint start, goal;
        do {
            start = drawpoint(E_W - 20);
            goal = drawpoint(E_W - 20);
        } while (absv(start.x - goal.x) < 600 && absv(start.y - goal.y) < 440);
        walkpath(start, goal);
    }
}
