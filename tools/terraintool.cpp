// terraintool: the terrain tools that the game itself never calls. See tools/README.md.
#include "common/fatal.h"
#include "game/cfil.h"
#include "game/files.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "terrain/filters.h"
#include "terrain/nyolfunc.h"
#include "terrain/painters.h"
#include "terrain/paths.h"
#include "terrain/terraintype.h"
#include "tools/toolkit.h"

#include <climits>
#include <cstdio>
#include <cstring>

enum subject {
    NO_MAP, // the verb stands alone
    GRIDS,  // it changes the terrain, before the map is drawn
    CANVAS, // it paints on the screen, from a drawn map
};

struct verb {
    const char *name;
    subject works_on;
    int arguments;
    const char *usage;
    void (*apply)(char **args);
    void (*show)() = nullptr; // paints on the screen what a GRIDS verb did, over the drawn map
};

static unsigned char stream[WIDTH * WIDTH]; // marsh where `river` has run

static int anynumber(const char *text)
{
    return numberarg(text, INT_MIN, INT_MAX);
}

static void limitslopes(char **args)
{
    setmaxdiff(mapheight, numberarg(args[0], 0, 1000000));
}

static void smoothmarsh(char **)
{
    std::memcpy(curves, colormap1, WIDTH * WIDTH);
    smoothsank(colormap1, curves);
}

static unsigned int **smoothedheights()
{
    unsigned int **smoothed = initmapheight();
    copymapheight(mapheight, smoothed);
    smooth(mapheight, smoothed);
    return smoothed;
}

static void smoothheights(char **)
{
    copymapheight(smoothedheights(), mapheight);
}

// Shows the map, in red where `grid` holds `code`.
static void showinred(const unsigned char *grid, int code)
{
    for (int cell = 0; cell < WIDTH * WIDTH; cell++)
        putpixel(screen, cell % WIDTH, cell / WIDTH, grid[cell] == code ? 65 : curves[cell]);
}

static void river(char **args)
{
    makeriver(mapheight, stream, numberarg(args[0], 0, WIDTH - 1), numberarg(args[1], 0, WIDTH - 1),
              0);
    for (int cell = 0; cell < WIDTH * WIDTH; cell++)
        if (stream[cell])
            colormap1[cell] = stream[cell];
}

// A marsh one cell wide gets no stripes on the map.
static void showriver()
{
    showinred(stream, GROUND_MARSH);
}

static void importmap(char **)
{
    reset(mapheight);
    reset(colormap1);
    reset(treemap);
    antalpath = 0;
    loadmap(mapheight[0], nullptr);
    remove_the_stupid_edge_that_makes_shadow(mapheight[0]);
    setmapcolor(colormap1, mapheight, 0);
}

// The map picture has no sign for steep ground, so it is shown in red over the map.
static void steep(char **args)
{
    static const decltype(&makecolormap1) markers[] = {makecolormap1, makecolormap2, makecolormap3,
                                                       makecolormap4};
    markers[numberarg(args[0], 1, 4) - 1](colormap1, mapheight);
    showinred(colormap1, GROUND_STEEP);
}

// Blackens the map where the ground stands out above its surroundings.
static void pattern(char **)
{
    setpatternmap(curves, curves, mapheight, smoothedheights());
    copymaprows(curves, screen->line[0], WIDTH);
}

static void paintvegetation(char **args)
{
    vegetate(numberarg(args[0], 0, 10000), numberarg(args[1], 0, 10000));
}

static void paintpaths(char **args)
{
    path(numberarg(args[0], 0, 1000));
}

static void showtype(char **args)
{
    if (!load_terraintype(args[0], nullptr))
        fatal("No such terrain type (a name has at most 13 characters before its dot): ", args[0]);
    for (int i = 0; i < parameters; i++)
        std::printf("%s = %d\n", parametername[i], parameter[i]);
}

static void showrecord(char **args)
{
    int ta[9] = {};
    ta[7] = -1;
    readint(nullptr, ta, anynumber(args[0]), anynumber(args[1]));
    if (ta[7] < 0)
        fatal("ut2.map has no such record.\n");
    std::printf("%d %d\n", ta[7], ta[8]);
}

static void writesettings(char **args)
{
    int inst[SETTINGS];
    for (int i = 0; i < SETTINGS; i++)
        inst[i] = anynumber(args[1 + i]);
    save(args[0], inst, 1);
}

static const verb verbs[] = {
    {"maxdiff", GRIDS, 1, "STEP", limitslopes},
    {"smoothsank", GRIDS, 0, "", smoothmarsh},
    {"smooth", GRIDS, 0, "", smoothheights},
    {"river", GRIDS, 2, "X Y", river, showriver},
    {"import", GRIDS, 0, "", importmap},
    {"steep", CANVAS, 1, "1|2|3|4", steep},
    {"pattern", CANVAS, 0, "", pattern},
    {"vegetate", CANVAS, 2, "BUSH OPEN", paintvegetation},
    {"path", CANVAS, 1, "COUNT", paintpaths},
    {"type", NO_MAP, 1, "NAME", showtype},
    {"record", NO_MAP, 2, "X Y", showrecord},
    {"settings", NO_MAP, 1 + SETTINGS, "FILE K0 ... K12", writesettings},
};

// `args` are the map's number, the folder for the result and the verb's own arguments.
static void applytomap(const verb &chosen, char **args)
{
    const int n = numberarg(args[0], 1, 3);
    const std::string folder = args[1];
    startheadless();
    makestoredterrain(n);
    if (chosen.works_on == GRIDS)
        chosen.apply(args + 2);
    drawmap(antalpath);
    if (chosen.works_on == CANVAS)
        chosen.apply(args + 2);
    if (chosen.show)
        chosen.show();
    savegrids(folder);
    if (chosen.works_on == CANVAS || chosen.show)
        savepicture(folder + "/canvas.pcx", screen);
}

int main(int argc, char **argv)
{
    for (const verb &candidate : verbs) {
        const bool alone = candidate.works_on == NO_MAP;
        if (argc != candidate.arguments + (alone ? 2 : 4) || std::strcmp(argv[1], candidate.name))
            continue;
        if (alone)
            candidate.apply(argv + 2);
        else
            applytomap(candidate, argv + 2);
        return 0;
    }
    std::puts("Usage:");
    for (const verb &each : verbs)
        std::printf("  terraintool %s %s%s\n", each.name, each.works_on == NO_MAP ? "" : "N DIR ",
                    each.usage);
    return -1;
}
