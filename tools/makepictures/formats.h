// Encoders for PCX pictures and FLC animations.
#pragma once

#include "tools/makepictures/palette.h"

using Bytes = std::vector<uint8_t>;

// A run-length coded 8-bit PCX file.
Bytes encodePcx(const Image &image, const Palette &palette);

// An animation of equally large frames. The first is stored whole with the palette and the others
// as changes, followed by the customary ring frame that leads back to the first.
Bytes encodeFlic(const std::vector<Image> &frames, const Palette &palette, int frameMilliseconds);
