// The map maker: from a stored setting to a terrain and its map picture.
#pragma once

// What the generator and the stone placement are asked for.
struct mapargs {
    int skur, smoothing, kupering, kupering_detalj, sank, stigar, greenness, greensize, stones;
};

extern char kartnr;        // digit of the current map's setting
extern int stenintensitet; // stone density of the map being made, in 1/4000

// The menu's new-map button: animation, choice of setting, making, storing and showing.
int kartmeny(int &seed);

// Reads the setting file of kartnr over `kartinst`. Settings that the generator cannot work
// with end the program with a message.
void loadsettings(int *kartinst, int &seed);

// Scales the 13 stored settings.
mapargs scalesettings(const int *kartinst);

// Generates, shades and plants the terrain of these settings, always from the seed 1.
void buildterrain(const int *kartinst);

// Draws the picture of the terrain as it stands, with its north arrows. The first `paths` path
// records are drawn, and also flattened and widened in the terrain: so only once for a terrain.
void drawmap(char paths);
