// The game palette, and turning true-colour canvases into palette indices.
#pragma once

#include "tools/makepictures/canvas.h"

#include <array>

// A palette entry, six bits per channel.
using Shade = std::array<int, 3>;
using Palette = std::array<Shade, 256>;

// A picture of palette indices, row by row.
struct Image {
    int width, height;
    std::vector<uint8_t> indices;
};

// The indices with a fixed role that the pictures themselves use.
enum Role {
    DIALOG_TEXT = 1,
    NORTH_LINE = 11,
    MARSH_BLUE = 64,
    SKY = 140,
    CONTOUR = 210,
    INDEX_CONTOUR = 217,
    COURSE_PURPLE = 236,
    LIGHT_GREEN = 244,
    STRONG_GREEN = 248,
    BUTTON_FACE = 254,
    BOARD = 255,
};

// The colour that a role has in every palette.
Colour roleColour(Role role);

// The palette entry closest to a colour.
Shade toShade(Colour colour);

// The fixed roles, then the required shades, then whatever suits the pictures best.
Palette fitPalette(const std::vector<Shade> &required, const std::vector<const Canvas *> &pictures);

// The palette of the animations, in which dialog text is light.
Palette menuPalette(Palette palette);

// Transparent pixels become index 0; opaque ones never become 0 or DIALOG_TEXT.
Image toImage(const Canvas &canvas, const Palette &palette, bool dithered);
