#include "game/kartmeny.h"

#include "common/fatal.h"
#include "game/cfil.h"
#include "game/dialogs.h"
#include "game/faktload.h"
#include "game/files.h"
#include "game/input.h"
#include "game/meny.h"
#include "game/minne.h"
#include "terrain/mapgen.h"
#include "terrain/mappicture.h"
#include "terrain/nyolfunc.h"
#include "terrain/paths.h"
#include "terrain/trees.h"
#include "view/pcxload.h"

#include <algorithm>

constexpr int MAP_SEED = 1; // the stored courses lie on the maps of this seed

char kartnr;
int stenintensitet;

// These settings become divisors, loop counts and sizes. Outside this range they can divide
// by zero or keep the generator busy for hours; the other settings are harmless at any value.
static bool usable(const int *kartinst)
{
    for (const int i : {0, 1, 2, 4, 6, 7})
        if (kartinst[i] < 0 || kartinst[i] > 1023)
            return false;
    return true;
}

void loadsettings(int *kartinst, int &seed)
{
    char namn[] = "kartax.map";
    namn[5] = kartnr;
    load(namn, kartinst, seed);
    if (!usable(kartinst))
        fatal("Damaged map settings (a value lies outside 0 to 1023): ", namn);
    seed = MAP_SEED;
}

mapargs scalesettings(const int *kartinst)
{
    mapargs args;
    args.skur = kartinst[0] >> 1;
    args.kupering = 40 * kartinst[1] + 10;
    args.kupering_detalj = 2 * kartinst[2] + 20;
    args.smoothing = static_cast<signed char>(kartinst[3] >> 2);
    args.sank = 16 * kartinst[4];
    args.stigar = int(extended(kartinst[5]) * 0.7); // the double lies below 0.7: 10 gives 6
    args.greenness = 8 * kartinst[6];
    args.greensize = kartinst[7] + 5;
    args.stones = 8 * kartinst[10];
    return args;
}

void drawmap(char paths)
{
    const int ekvidistans = int(std::clamp(faktarray[FAKT_CONTOUR], 0.0f, 1e9f));
    reset(curves);
    makecurves(mapheight, curves, colormap1, treemap, ekvidistans, pathrecord(0), paths);
    addnorrpil();
}

void buildterrain(const int *kartinst)
{
    const mapargs a = scalesettings(kartinst);
    stenintensitet = a.stones;
    mapgen("a4.tt", MAP_SEED, pm, a.skur, a.smoothing, a.kupering, a.kupering_detalj, a.sank,
           a.stigar, 0, a.greenness, a.greensize, 1);
    remove_the_stupid_edge_that_makes_shadow(mapheight[0]);
    setmapcolor(colormap1, mapheight, -32000);
    inittreemap(treemap, mapheight[0], colormap1, MAP_SEED);
}

int kartmeny(int &seed)
{
    turnoffmouse();
    playanimation("tokarta.fli");
    blit(screen, tmpbak, 0, 0, 0, 0, SCREENW, SCREENH);
    waitrelease(ANY_BUTTON);
    turnonmouse();

    int kartinst[SETTINGS] = {};
    loaddefault(kartinst, seed);
    showstill("kartatoh.fli");
    kartnr = char('0' + messageboxfixtkarta());
    loadsettings(kartinst, seed);

    turnoffmouse(); // the rain runs on the screen, and would take the pointer for water
    buildterrain(kartinst);
    drawmap(antalpath);
    saveraw("default.pic", curves);

    restoregamepalette();
    copymaprows(curves, screen2[0], WIDTH);
    showbuffer();
    turnoffmouse();
    playanimation("kartatoh.fli");
    return 0;
}
