// The driver setup. Its routines have namesakes in the game, hence the namespace.
#pragma once

namespace vidpick
{

// Shows the menu until one of its ids is typed. Ends the program if the input runs out.
int askdriver();

// Writes the driver id to the driver setting file and returns it.
int savegfxmode(int g);

// The graphics test: two seconds of blue text. Exits with status 1 if the mode cannot be set.
void initall(char *argv, int GFXMODE);

// The stored driver id; ends the program when there is none.
int loadgfxmode();

// Shows the 3D half with two numbers written into it. Needs the game's bitmaps.
void copyhalftoscreen(int *v);

// Clears the 3D half and puts the big digit `nr` in its middle. Needs the game's bitmaps.
void putsiffrorhalfscreen(int nr);

} // namespace vidpick
