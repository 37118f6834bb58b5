// The trees, stones and control flags of the 3D view.
#pragma once

#include "common/types.h"

constexpr int SPRITE_CODES = 8; // descriptors; the last is blank

// How many pictures there are of each size, and their slots: the pixels and one blank row.
constexpr int pic128x256 = 4, pic128x128 = 2, pic64x64 = 1;
constexpr int TREE_SLOT = 128 * 257, STONE_SLOT = 128 * 129, FLAG_SLOT = 64 * 65;
constexpr int SPRITE_BYTES =
    pic128x256 * TREE_SLOT + pic128x128 * STONE_SLOT + pic64x64 * FLAG_SLOT;

extern t_data *treedata;              // descriptor k describes sprite code k + 1
extern unsigned char *bildminneScale; // the sprite pictures
extern int antaltree;                 // trees have the codes 1 to antaltree
extern int antalstenar;               // this many stone codes follow them
extern int kontrollpic;               // the code of the control flag

// Allocates the step tables and fills the descriptors.
void initscale(t_data *treedata);

// Loads the pictures into their slots and sets the three counts.
void loadallscaleimages(unsigned char *bildminneScale, t_data *treedata);

bool isstone(int code);

// Draws the sprites of the 100 x 100 cells around the runner, after the terrain. They are not
// sorted: the depth buffer alone hides them.
void puttrees(POINT me, POINT rikt, int vinkel, unsigned char *treemap, int *treeangle,
              unsigned char *bm, unsigned int *maph, t_data *treedata);
