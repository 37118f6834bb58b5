/*
 * Rounds numbers, shades ground codes by the slope of the heights, assigns pictures to the codes
 * and pulls heights toward a given one. setmapcolor walks each row from east to west with a
 * sinking shadow line and asks light only about cells that reach it. The brightness is added to
 * the ground code itself, which setlookup's table then turns into a picture.
 */
#include "terrain/nyolfunc.h"

#include "common/types.h"

#include <algorithm>
#include <cmath>

int *colorlookup;

int rund(float t)
{
    return int(t + 0.5);
}

long longrund(float t)
{
    return long(t + extended(0.5));
}

int plus(int t)
{
    return t < 0 ? -t : t;
}

void remove_the_stupid_edge_that_makes_shadow(unsigned int *mh)
{
    constexpr int edge = 39;
    for (int y = 0; y < WIDTH; y++)
        std::fill_n(mh + y * WIDTH + WIDTH - edge, edge, 0);
}

// 0..20: twenty times the cosine between the ground's normal and the light, (-1, -1, 0).
static int light(unsigned int **mapheight, int a, int b)
{
    // The heights are unsigned, so a negative difference wraps and the cast to int restores its
    // sign. Level ground gives 320 / 22.6, rounded to 14; an eastfall of 120 makes normx -16 and
    // gives 640 / 32 = 20.
    const int eastfall = int(mapheight[a][b - 1] - mapheight[a][b + 1]);
    const int southrise = int(mapheight[a + 1][b] - mapheight[a - 1][b]);
    const extended normx = float(-4 * eastfall / extended(30));
    const extended normy = -16;
    const extended normz = float(-4 * southrise / extended(30));
    const float tel = float((-normx - normy) * 20);
    const float nem =
        float(std::sqrt(normx * normx + normy * normy + normz * normz) * std::sqrt(extended(2)));
    return std::max(rund(float(extended(tel) / nem)), 0);
}

void setmapcolor(unsigned char *colormap, unsigned int **mapheight, int)
{
    for (int a = 1; a <= WIDTH - 2; a++) {
        int oldh = -16000; // the shadow line, falling westward from the last lit cell
        for (int b = WIDTH - 4; b >= 4; b--) {
            const int t1 = int(mapheight[a][b] / 2);
            // Works in half heights: a lit cell at 500 puts the line at 470 one cell further west,
            // where 460 lies in shadow and 470 is lit.
            oldh = std::max(oldh - 30, t1);
            const int add = t1 < oldh ? 0 : light(mapheight, a, b);
            unsigned char &code = colormap[a * WIDTH + b];
            if (code == GROUND_UNSHADED)
                code = GROUND_OPEN + add;
            else if (code == GROUND_LIGHTGREEN)
                code += add / 5;
        }
    }
}

void setlookup(int *look)
{
    static const int woodland[] = {9, 7, 5, 4, 9, 8, 6, 5};
    look[1] = look[GROUND_STEEP] = 12;
    // Two steps of brightness share a picture: 0 and 1 give 9, and the 14 of level ground gives 2.
    for (int code = GROUND_OPEN; code < GROUND_OPEN_LAST; code++)
        look[code] = 9 - (code - GROUND_OPEN) / 2;
    look[GROUND_MARSH] = 10;
    look[GROUND_MARSH + 1] = 11;
    std::copy_n(woodland, 8, look + GROUND_LIGHTGREEN);
    look[GROUND_ROAD] = 13;
    look[GROUND_PATH] = 14;
}

void flatten(unsigned int *middle, unsigned int c, int radius, unsigned int weight)
{
    for (int dy = -radius; dy <= radius; dy++) {
        for (int dx = -radius; dx <= radius; dx++) {
            unsigned int &h = middle[dy * WIDTH + dx];
            // With weight 3 a height of 100 moves to (300 + 200) / 4 = 125 toward c = 200; with
            // weight 15 only to 106.
            h = (weight * h + c) / (weight + 1);
        }
    }
}
