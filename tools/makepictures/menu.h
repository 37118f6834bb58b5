// The main menu and its transition to the map.
#pragma once

#include "tools/makepictures/palette.h"

// The forest picture with the title and the buttons on it.
Canvas drawMenu(Canvas forest);

// Frames in which a control circle grows from `centre` and uncovers the map. The first frame is
// the menu and the last is the map.
std::vector<Image> openControlCircle(const Image &menu, const Image &map, Point centre);
