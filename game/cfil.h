// The graphics side: start-up, the bitmaps, the palette and the composition of the run screen.
#pragma once

#include <allegro.h>

constexpr int COLOUR_WHITE = 63; // text, in the start-up palette and the game palette alike

extern BITMAP *bmp;            // the off-screen buffer
extern BITMAP *halfscreen;     // its left half: the 3D view
extern BITMAP *maphalfscreen;  // its right half: the map view
extern BITMAP *halfhalfscreen; // the lower half of the 3D view
extern BITMAP *compassrot;     // the compass, at the lower left of the map view
extern BITMAP *tmpbak;         // the menu picture
extern BITMAP *messageboxbak;  // the screen under a dialog
extern BITMAP *markbak;        // the screen under a dialog's row of buttons
extern BITMAP *lengdmap;       // the depth buffer
extern BITMAP *colormapbmp;    // the map picture
extern BITMAP *realcolormap;   // the ground codes
extern BITMAP *screenmap;      // the part of the screen on which the generator's rain falls
extern BITMAP *stamp;          // shown after a punch
extern BITMAP *compasspic;     // the compass rose
extern BITMAP *norrpil;        // the north arrow
extern BITMAP *background;     // the backdrop of the 3D view
extern BITMAP *siffror;        // the digits 1 to 3
extern BITMAP *siffrorbak;     // their shadows
extern BITMAP *kartkont;       // the slider knob
extern PALETTE temp;           // the palette last set by the program (not by an animation)

// Starts the library, its drivers and the screen mode; exits with status 1 if that fails.
void initall(char *argv, int GFXMODE);

// The part of initall that needs no display, only a bitmap in `screen`.
void initbitmaps();

void exitallegro();

// Writes the start-up palette into `pal`; entries 68 and 69 stay as they are.
void fixapal(RGB *pal);

// Sets the palette from 256 packed triples of 0..63.
void setpal(unsigned char *pl);
void setpalcolor(int col, int r, int g, int b);

// The pixel memory of the bitmaps that the game also uses as arrays.
unsigned char **getbmppointer();
unsigned char *getbmpcolormap();
unsigned char *getrealcolormap();
unsigned char *getlengdmap();

// Text in the library's font, on a background of index 0.
void puttext(BITMAP *dest, const char *text, int x, int y, int col);

// Digit `nr` of a digit strip, with index 0 transparent.
void putdigit(BITMAP *strip, int nr, BITMAP *dest, int x, int y);

void clearlenmap();

// Paints the whole 3D half for the vertical view offset z: sky, backdrop, and below that the
// backdrop's bottom colour.
void clearhalfscreen(int z);

// Draws the map turned by i (256 a turn), its unturned corner at screen position (x, y).
void rotatethemap(int i, int x, int y);
void rotatethecompass(int i);

// Draws the punch stamp.
void skrivkontrolltext(int i);

void copytoscreen(int ra);
void copyhalftoscreen(int *v);
void copycompasstoscreen();

// copytoscreen with the pointer hidden meanwhile.
void showbuffer();

// Copies `columns` columns of the map picture's top rows to the corner of a screen buffer.
void copymaprows(const unsigned char *curves, unsigned char *sc2, int columns);

// Draws the own-position marker straight on the screen, if it lies in the map half.
void hereiam(int x1ny, int y1ny);

// Shows the map with room for the results at its right.
void showway(unsigned char *curves, unsigned char *sc2);

// Saves the screen as a PCX file; 0 on success.
int save(const char *fil);

// Aids for looking into the program.
void savepcx();
void putlengdmap();
void skrivsiffror(int x1, int x2, int len, unsigned char *tal);
void putmini(unsigned char *bl, int ant);
