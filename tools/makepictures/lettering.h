// The game's own round-ended typeface, drawn at any size.
#pragma once

#include "tools/makepictures/canvas.h"

#include <string_view>

struct Pen {
    double size;  // height of a capital, between the middles of its strokes
    double width; // of a stroke
    Colour colour;
    double opacity = 1;
};

// Writes text with the middle of its baseline at the anchor. Only the characters that the
// pictures need have shapes; any other leaves a space.
void writeCentred(Canvas &canvas, std::string_view text, Point anchor, Pen pen);
