// The control flag and the small pictures of the interface.
#pragma once

#include "tools/makepictures/canvas.h"

// Draws the orienteering sign, white over orange, in four corners given clockwise from top left.
void drawFlagFace(Canvas &canvas, const Path &corners, double light = 1);

// The control flag on its stand, 256 pixels square.
Canvas drawControl();

// The strip of control card shown after a punch.
Canvas drawStamp();

// The compass rose, north up.
Canvas drawRose();

// The north arrow of the map.
Canvas drawNorthArrow();

// The digits 1 to 3 in a row of 30x30 cells.
Canvas drawDigits();

// The shadows of those digits.
Canvas drawDigitShadows();

// The knob of a slider.
Canvas drawKnob();
