// The background of the map choice.
#pragma once

#include "tools/makepictures/canvas.h"

// An orienteering map with a course that runs around the dialog, under a heading; 640x480.
Canvas drawMapSheet();
