/*
 * Paints the vertical pieces of ground that putrow finds along a ray, in plain colour or with a
 * line of texels from a ground picture. The three textured fillers differ only in the edge where
 * that line ends, and meet in texturedspan, which looks the line up in bildoff. Colour goes into
 * sc2 and distance into lenmap, where the sprite scaler later compares its own depth.
 */
#include "view/spans.h"

#include "game/minne.h"
#include "view/pcxload.h"
#include "view/viewtables.h"

#include <algorithm>

// The edges share one numbering of end points: place 5 on the top edge is 21.
constexpr int LEFT_EDGE = 0, TOP_EDGE = 16, RIGHT_EDGE = 32; // first end point of each
constexpr int LONGEST_LINE = 95; // rows; a longer span starts the line over

void fyllyledasm(unsigned char *dest, unsigned char colour, int count)
{
    for (int i = 0; i < count; i++)
        dest[i * SCREENW] = dest[i * SCREENW + 1] = colour;
}

void fylllenasm(unsigned char *dest, unsigned char value, int count)
{
    for (int i = 0; i < count; i++)
        dest[i * VIEWW] = dest[i * VIEWW + 1] = value;
}

void bildasm(unsigned char *dest, const unsigned char *picture, const unsigned char *list,
             int count)
{
    // dest is the lowest row and the list runs upward from it. Its entries are bytes, so they
    // cannot point outside a 256-byte tile.
    for (int i = 0; i < count; i++)
        dest[-i * SCREENW] = dest[1 - i * SCREENW] = picture[list[i]];
}

void fyllyledsolidx2(int ybeg, int yto, int scx, unsigned char col, unsigned char lengd,
                     unsigned char *sc2)
{
    ybeg = std::max(ybeg, 1);
    // An empty or reversed span still paints one row.
    const int rows = std::max(yto - ybeg, 1);
    fyllyledasm(sc2 + ybeg * SCREENW + scx, col, rows);
    // The depth is kept in a byte, so lengd must not exceed 127. Sprites use the same unit, half
    // cells: a lengd of 10 is stored as 20.
    fylllenasm(lenmap + ybeg * VIEWW + scx, 2 * lengd, rows);
}

static void texturedspan(int edge, int ybeg, int yto, int scx, int x1, int x2, int bildnr,
                         unsigned char *sc2, unsigned char lengd, long bldoffset)
{
    ybeg = std::max(ybeg, 1);
    const int n = yto - ybeg;
    const unsigned char *picture = bildminne + bldoffset * SET_BYTES + bildnr * TILE_BYTES;
    // Very short spans, and those too long for two lines, take a single texel's colour. yto + 1 is
    // passed because the solid filler stops before its end row, while the textured one starts on
    // row yto.
    if (n <= 3 || n >= 2 * LONGEST_LINE) {
        fyllyledsolidx2(ybeg, yto + 1, scx, picture[1], lengd, sc2);
        return;
    }

    // A place outside its range falls back to the first one, which keeps the index inside the
    // table. x1 = 3 and x2 = 5 on the top edge select entry 3 * SPAN_ENDS + 21.
    const int start = x1 >= 0 && x1 < 16 ? x1 : 0;
    const int end = x2 >= 0 && x2 < SPAN_ENDS - edge ? edge + x2 : edge;
    const int rows = std::min(n, LONGEST_LINE);
    const unsigned char *list = bildoff[start * SPAN_ENDS + end][rows];
    unsigned char *bottom = sc2 + yto * SCREENW + scx;
    fylllenasm(lenmap + ybeg * VIEWW + scx, 2 * lengd, n);
    bildasm(bottom, picture, list, rows);
    // The rest starts the same list again, above the first part: 120 rows are drawn as 95 and then
    // 25.
    if (n > rows)
        bildasm(bottom - rows * SCREENW, picture, list, n - rows);
}

void fyllyledbild1(int ybeg, int yto, int scx, int x1, int x2, int bildnr, unsigned char *sc2,
                   unsigned char lengd, long bldoffset)
{
    texturedspan(TOP_EDGE, ybeg, yto, scx, x1, x2, bildnr, sc2, lengd, bldoffset);
}

void fyllyledbild2(int ybeg, int yto, int scx, int x1, int x2, int bildnr, unsigned char *sc2,
                   unsigned char lengd, long bldoffset)
{
    texturedspan(RIGHT_EDGE, ybeg, yto, scx, x1, x2, bildnr, sc2, lengd, bldoffset);
}

void fyllyledbild3(int ybeg, int yto, int scx, int x1, int x2, int bildnr, unsigned char *sc2,
                   unsigned char lengd, long bldoffset)
{
    texturedspan(LEFT_EDGE, ybeg, yto, scx, x1, x2, bildnr, sc2, lengd, bldoffset);
}

void fyllyledsolid(int ybeg, int yto, int scx, unsigned char col, unsigned char *sc2)
{
    // Unlike fyllyledsolidx2, this draws nothing when the span is empty.
    for (int y = std::max(ybeg, 1); y < yto; y++)
        sc2[y * SCREENW + scx] = col;
}

void fyllyledpattern(int, int, int, unsigned char, unsigned char *)
{
}

void fyllyledpatternx2(int, int, int, unsigned char, unsigned char *)
{
}

void fyllyledcyber(int ybeg, int, int scx, unsigned char col, unsigned char *sc2)
{
    // yto is ignored, so even an empty span leaves its mark.
    sc2[std::max(ybeg, 1) * SCREENW + scx] = col;
}

void fyllyledcyberx2(int ybeg, int, int scx, unsigned char col, unsigned char *sc2)
{
    fyllyledasm(sc2 + std::max(ybeg, 1) * SCREENW + scx, col, 1);
}

void ritabild(int x, int y, unsigned char *sc2, long bldoff)
{
    // Neither clipped nor depth-tested: the caller must keep all 16 rows and columns inside the
    // buffer.
    for (int row = 0; row < 16; row++)
        std::copy_n(bildminne + bldoff * SET_BYTES + row * 16, 16, sc2 + (y + row) * SCREENW + x);
}
