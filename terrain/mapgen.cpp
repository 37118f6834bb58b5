/*
 * Turns a seed and a set of settings into a finished terrain. deriverelief condenses the settings
 * into parameters, the relief stages shape the coarse grid from them, and the later stages lay
 * ground, greens, marsh and paths on the result. hmax has two lives: first a ceiling that steers
 * the relief, then, after measurerelief, the height really reached. The draws follow one another
 * in a sequence started by the seed, so adding or moving one changes what a seed gives.
 */
#include "terrain/mapgen.h"

#include "game/cfil.h"
#include "game/minne.h"
#include "terrain/coarse.h"
#include "terrain/cover.h"
#include "terrain/paths.h"

#include <utility>

// The progress texts stand to the right of the rain's canvas.
static void progress(const char *text, int y)
{
    puttext(screen, text, 530, y, 136);
}

// 0, 1 or 2, mostly 0.
static int steeper()
{
    // Six of the nine pairs of draws give 0, since 1 * 1 / 2 rounds down; 1 with 2 gives 1, and 2
    // with 2 gives 2.
    const int a = maprnd(3);
    return a * maprnd(3) / 2;
}

reliefparams deriverelief(int skur, int smoothing, int kupering, int kupering_detalj, int extra)
{
    const int amplitude = kupering * 30 / kupering_detalj + skur * 100;
    reliefparams p;
    p.rna1 = skur + 1;
    p.rna2 = p.rna1 + steeper();
    p.rna3 = p.rna2 + steeper();
    p.rnb1 = p.rna2 + steeper();
    p.rnb2 = p.rna2 + steeper();
    p.rnb3 = p.rna2 + steeper();
    p.pipi = 16;
    p.tas = smoothing;

    // With skur 6, kupering 300 and kupering_detalj 60 the amplitude is 150 + 600 = 750, which
    // makes 4500 / 546 = 8 ridges.
    p.har = amplitude * skur / ((skur * 3 + kupering_detalj) * 7);
    p.hpit_il = kupering_detalj * 2 + skur * 10;
    p.hpit_pe = (kupering_detalj >> 1) + skur * 5;
    // The larger spread lies in x until this draw; swapping it turns the main run of the ridges
    // for the whole map.
    if (maprnd(2) != 0)
        std::swap(p.hpit_il, p.hpit_pe);
    p.ako = amplitude * kupering_detalj * skur / 4500 + skur * 10 + 20;
    p.lisko = p.ako >> 2;
    p.mero = p.ako >> 1;

    p.ph = (extra * amplitude) >> 1;
    p.pmk = extra * ((kupering_detalj >> 2) + 5);
    p.jkh = extra * (kupering_detalj + 5);
    p.jk = extra * (amplitude * 10 / (skur * 2 + 1));
    p.jkk = 4;
    hmax = amplitude * skur;
    return p;
}

static void measurerelief()
{
    hmin = 9999;
    hmax = -9999;
    for (int x = 1; x <= EW - 2; x++) {
        for (int y = 1; y <= NS - 2; y++) {
            hmin = min(hmin, Z(x, y));
            hmax = max(hmax, Z(x, y));
        }
    }
}

int mapgen(const char *, unsigned int seed, pathmem *pathminne, int skur, int smoothing,
           int kupering, int kupering_detalj, int sank, int stigar, char slump, int greenness,
           int greensize, char extra)
{
    clear_bitmap(screen);
    setmaprnd(seed);
    setran(int(seed));
    progress("Creating...", 20);
    reset(mapheight);
    clear_bitmap(realcolormap);

    progress("Heights", 35);
    newsurface();
    // skur is drawn first because smoothing and kupering_detalj build on it. Greenness, greensize
    // and extra keep the caller's values.
    if (slump) {
        skur = maprnd(15) + 2;
        smoothing = skur / 6 + maprnd(6);
        kupering = maprnd(500) + 200;
        kupering_detalj = maprnd(80) + skur * 4 + 30;
        sank = maprnd(250) + 50;
        stigar = maprnd(16) + 1;
    }
    const reliefparams relief = deriverelief(skur, smoothing, kupering, kupering_detalj, extra);
    harjanteet(relief);
    lisahuiput(relief);
    jaakausi(relief);
    tasaus(relief.tas);
    measurerelief();
    maasto(sank);

    progress("Green", 50);
    green(greenness, greensize);

    progress("Swamp", 65);
    rain(sank);
    convertterrain();

    antalpath = char(stigar);
    progress("Paths", 80);
    veltpath(mapheight[0], colormap1, antalpath, pathminne);
    return 1;
}
