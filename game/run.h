// The runs: one runner after another, frame by frame, and on to the results.
#pragma once

#include "common/types.h"
#include "game/mapview.h"

constexpr int melangd = 100;         // height of the eye above the ground
constexpr int ROUTE_RECORDS = 20000; // size of a route buffer

// The default values are those at the start of a run.
struct runstate {
    int antalkontroller = 0;   // points of the course
    floatPOINT mefloat = {};   // the runner's fine position
    int nextheight = 0;        // the eye height that me.z approaches
    int vinkel = 960;          // running heading; every run starts facing north
    int viewvinkel = 960;      // view heading
    POINT rikt = {0, 0, -160}; // sine and cosine of vinkel, and the vertical view offset
    float fakt = 1.0f;         // movement scale of the latest running frame
    int pathfollow = 0;        // the path-follow counter
    int kontrollnr = 2;        // index in kontroller of the next point's x
    int kontrolltext = 0;      // frames left to show the punch stamp
    int countdown = 0;         // frames left after the latest punch
    int wheredown = 0;         // frames left until the next route sample
    unsigned int countold = 1; // tick at which the previous frame was paced
    int countdiff = 0;         // ticks since the previous frame, at least 5
    int pictcount = 0;         // frames since Space was first seen
    int bnr = 0;               // screenshots taken
    int cheat = 0;             // frames left to show the own-position marker
    mapview map;
};

extern POINT me;        // the runner in position units; z is the eye height
extern savedot *where;  // the route being recorded, and afterwards the last runner's
extern savedot *where2; // the first runner's route, when there were more
extern savedot *where3; // the second runner's route, when there were three
extern int wherecount;  // records in where
extern int wherecount2; // records in where2
extern int wherecount3; // records in where3

// Lets each runner run the current course in turn.
void runcourse(int nbrplayers, int antalkontroller);

// Replays the recorded routes and waits for Esc.
void showresults(int antalkontroller);

// Puts runner `play` (from 0) on the start, waits a second and starts the clock.
runstate startrun(int play, int antalkontroller);

// True after Esc, after the closing frames of the finish, or when the route buffer is full.
bool runended(const runstate &run);

// One frame: record, punch, draw, wait for the tick, show, obey the keys.
void runframe(runstate &run);

// Draws the 3D half of the off-screen buffer as seen from `eye`.
void drawscene(POINT eye, POINT rikt, int viewvinkel);
