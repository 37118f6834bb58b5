// Whole landscapes: the backdrop of the 3D view and the forest of the menu.
#pragma once

#include "tools/makepictures/palette.h"

// The things that stand in the forest, at full size.
struct Sprites {
    Canvas tallPine, broadPine, denseSpruce, slenderSpruce, greyBoulder, mossyBoulder, control;
};

// Where the control flag hangs in the forest picture.
constexpr Point FLAG_CENTRE = {508, 372};

// The shades from the sky colour down to the horizon, which keep the sky free of bands.
std::vector<Shade> skyRamp();

// The sky and the far forest edge, 320x480.
Canvas drawBackdrop(const Sprites &sprites);

// A control by a forest lake, 640x480.
Canvas drawForest(const Sprites &sprites);
