// The map settings, the map picture cache, the courses and two importers of foreign terrain.
//
// A file that cannot be opened or written ends the program with a message. The game's own
// files are opened for writing even to read them, so a write-protected one counts as missing.
// What a short file does not supply keeps its old value.
#pragma once

constexpr int SETTINGS = 13; // ints in a map setting file, before the seed

void load(const char *namn, int *inst, int &seed);
void save(const char *namn, int *inst, long seed);

// Loads default.map, then takes the seed from the clock.
void loaddefault(int *inst, int &seed);

void loadraw(const char *namn, unsigned char *curv);
void saveraw(const char *namn, unsigned char *curv);

// A course as `antal` (x, y) pairs. One that is too long or leaves the map ends the program.
void loadbana(const char *namn, int *inst, int &antal);
void savebana(const char *namn, int *inst, int antal);

// Imports ut.map into the flat height grid `mh` and the marshes of colormap1.
void loadmap(unsigned int *mh, int *ta);

// Reads the two bytes of record (x, y) of ut2.map into ta[7] and ta[8].
void readint(unsigned int *mh, int *ta, int x, int y);
