// Pines and spruces in their true proportions, 256 pixels wide and lit from the right.
#pragma once

#include "tools/makepictures/canvas.h"

// An old pine with a long bare trunk, four times as high as wide.
Canvas drawTallPine();

// A pine with a deep crown, twice as high as wide.
Canvas drawBroadPine();

// A dense, dark spruce, twice as high as wide.
Canvas drawDenseSpruce();

// A slimmer, lighter spruce with hanging boughs, twice as high as wide.
Canvas drawSlenderSpruce();
