// The tiles that cover the ground of the 3D view.
#pragma once

#include "tools/makepictures/palette.h"

enum Ground { FOREST_FLOOR, SEDGE_MARSH, WET_MARSH, ROCK, EARTH_PATH, EARTH_ROAD };

// A 16x16 tile that joins itself in every rotation.
Canvas drawGround(Ground ground);

// Every colour of the forest floor at every brightness that the game shades slopes with.
std::vector<Shade> forestFloorRamps();
