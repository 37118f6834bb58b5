// The open list of the route search: cell indices at the start of maptemp.
//
// The list's discipline decides between routes of equal cost, and so is part of every map:
// a new cell goes to the end, the cheapest cell at the lowest index is taken, and the last
// entry fills the hole.
#pragma once

#include "common/types.h"

constexpr int OPENLIST_ROOM = 30000; // the path records follow

enum : char { CELL_UNREACHED, CELL_OPEN, CELL_DONE };

// Appends a cell whose cost has been set. False if the list is full.
bool opencell(const pathmem *pm, int cell, int &nrvisited);

// Tells the list that an open cell has become cheaper.
void cheapencell(const pathmem *pm, int cell);

// Takes the cheapest cell, marks it done and gives its place. False, with the list unchanged,
// if no open cell costs less than UNREACHED.
bool set_cheapest_visited_done(pathmem *pm, int &x, int &y, int &nrvisited);
