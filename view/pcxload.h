// The view's own PCX reader, and the ground pictures.
//
// The header is ignored: each reader knows its picture's size. Pixels that a short file does
// not supply are 0, and a file too short for a palette has a black one. A file that cannot be
// opened ends the program.
#pragma once

constexpr int GROUND_SETS = 15; // 0..9 grass, ever darker; 10, 11 marsh; 12 rock; 13 road; 14 path
constexpr int TILE_BYTES = 256; // a 16 x 16 picture
constexpr int SET_BYTES = 1024; // its four rotations, clockwise

extern unsigned char *bildminne; // the ground picture sets
extern unsigned char pl[768];    // palette of the latest ground picture, components 0..63

// Reads a 16 x 16 picture, and makes its palette the screen's.
void loadpcxmini(const char *filnamn, unsigned char *image);

// Read sprites of 128 x 256, 128 x 128 and 64 x 64, and clear 256, 128 and 64 bytes after them.
void loadpcxscale2(const char *filnamn, unsigned char *image);
void loadpcxscale3(const char *filnamn, unsigned char *image);
void loadpcxscale4(const char *filnamn, unsigned char *image);

// A quarter turn clockwise.
void rotmini(unsigned char *source, unsigned char *dest);

// Darkens a picture to `colminsk` percent, in the nearest colours of pl.
void makedarker(unsigned char *source, unsigned char *dest, int colminsk);

// Fills one set from a picture.
void loadsingle(const char *filnamn, unsigned char *image);

// Fills ten sets from a picture, at 100 % down to 55 % brightness.
void getpicts(const char *filnamn, unsigned char *image);

// Reloads the grass, whose palette is the game's.
void restoregamepalette();
