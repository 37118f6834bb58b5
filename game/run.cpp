#include "game/run.h"

#include "game/cfil.h"
#include "game/course.h"
#include "game/input.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/results.h"
#include "game/speed.h"
#include "terrain/nyolfunc.h"
#include "view/3dgfx.h"
#include "view/pcxload.h"
#include "view/sprites.h"
#include "view/viewtables.h"

#include <algorithm>
#include <cstdlib>

constexpr int POSITION_MAX = 8190; // the runner stays within 1..POSITION_MAX
constexpr int LOOK_LIMIT = 619;    // how far he can look aside, in angle steps

POINT me;
savedot *where, *where2, *where3;
int wherecount, wherecount2, wherecount3;

static bool held(gamekey which)
{
    return minaknappar[which] != 0;
}

static void waitasecond()
{
    waitpast(tick_counter + 64);
    updatekeys(minaknappar);
}

static int eyeheight()
{
    return int(mapheight[me.y >> 4][me.x >> 4] + melangd);
}

static void setheading(runstate &run, int vinkel)
{
    run.vinkel = wrapangle(vinkel);
    run.rikt.x = sin1024x1280[run.vinkel];
    run.rikt.y = cos1024x1280[run.vinkel];
}

// The run records into `where`, so the previous runner's route is put aside first.
static void putrouteaside(savedot *&route, int &count)
{
    std::swap(route, where);
    count = wherecount;
    wherecount = 0;
}

runstate startrun(int play, int antalkontroller)
{
    me = mebak;
    if (play == 1)
        putrouteaside(where2, wherecount2);
    if (play == 2)
        putrouteaside(where3, wherecount3);
    setmouseflag(1);
    me.z = eyeheight();

    runstate run;
    run.antalkontroller = antalkontroller;
    run.mefloat = {float(me.x * 256), float(me.y * 256), me.z};
    run.nextheight = me.z;
    setheading(run, run.vinkel);

    waitasecond();
    setmouserange();
    tick_counter = run.countold;
    waitkey(K_ESC, false);
    return run;
}

static bool pointsleft(const runstate &run)
{
    return run.kontrollnr / 2 < run.antalkontroller;
}

bool runended(const runstate &run)
{
    constexpr int framerecords = 3; // a sample and the two records of a punch
    return held(K_ESC) || (!pointsleft(run) && run.countdown == 0) ||
           wherecount > ROUTE_RECORDS - framerecords;
}

static void record(unsigned int time)
{
    where[wherecount++] = {me.x >> 4, me.y >> 4, time};
}

static void sampleroute(runstate &run)
{
    if (run.wheredown) {
        run.wheredown--;
        return;
    }
    run.wheredown = 8;
    record(tick_counter);
}

// Only the next point of the course can be punched, from its own cell or a neighbour.
static void punch(runstate &run)
{
    if (!pointsleft(run))
        return;
    const int *point = kontroller + run.kontrollnr;
    if (std::abs(point[0] - (me.x >> 4)) > 1 || std::abs(point[1] - (me.y >> 4)) > 1)
        return;
    run.kontrollnr += 2;
    run.kontrolltext = 60;
    run.countdown = 30;
    run.wheredown = 8;
    record(0);
    record(tick_counter >> 2);
}

void drawscene(POINT eye, POINT rikt, int viewvinkel)
{
    clearlenmap();
    clearhalfscreen(rikt.z);
    make3D(mapheight[0], screen2[0], colormap1, colormap1, colormap1, colormap1, eye, rikt,
           viewvinkel, allrikt);
    puttrees(eye, rikt, viewvinkel, treemap, treeangle, bildminneScale, mapheight[0], treedata);
}

// A frame lasts at least 5 ticks; all movement is scaled by how long it really took.
static void pace(runstate &run)
{
    waitpast(run.countold + 4);
    run.countdiff = int(tick_counter - run.countold);
    run.countold += run.countdiff;
}

// Written so that even a step that is no number, from an absurd speed table, stays on the grid.
static float movefine(float fine, int direction, float fakt)
{
    const float moved = float(fine + extended(direction) * fakt);
    return moved > 256 ? std::min(moved, POSITION_MAX * 256.0f) : 256;
}

static void runforward(runstate &run)
{
    floatPOINT &fine = run.mefloat;
    const float f = runningfactortest(mapheight[0], colormap1, fine.x, fine.y, run.rikt.x,
                                      run.rikt.y, run.pathfollow);
    const float t = float(extended(f) * run.countdiff / 4);
    run.fakt = float(t + (extended(run.fakt) - t) / 4);

    if (run.pathfollow > pathsencitivity)
        run.vinkel = follow_the_path(colormap1, fine.x, fine.y, run.vinkel, run.pathfollow);
    setheading(run, run.vinkel + gamernd(9) - 4); // nobody runs quite straight

    fine.x = movefine(fine.x, run.rikt.y, run.fakt);
    fine.y = movefine(fine.y, run.rikt.x, run.fakt);
    me.x = rund(fine.x / 256);
    me.y = rund(fine.y / 256);
    run.nextheight = eyeheight();
}

// `side` is 1 for the right and -1 for the left.
static void turn(runstate &run, int side)
{
    if (run.pathfollow)
        run.pathfollow--;
    setheading(run, run.vinkel + side * (held(K_UP) ? 2 : 6) * run.countdiff);
    run.viewvinkel = run.vinkel;
}

// From the running heading to the view heading, the short way round.
static int viewoffset(const runstate &run)
{
    const int d = run.viewvinkel - run.vinkel;
    if (d < -TURN / 2)
        return d + TURN;
    return d > TURN / 2 ? d - TURN : d;
}

static void lookaside(runstate &run, int side)
{
    if (std::abs(viewoffset(run)) <= LOOK_LIMIT)
        run.viewvinkel = wrapangle(run.viewvinkel + side * 6 * run.countdiff);
}

static void steer(runstate &run)
{
    const auto obey = held(K_RSHIFT) ? lookaside : turn;
    if (held(K_RIGHT))
        obey(run, 1);
    if (held(K_LEFT))
        obey(run, -1);
    if (!held(K_RSHIFT))
        run.viewvinkel = wrapangle(run.viewvinkel - (viewoffset(run) >> 2));
}

// One picture a run, taken nine frames after Space.
static void screenshot(runstate &run)
{
    if (held(K_SPACE) || run.pictcount)
        run.pictcount++;
    if (run.pictcount == 10 && run.bnr == 0) {
        save("utbild00.pcx");
        run.bnr = 1;
    }
}

static void applykeys(runstate &run)
{
    if (held(K_U))
        run.rikt.z += 10;
    if (held(K_N))
        run.rikt.z -= 10;
    if (held(K_UP))
        runforward(run);
    steer(run);
    screenshot(run);
    if (held(K_P))
        pausewith(K_P);
    if (held(K_C))
        run.cheat = 50;
}

void runframe(runstate &run)
{
    if (run.countdown)
        run.countdown--;
    sampleroute(run);
    me.z += (run.nextheight - me.z) >> 2;
    punch(run);

    updatemapview(run.map, me);
    drawscene(me, run.rikt, run.viewvinkel);
    rotatethecompass((-run.vinkel / 5 - 64) & 255);
    if (run.kontrolltext)
        skrivkontrolltext(--run.kontrolltext);

    pace(run);
    presentframe(run.map);
    if (run.cheat > 0) {
        hereiam(run.map.x1ny, run.map.y1ny);
        run.cheat--;
    }

    setmouseflag(0);
    updatekeys(minaknappar);
    applykeys(run);
}

void runcourse(int nbrplayers, int antalkontroller)
{
    restoregamepalette();
    turnoffmouse();
    wherecount = wherecount2 = wherecount3 = 0;
    for (int play = 0; play < nbrplayers; play++) {
        runstate run = startrun(play, antalkontroller);
        while (!runended(run))
            runframe(run);
    }
    setmouseflag(0); // a course without controls has no frame to clear it
}

void showresults(int antalkontroller)
{
    waitkey(K_ESC, false);
    waitasecond();
    showway(curves, screen2[0]);
    showway2(curves, screen2[0], where, wherecount, where2, wherecount2, where3, wherecount3,
             antalkontroller);
    waitkey(K_ESC, true);
}
