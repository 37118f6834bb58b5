/*
 * Draws scaled sprites by stepping through the source with whole-number counts worked out
 * beforehand. Each draw first refills the shared tables scaleX and scaleY through countscale, then
 * runs an inner loop that reads them, so the two steps must stay together. The loop tests and
 * updates lenmap, the same depth buffer that the span fillers write.
 */
#include "view/scale.h"

#include "common/fatal.h"
#include "game/minne.h"

#include <algorithm>

unsigned char *scaleX, *scaleY;

void initsteptables()
{
    constexpr int columns = 1000, rows = 1024;
    // Both tables are one allocation; scaleY points into it and cannot be freed by itself.
    scaleX = zeroed<unsigned char>(columns + rows);
    scaleY = scaleX + columns;
}

// Spreads `source` steps over `drawn` entries, and hands the error term on.
static int fillsteps(unsigned char *steps, int drawn, int source, int e)
{
    // When enlarging, a step is 0 or 1; when shrinking, it may be larger. 64 rows over 128 give 1,
    // 0, 1, 0 and so on, and the last drawn row then reads source row 64, just below the picture.
    // 128 over 64 gives 2 each time.
    const int most = source > drawn ? source : 1;
    for (int i = 0; i < drawn; i++) {
        if (e <= 0)
            e += source;
        int count = 0;
        for (; e > 0 && count < most; count++)
            e -= drawn;
        steps[i] = count;
    }
    return e;
}

void countscale(int nyw, int nyh, int width, int height)
{
    // The inner call fills scaleX first. The counts of a full pass add up to the source size, so
    // the error term handed on is 0.
    fillsteps(scaleY, nyh, height, fillsteps(scaleX, nyw, width, 0));
}

template <int Pixels, int SourceWidth>
static void scalerows(unsigned char *dest, const unsigned char *source, const unsigned char *xsteps,
                      const unsigned char *ysteps, int count, int rows, unsigned char *depth,
                      unsigned char minlen)
{
    for (int r = 0; r < rows; r++) {
        const unsigned char *texel = source;
        unsigned char *pixel = dest + r * SCREENW, *nearest = depth + r * VIEWW;
        for (int k = 0; k < count; k++, pixel += Pixels, nearest += Pixels) {
            // Only the first pixel of a pair is tested, but both are written. At equal depth the
            // earlier drawing stays, and transparent texels leave the depth as it was.
            if (nearest[0] > minlen && *texel) {
                pixel[0] = pixel[Pixels - 1] = *texel;
                nearest[0] = nearest[Pixels - 1] = minlen;
            }
            texel += xsteps[k];
        }
        source += ysteps[r] * SourceWidth;
    }
}

scaleloop *const scalehelamed2 = scalerows<2, 128>;
scaleloop *const scalerightcut2 = scalerows<2, 128>;
scaleloop *const scalehelamed64 = scalerows<2, 64>;
scaleloop *const scalehelamed = scalerows<1, 128>;

// What is cut away moves the first source row or column; the step tables start afresh.
static void scaleclipped(int x, int y, const unsigned char *picture, int nyw, int nyh,
                         unsigned char minlen, int width, int height, scaleloop *loop)
{
    // Even columns line up with the two-pixel columns of the ground; -3 becomes -4.
    x &= ~1;
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int pairs = (std::min(x + nyw, VIEWW) - left) >> 1;
    const int rows = std::min(y + nyh, SCREENH) - top;
    if (x >= VIEWW - 2 || y >= SCREENH || pairs <= 0 || rows <= 0)
        return;

    countscale(nyw >> 1, nyh, width, height);
    // The cut pixels are converted to source texels: with x = -20, nyw = 80 and width = 128,
    // drawing starts at column 32.
    const int column = (left - x) * width / nyw, row = (top - y) * height / nyh;
    loop(screen2[top] + left, picture + row * width + column, scaleX, scaleY, pairs, rows,
         lenmap + top * VIEWW + left, minlen);
}

void scaleC20(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen)
{
    scaleclipped(x, y, bildminne, nyw, nyh, minlen, 128, 256, scalehelamed2);
}

void scaleC21(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen)
{
    scaleclipped(x, y, bildminne, nyw, nyh, minlen, 128, 128, scalehelamed2);
}

void scaleC22(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen)
{
    scaleclipped(x, y, bildminne, nyw, nyh, minlen, 64, 64, scalehelamed64);
}

// The caller must keep the whole rectangle inside the view. Here scaleX holds one step for each
// pixel, not for each pair.
void scaleC(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen)
{
    countscale(nyw, nyh, 128, 256);
    scalehelamed(screen2[y] + x, bildminne, scaleX, scaleY, nyw, nyh, lenmap + y * VIEWW + x,
                 minlen);
}
