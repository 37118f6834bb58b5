// maketables: writes the speed table, the tree densities and the map settings into the current
// folder. All of them shape the maps, so the courses must be checked after any change here.
#include "common/types.h"
#include "game/faktload.h"
#include "game/files.h"
#include "tools/toolkit.h"

#include <sstream>

// Speed is 1 / (1 + penalty). Codes that are not listed never occur, apart from the unshaded
// rim of the map, and are plain forest without trees.
constexpr double FOREST_PENALTY = 0.12;

static const struct {
    int first, last; // ground codes
    double penalty;
    int trees; // percent
} grounds[] = {
    {GROUND_OPEN, GROUND_OPEN_LAST, FOREST_PENALTY, 16},
    {GROUND_MARSH, GROUND_MARSH + 1, 0.9, 4},
    {GROUND_LIGHTGREEN, GROUND_DARKGREEN - 1, 0.55, 11},
    {GROUND_DARKGREEN, GROUND_GREEN_LAST, 2.0, 30},
    {GROUND_ROAD, GROUND_ROAD, -0.1, 0},
    {GROUND_PATH, GROUND_PATH, -0.05, 0},
};

constexpr double SLOPE_WEIGHT = 1.3; // a climb of 10 % then costs about 30 % of the speed

// At 37 every control on a hilltop has a ring of its own; at 40 three have none.
constexpr int CONTOUR_INTERVAL = 37;

static struct {
    const char *namn;
    int inst[SETTINGS];
} settings[] = {
    // rugged, hilly, detail, smooth, rain, paths, patches, their size, -, -, stones
    {"default.map", {6, 10, 20, 24, 10, 15, 8, 6, 0, 0, 4}},
    {"karta1.map", {4, 10, 20, 24, 6, 20, 6, 6, 0, 0, 4}},
    {"karta2.map", {6, 20, 20, 24, 20, 12, 8, 6, 0, 0, 4}},
    {"karta3.map", {8, 20, 15, 20, 8, 8, 22, 8, 0, 0, 10}},
};

// Ten numbers to the line.
static void savetable(const char *namn, const double *values, int count)
{
    std::ostringstream text;
    for (int i = 0; i < count; i++)
        text << values[i] << (i % 10 == 9 || i == count - 1 ? '\n' : ' ');
    savefile(namn, text.str().data(), text.str().size());
}

int main()
{
    double penalties[FAKT_ENTRIES] = {}, trees[256] = {};
    std::fill_n(penalties, 256, FOREST_PENALTY);
    for (const auto &ground : grounds) {
        std::fill(penalties + ground.first, penalties + ground.last + 1, ground.penalty);
        std::fill(trees + ground.first, trees + ground.last + 1, ground.trees);
    }
    penalties[FAKT_SLOPE] = SLOPE_WEIGHT;
    penalties[FAKT_CONTOUR] = CONTOUR_INTERVAL;
    savetable("faktor.txt", penalties, FAKT_ENTRIES);
    savetable("intens.txt", trees, 256);

    for (auto &setting : settings)
        save(setting.namn, setting.inst, 1);
    return 0;
}
