// A program's window on an X server of the test's own, worked with xdotool.
#pragma once

#include "tests/programs/process.h"

#include <string>

// Starts Xvfb and makes it the display of everything launched afterwards.
process startdisplay();
void stopdisplay(const process &server);

// Waits for the window with this title; everything below then refers to it.
bool findwindow(const std::string &title);

// Waits until the program has moved the pointer here. The library takes a moment over that, and
// meanwhile treats all motion as relative.
bool pointerarrives(int x, int y);

void click(int x, int y, int button = 1);
void holdkey(const std::string &name);
void releasekey(const std::string &name);
void tapkey(const std::string &name);

// Takes a picture of the window, and gives a pixel of the latest one as 0xRRGGBB.
void capture();
int capturedpixel(int x, int y);
