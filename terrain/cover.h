// What covers the relief: wetness classes, woodland patches and the marshes that rain leaves.
#pragma once

// The base of the classes for this many drops of rain, 2..13.
int classbase(int mm);

// The two passes of maasto: wet hollows and dry crests, then a smoothing of the classes.
void classifycells(int itt);
void smoothclasses();
void maasto(int mm);

// Clears the ground codes and fills `greenness` woodland patches into them.
void green(int greenness, int greensz);

// Lets mm drops run over the fine grid, counting their visits in the pixels of the screen, and
// leaves the screen painted wet or dry. Returns the number of drops.
int rain(int mm);

// Writes the heights into mapheight, and the marshes from the screen into colormap1.
void convertterrain();
