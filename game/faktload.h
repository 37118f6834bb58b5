// The two text tables: running penalties and tree densities.
#pragma once

constexpr int FAKT_SLOPE = 256;   // entry of faktarray: weight of the slope penalty
constexpr int FAKT_CONTOUR = 257; // entry of faktarray: contour interval
constexpr int FAKT_ENTRIES = 270; // numbers in faktor.txt

extern float faktarray[300];         // 0..255: penalty of each ground code, from 100 impassable
extern unsigned char intensity[256]; // percent of each ground code's candidates that get a tree

// Both stop quietly at the first thing that is not a number and leave the rest as it was.
void loadfaktor(float *faktarray);
void loadintensity(unsigned char *intensity);
