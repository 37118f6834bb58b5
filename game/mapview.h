// The map half of the run screen: dragged with the left button, turned with the right.
#pragma once

#include "common/types.h"

// The default values are those at the start of a run; they force the first redraw.
struct mapview {
    int rotateangle = 0;    // rotation, 256 a turn, clockwise
    int rotbak = -111;      // rotateangle at the latest redraw
    int mapbegx = 0;        // the unturned map's left edge lies at column 340 - mapbegx
    int mapbegy = 0;        // and its top edge at this row
    int mapbegxbak = 1;     // mapbegx at the latest redraw
    char roteranu = 1;      // a redraw is requested
    char copy = 1;          // the map half has changed since it was last shown
    int musx = 0, musy = 0; // where the current drag began
    char leftmouse = 0;     // a pan drag is going on
    char rightmouse = 0;    // a rotation drag is going on
    int x1ny = 0, y1ny = 0; // the runner's place on the screen
};

// Follows the mouse, redraws the map half where needed and finds the runner on it.
void updatemapview(mapview &view, POINT me);

// Shows the frame; the map half is copied only if it has changed.
void presentframe(mapview &view);
