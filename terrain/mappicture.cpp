#include "terrain/mappicture.h"

#include "game/cfil.h"
#include "game/course.h"
#include "game/minne.h"
#include "terrain/nyolfunc.h"
#include "terrain/paths.h"
#include "view/sprites.h"

#include <algorithm>

constexpr int COLOUR_PATH = 0;
constexpr int COLOUR_MARSH = 64;
constexpr int COLOUR_CONTOUR = 210;
constexpr int COLOUR_INDEX_CONTOUR = 217;
constexpr int COLOUR_FOREST = 239;
constexpr int COLOUR_LIGHTGREEN = 244;
constexpr int COLOUR_DARKGREEN = 248;

// The dashes of one path record.
struct dashes {
    bool rita = true; // a dash is being drawn, not a gap
    int last = 0;     // ground code of the running dash; 0 starts a new one
    int len = 0;      // points since the dash or the gap began
};

int marshneighbours(const unsigned char *colormap, int b, int a)
{
    int antsank = 0;
    for (const int offset : {-WIDTH - 1, -WIDTH, -WIDTH + 1, -1, 1, WIDTH - 1, WIDTH, WIDTH + 1})
        antsank += colormap[a * WIDTH + b + offset] == GROUND_MARSH;
    return antsank;
}

int sankeller(unsigned char *colormap, int b, int a)
{
    return marshneighbours(colormap, b, a) > 3;
}

static int fillcolour(unsigned char *colormap, int x, int y)
{
    const int code = colormap[y * WIDTH + x];
    if ((y & 2) && sankeller(colormap, x, y))
        return COLOUR_MARSH;
    if (code < GROUND_LIGHTGREEN || code > GROUND_GREEN_LAST)
        return COLOUR_FOREST;
    return code < GROUND_DARKGREEN ? COLOUR_LIGHTGREEN : COLOUR_DARKGREEN;
}

// Marks every cell whose level differs from the one above or to the left, and the pixel on its
// right. With a colormap the other cells are filled, which trims the lines to one pixel.
static void drawcontours(unsigned int **maph, unsigned char *curvepict, unsigned int interval,
                         int colour, unsigned char *colormap)
{
    unsigned int *pt = maptemp[0]; // levels of this column so far, then of the previous one
    for (int x = 2; x <= WIDTH - 3; x++) {
        for (int y = 2; y <= WIDTH - 3; y++) {
            const unsigned int level = (maph[y][x] / 8 + 1000) / interval;
            unsigned char *pixel = curvepict + y * WIDTH + x;
            if ((y > 2 && level != pt[y - 1]) || (x > 2 && level != pt[y]))
                pixel[0] = pixel[1] = colour;
            else if (colormap)
                pixel[0] = fillcolour(colormap, x, y);
            pt[y] = level;
        }
    }
}

// The 2 x 2 pixels to the right of and below `pixel`.
static void putblock(unsigned char *pixel, int colour)
{
    pixel[0] = pixel[1] = pixel[WIDTH] = pixel[WIDTH + 1] = colour;
}

// Advances the pattern by a point of a path (5 drawn, 2 left out) or of a road (6 and 3) and
// says whether it is drawn. A cell that an earlier point has had ends the dash.
static bool stepdash(dashes &dash, int kind, bool drawnbefore)
{
    const bool road = kind == GROUND_ROAD;
    if (dash.last != kind)
        dash = {true, kind, 0};
    if (dash.rita && dash.len <= (road ? 5 : 4) && !drawnbefore)
        return true;
    if (dash.rita)
        dash = {false, kind, 0};
    else if (!road || dash.len > 1)
        dash.last = 0;
    return false;
}

static void widenroad(unsigned char *code)
{
    for (const int offset : {1, WIDTH, WIDTH + 1})
        if (code[offset] != GROUND_PATH)
            code[offset] = GROUND_ROAD;
}

// Once a record has met a road it goes on as one to its end.
static void drawrecord(const unsigned int *record, unsigned int *heights, unsigned char *curvepict,
                       unsigned char *colormap, unsigned char *drawnpaths)
{
    dashes dash;
    bool road = false;
    for (unsigned int i = 0; i < record[0]; i++) {
        const unsigned int offset = record[2 * i + 2] * WIDTH + record[2 * i + 1];
        dash.len++;
        road = road || colormap[offset] == GROUND_ROAD;
        if (road || colormap[offset] == GROUND_PATH) {
            const unsigned int c = heights[offset];
            flatten(heights + offset, c, 1, 3);
            flatten(heights + offset, c, 3, 15);
            const bool drawn = stepdash(dash, road ? GROUND_ROAD : GROUND_PATH, drawnpaths[offset]);
            if (road)
                widenroad(colormap + offset);
            if (drawn && road)
                putblock(curvepict + offset, COLOUR_PATH);
            else if (drawn)
                curvepict[offset] = COLOUR_PATH;
        }
        drawnpaths[offset] = 1;
    }
}

static void drawboulders(unsigned char *curvepict, const unsigned char *treemap)
{
    for (int y = 1; y <= WIDTH - 2; y++)
        for (int x = 1; x <= WIDTH - 2; x++)
            if (isstone(treemap[y * WIDTH + x]))
                putblock(curvepict + (y - 1) * WIDTH + x - 1, COLOUR_BOULDER);
}

void makecurves(unsigned int **maph, unsigned char *curvepict, unsigned char *colormap,
                unsigned char *treemap, int ekv, unsigned int *savekoord, char antalpath)
{
    const unsigned int interval = std::max(ekv, 1);
    drawcontours(maph, curvepict, interval, COLOUR_CONTOUR, colormap);
    drawcontours(maph, curvepict, 5 * interval, COLOUR_INDEX_CONTOUR, nullptr);

    unsigned char *drawnpaths = reinterpret_cast<unsigned char *>(pm);
    reset(drawnpaths);
    for (int a = 0; a < antalpath; a++)
        drawrecord(savekoord + a * PATH_RECORD, maph[0], curvepict, colormap, drawnpaths);

    // The boulders come first, so that the meridians break around them.
    drawboulders(curvepict, treemap);
    for (int x = 10; x < WIDTH; x += 64)
        meridian(x);
}

void addnorrpil()
{
    constexpr int end = WIDTH - 33, mid = end / 2;
    static const int places[8][2] = {{0, 0},     {0, end},   {end, end}, {end, 0},
                                     {end, mid}, {mid, end}, {0, mid},   {mid, 0}};
    for (const int *place : places)
        masked_blit(norrpil, colormapbmp, 0, 0, place[0], place[1], 32, 32);
}
