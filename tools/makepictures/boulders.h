// Granite boulders, 256 pixels square and lit from the right.
#pragma once

#include "tools/makepictures/canvas.h"

// A high, angular grey block with lichen.
Canvas drawGreyBoulder();

// A lower, rounded reddish boulder under a cap of moss.
Canvas drawMossyBoulder();
