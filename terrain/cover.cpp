#include "terrain/cover.h"

#include "game/cfil.h"
#include "game/minne.h"
#include "terrain/coarse.h"

#include <cmath>

constexpr int CANVAS_DRY = 11;
constexpr int CANVAS_WET = 14;
constexpr int PATCH_CORNERS = 21;
constexpr int TERRAIN_LAST = 478; // the terrain fills rows and columns 1..TERRAIN_LAST

// A step from a drop; the lower its score, the more it draws the water.
struct flow {
    int score, dx, dy;
};

int classbase(int mm)
{
    int itt = int(std::sqrt(std::sqrt(double(max(mm, 0)))));
    fit(itt, 2, 13);
    return itt;
}

static void setclass(int x, int y, int t)
{
    fit(t, 0, CLASS_BITS);
    coarsecell(x, y).t = t | (T(x, y) & RIDGE_FLAG);
}

void classifycells(int itt)
{
    for (int x = 1; x <= EW - 2; x++) {
        for (int y = 1; y <= NS - 2; y++) {
            int t = itt + 2;
            for (int i = 0; i < 9; i++)
                t += ff(Z(x + i / 3 - 1, y + i % 3 - 1) - Z(x, y), 0);
            setclass(x, y, t / 2);
        }
    }
}

void smoothclasses()
{
    for (int x = 1; x <= EW - 2; x++) {
        for (int y = 1; y <= NS - 2; y++) {
            int t = 7 * (T(x, y) & CLASS_BITS);
            for (int i = 0; i < 9; i++)
                t += T(x + i / 3 - 1, y + i % 3 - 1) & CLASS_BITS;
            setclass(x, y, t / 16);
            previewpixel(x, y, T(x, y) & CLASS_BITS);
        }
    }
}

void maasto(int mm)
{
    classifycells(classbase(mm));
    smoothclasses();
}

// Walks once round (xbeg, ybeg) at a wavering radius; returns the number of corners.
static int outlinepatch(int *corners, int xbeg, int ybeg, int size)
{
    int angle = 0, radius = size, count = 0;
    for (; count < PATCH_CORNERS; count++) {
        angle += maprnd(350);
        radius = (maprnd(size) + size / 2 + radius) / 2;
        if (angle > 1200)
            break;
        corners[2 * count] = xbeg + cos1024x1280[angle] * radius / 1024;
        corners[2 * count + 1] = ybeg + sin1024x1280[angle] * radius / 1024;
    }
    return count;
}

void green(int greenness, int greensz)
{
    int *corners = reinterpret_cast<int *>(maptemp[0] + 1000);
    clear_bitmap(realcolormap);
    for (int patch = 0; patch < greenness; patch++) {
        const int size = maprnd(greensz * 2) + 5;
        const bool dark = maprnd(5) == 0;
        const int xbeg = maprnd(WIDTH - 20);
        const int ybeg = maprnd(WIDTH - 20);
        const int count = outlinepatch(corners, xbeg, ybeg, size);
        polygon(realcolormap, count, corners, dark ? GROUND_DARKGREEN : GROUND_LIGHTGREEN);
    }
}

// Wet ground and ridges hold more water than the rest.
static bool soaks(const terrainpoint_t &cell)
{
    return cell.t <= 6;
}

// The best way down from a water level; the score is 99 when there is none. A neighbour below
// the screen reads as -1, and the maps depend on that.
static flow steepestflow(int x, int y, int level)
{
    flow best = {99, 0, 0};
    for (int m = -1; m <= 1; m++) {
        for (int n = -1; n <= 1; n++) {
            if ((m == 0 && n == 0) || 8 * Z((x + 2 * m + 1) / 4, (y + 2 * n + 1) / 4) >= level)
                continue;
            const int hn = ht(x + m, y + n) - level;
            if (hn >= 0)
                continue;
            const int score = (getpixel(screen, x + m, y + n) + hn) * (m && n ? 5 : 7);
            if (score < best.score)
                best = {score, m, n};
        }
    }
    return best;
}

// Leaves one more unit of water; deep water silts the cell up. Returns the new count.
static int deposit(terrainpoint_t &cell, int c)
{
    if (++c <= 7)
        return c;
    cell.z++;
    if (!soaks(cell))
        return min(c, 14);
    cell.t++;
    return 7;
}

// Drop number l runs until it leaves the grid or has taken 3000 steps.
static void rundrop(int l)
{
    int x = maprnd(E_W);
    int y = maprnd(N_S);
    int dx = 1, dy = 1;
    for (int left = 2999; left >= 0; left--, x += dx, y += dy) {
        if (x < 4 || x > E_W - 4 || y < 4 || y > N_S - 4)
            return;
        terrainpoint_t &cell = coarsecell((x + 1) / 4, (y + 1) / 4);
        int c = getpixel(screen, x, y);
        fit(c, 0, soaks(cell) ? 7 : 14);

        const flow best = steepestflow(x, y, ht(x, y) + c);
        if (best.score > 0 || (best.score == 0 && left < 2300 - 10 * l))
            c = deposit(cell, c);
        putpixel(screen, x, y, c + 1);
        if (best.score < 0) {
            dx = best.dx;
            dy = best.dy;
        }
        if (best.score < -30)
            cell.z--; // erosion
    }
}

int rain(int mm)
{
    clear_bitmap(screenmap);
    if (mm <= 0)
        return 0;
    for (int l = 0; l < mm; l++)
        rundrop(l);
    for (int x = 0; x < E_W; x++)
        for (int y = 0; y < N_S; y++)
            putpixel(screen, x, y, getpixel(screen, x, y) > 1 ? CANVAS_WET : CANVAS_DRY);
    return mm;
}

void convertterrain()
{
    for (int r = 1; r <= TERRAIN_LAST; r++) {
        for (int c = 1; c <= TERRAIN_LAST; c++) {
            mapheight[r][c] = 2 * ht(r, c);
            const int water = getpixel(screen, r, c);
            unsigned char &code = colormap1[r * WIDTH + c];
            if (water == CANVAS_WET || water == CANVAS_WET + 1)
                code = GROUND_MARSH;
            else if (code != GROUND_LIGHTGREEN && code != GROUND_DARKGREEN)
                code = GROUND_UNSHADED;
        }
    }
}
