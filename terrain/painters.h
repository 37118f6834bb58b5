// Two painters that work on the screen from the coarse grid of the latest generation.
// Before the first one they paint nothing, and the two measures are 0.
#pragma once

// Paints wet ground, then `bush` and `open` pairs of random walks of thicket and clearing.
void vegetate(int bush, int open);

// Walks nr paths across the canvas, each step the easiest one ahead.
void path(int nr);

// The height difference from a fine point to the one `a` further along the diagonal.
int get_terrain(int x, int y, int a);

// The spread of the four coarse heights around a fine point.
int grad(int x, int y);

// -1 below zero, else 1.
int sign(int t);
