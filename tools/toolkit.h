// What the tools share, and the tests with them: the game without a display.
#pragma once

#include <allegro.h>
#include <string>

// The game's start-up with a memory bitmap for the screen, and no timer, keyboard or mouse.
// Reads the pictures and tables of the current folder.
void startheadless();

// Makes stored map 1, 2 or 3 exactly as the game does.
void makestoredmap(int n);

// The same up to, and without, drawmap.
void makestoredterrain(int n);

// A whole number within lo..hi from the command line; anything else ends the program.
int numberarg(const char *text, int lo, int hi);

// Saves a picture in the game palette, or ends the program.
void savepicture(const std::string &namn, BITMAP *picture);

// Writes a whole file anew, or ends the program.
void savefile(const std::string &namn, const void *bytes, std::size_t count);

// Writes the four grids of the map and its picture into a folder, which is made if need be.
void savegrids(const std::string &folder);

// Stores the current course as course SAVEBANA, with its fastest routes. Esc during the search,
// or a file that cannot be written, ends the program and leaves the old pair of files. A leg
// without a route gets no cells and the cost UNREACHED; returns how many of those there were.
int savecourse();
