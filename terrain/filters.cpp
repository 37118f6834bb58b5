/*
 * Filters heights and ground codes: limits and averages heights, votes marsh cells in or out,
 * traces rivers downhill and derives drawing codes from height differences. Heights are rows
 * reached as [y][x], codes are flat arrays reached as y * WIDTH + x. setmaxdiff and makeriver
 * change the heights in place, so later steps see earlier results, while smooth and votemarsh read
 * one map and write another. The loops over the grid stop short of its border, so that a cell's
 * neighbours exist.
 */
#include "terrain/filters.h"

#include "terrain/mappicture.h"

// Limits the step from `from` to `next`. Every cut widens the allowance `row` for the next
// step, so that a cliff becomes a slope; with `keepallowance` the cut step keeps it too.
static void limitstep(unsigned int from, unsigned int &next, int hjd, int &row, bool keepallowance)
{
    constexpr int rowinc = 30;
    const int diff = int(from - next);
    const bool falls = diff > hjd;
    const int step = falls ? diff : -diff;
    if (step <= hjd) {
        row = 0;
    } else if (step <= hjd + row) {
        // This branch needs a positive `row`, which grows by 30 and shrinks by 10, so starting
        // from 0 it never falls below 0.
        row -= 10;
    } else {
        // With hjd 50, two steps of 200 in a row are cut to 50 and then to 80; without
        // `keepallowance` both are cut to 50.
        const int allowed = keepallowance ? hjd + row : hjd;
        next = falls ? from - allowed : from + allowed;
        row += rowinc;
    }
}

void setmaxdiff(unsigned int **mapheight, int hjd)
{
    // The allowance runs on from the end of one line into the next, and from the first pass into
    // the second.
    int row = 0;
    for (int a = 2; a <= WIDTH - 4; a++)
        for (int b = 2; b <= WIDTH - 4; b++)
            limitstep(mapheight[a][b], mapheight[a][b + 1], hjd, row, true);
    for (int a = 2; a <= WIDTH - 4; a++)
        for (int b = 2; b <= WIDTH - 4; b++)
            limitstep(mapheight[b][a], mapheight[b + 1][a], hjd, row, false);
}

// A cell is marsh in `dest` exactly when it has more than `threshold` marsh neighbours.
static void votemarsh(const unsigned char *source, unsigned char *dest, int threshold)
{
    for (int a = 1; a <= WIDTH - 2; a++) {
        for (int b = WIDTH - 4; b >= 4; b--) {
            // Votes are counted in `source`, so cells already decided do not sway the next ones. A
            // marsh cell that loses becomes code 0.
            const int cell = a * WIDTH + b;
            if (marshneighbours(source, b, a) > threshold)
                dest[cell] = GROUND_MARSH;
            else
                dest[cell] = source[cell] == GROUND_MARSH ? 0 : source[cell];
        }
    }
}

void smoothsank(unsigned char *colormap, unsigned char *curves)
{
    votemarsh(colormap, curves, 3);
    // The second vote works on the result of the first and is easier to win: three marsh
    // neighbours are enough instead of four.
    votemarsh(curves, colormap, 2);
}

void smooth(unsigned int **source, unsigned int **destination)
{
    for (int y = 1; y <= WIDTH - 2; y++) {
        for (int x = 1; x <= WIDTH - 2; x++) {
            unsigned int sum = 0;
            for (int i = 0; i < 9; i++)
                sum += source[y + i / 3 - 1][x + i % 3 - 1];
            // The cell's own height is taken out again, which leaves the mean of its eight
            // neighbours, rounded down.
            destination[y][x] = (sum - source[y][x]) / 8;
        }
    }
}

static bool inner(int x, int y)
{
    return x > 0 && x < WIDTH - 1 && y > 0 && y < WIDTH - 1;
}

void min9(unsigned int **mh, int &x, int &y)
{
    if (!inner(x, y))
        return;
    const int left = x - 1, top = y - 1;
    x = left;
    y = top;
    for (int i = 1; i < 9; i++) {
        // Among equal heights the first in reading order wins, so on level ground the position
        // moves up and to the left.
        if (mh[top + i / 3][left + i % 3] < mh[y][x]) {
            x = left + i % 3;
            y = top + i / 3;
        }
    }
}

// min9, and whether it got anywhere.
static bool flowon(unsigned int **maph, int &x, int &y)
{
    const int xbak = x, ybak = y;
    min9(maph, x, y);
    return x != xbak || y != ybak;
}

void makeriver(unsigned int **maph, unsigned char *colmap, int x, int y, int depth)
{
    if (depth > 500 || !inner(x, y))
        return;
    // A move leads to a lower cell, or to an equally high one earlier in reading order, so the
    // walk cannot circle. It ends in a pit or on the border, where min9 stays put.
    do
        colmap[y * WIDTH + x] = GROUND_MARSH;
    while (flowon(maph, x, y));
    if (!inner(x, y))
        return;

    // The water stands in a pit: the cell is raised by 1, up to five times, until there is a way
    // out. If that is not enough, the next call goes on from the same cell, and `depth` bounds the
    // number of rounds.
    for (int fillh = 0; fillh <= 4; fillh++) {
        maph[y][x]++;
        if (flowon(maph, x, y))
            break;
    }
    makeriver(maph, colmap, x, y, depth + 1);
}

void setpattern(Pattern *patt)
{
    for (int a = 0; a < 256; a++) {
        patt[a].X = 1;
        patt[a].Y = 0;
        patt[a].col[0] = a;
    }
    // Codes 0 and 1, which setpatternmap writes for larger height differences, mix several colours
    // instead of showing their own number.
    patt[0].X = 2;
    patt[0].Y = 1;
    patt[1].X = 3;
    patt[1].Y = 4;
    patt[0].col[0] = patt[1].col[0] = 64;
    patt[0].col[1] = patt[1].col[1] = 65;
    patt[1].col[2] = 35;
}

void setpatternmap(unsigned char *colormap, unsigned char *patternmap, unsigned int **m1,
                   unsigned int **m2)
{
    for (int y = 1; y <= WIDTH - 2; y++) {
        for (int x = 1; x <= WIDTH - 2; x++) {
            // A difference of 4 to 10 gives code 1 and a larger one code 0; 1 to 3, or a negative
            // one, leaves the cell of `patternmap` as it was.
            const int h1 = int(m1[y][x] - m2[y][x]);
            if (h1 == 0)
                patternmap[y * WIDTH + x] = colormap[y * WIDTH + x];
            else if (h1 >= 4)
                patternmap[y * WIDTH + x] = h1 >= 11 ? 0 : 1;
        }
    }
}

static void marksteep(unsigned char *colormap, unsigned int **maph, int dx, int dy)
{
    // The 1000 is added to the neighbour because the heights are unsigned, and subtracting it from
    // a cell lower than that would wrap round. A drop of exactly 1000 is not marked, one of 1001
    // is, whatever code the cell had.
    for (int y = 1; y <= WIDTH - 2; y++)
        for (int x = 1; x <= WIDTH - 2; x++)
            if (maph[y + dy][x + dx] + 1000 < maph[y][x])
                colormap[y * WIDTH + x] = GROUND_STEEP;
}

void makecolormap1(unsigned char *colormap, unsigned int **maph)
{
    // The four directions can run in any order, since marking reads only heights and never removes
    // a mark.
    marksteep(colormap, maph, -1, 0);
    makecolormap2(colormap, maph);
    makecolormap3(colormap, maph);
    makecolormap4(colormap, maph);
}

void makecolormap2(unsigned char *colormap, unsigned int **maph)
{
    marksteep(colormap, maph, 0, -1);
}

void makecolormap3(unsigned char *colormap, unsigned int **maph)
{
    marksteep(colormap, maph, 1, 0);
}

void makecolormap4(unsigned char *colormap, unsigned int **maph)
{
    marksteep(colormap, maph, 0, 1);
}
