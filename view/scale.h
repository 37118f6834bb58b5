// Sprite scaling, with clipping to the 3D view and a depth test against lenmap.
// Index 0 of a picture is transparent, and a row of it must follow the picture.
#pragma once

extern unsigned char *scaleX; // source columns to advance after each drawn pixel pair
extern unsigned char *scaleY; // source rows to advance after each drawn row

// Allocates the two step tables.
void initsteptables();

// Fills the step tables for nyw x nyh drawn from a source of width x height.
void countscale(int nyw, int nyh, int width, int height);

// Draw a picture of 128 x 256, 128 x 128 or 64 x 64 at (x, y), nyw wide (4..256) and nyh high
// (up to 1024), in pixel pairs, wherever nothing as near as `minlen` has been drawn.
void scaleC20(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen);
void scaleC21(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen);
void scaleC22(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen);

// Draws a picture of 128 x 256 in single pixels, without clipping.
void scaleC(int x, int y, unsigned char *bildminne, int nyw, int nyh, unsigned char minlen);

// An inner loop: `count` steps in each of `rows` rows, from `source` to `dest` and `depth`.
using scaleloop = void(unsigned char *dest, const unsigned char *source,
                       const unsigned char *xsteps, const unsigned char *ysteps, int count,
                       int rows, unsigned char *depth, unsigned char minlen);

extern scaleloop *const scalehelamed2;  // pixel pairs from source rows of 128 bytes
extern scaleloop *const scalerightcut2; // the same
extern scaleloop *const scalehelamed64; // pixel pairs from source rows of 64 bytes
extern scaleloop *const scalehelamed;   // single pixels from source rows of 128 bytes
