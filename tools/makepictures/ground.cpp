#include "tools/makepictures/ground.h"

namespace
{

constexpr int TILE = 16;
constexpr int MEAN_TONE = 2;

// Five tones from hollow to tussock; the middle one is their mean.
using Tones = std::array<Colour, 5>;

// A road mixes cells of both path pictures, so they differ in their blotches only.
constexpr Tones EARTH = {
    {{117, 89, 57}, {130, 101, 65}, {138, 109, 73}, {146, 117, 81}, {158, 130, 89}}};

constexpr Tones TONES[] = {
    {{{89, 113, 53}, {93, 125, 53}, {101, 134, 57}, {109, 142, 61}, {121, 146, 65}}},
    {{{113, 134, 109}, {138, 142, 85}, {150, 150, 85}, {162, 158, 89}, {178, 166, 97}}},
    {{{93, 130, 142}, {105, 134, 125}, {125, 142, 105}, {142, 150, 93}, {162, 158, 89}}},
    {{{101, 101, 97}, {117, 115, 109}, {130, 128, 121}, {142, 138, 132}, {154, 152, 142}}},
    EARTH,
    EARTH,
};

// Small blotches that wrap around the tile. They are too small to show a seam between rotations.
double relief(int x, int y, uint32_t seed)
{
    double sum = speckle(x, y, seed);
    for (int down = 0; down < 2; down++) {
        for (int across = 0; across < 2; across++)
            sum += speckle((x + across) % TILE, (y + down) % TILE, seed);
    }
    return sum;
}

// The tone of a texel from its rank, so that the tones balance around the middle one.
int toneAt(int x, int y, uint32_t seed)
{
    const double own = relief(x, y, seed);
    int rank = 0;
    for (int other = 0; other < TILE * TILE; other++)
        rank += relief(other % TILE, other / TILE, seed) < own;
    return (rank >= 26) + (rank >= 88) + (rank >= 168) + (rank >= 230);
}

} // namespace

Canvas drawGround(Ground ground)
{
    Canvas tile = blankCanvas(TILE, TILE);
    for (int i = 0; i < TILE * TILE; i++)
        tile.pixels[i] = coat(TONES[ground][toneAt(i % TILE, i / TILE, 40 + ground)]);
    // Distant ground is drawn solid in one of these texels, depending on the rotation.
    for (const int i : {1, 14 * TILE, 15 * TILE + 14, TILE + 15})
        tile.pixels[i] = coat(TONES[ground][MEAN_TONE]);
    return tile;
}

std::vector<Shade> forestFloorRamps()
{
    std::vector<Shade> ramps;
    for (const Colour tone : TONES[FOREST_FLOOR]) {
        for (int percent = 100; percent >= 55; percent -= 5) {
            Shade shade = toShade(tone);
            for (int &level : shade)
                level = level * percent / 100;
            if (std::find(ramps.begin(), ramps.end(), shade) == ramps.end())
                ramps.push_back(shade);
        }
    }
    return ramps;
}
