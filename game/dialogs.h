// The modal dialogs, and the hit test and bevel frames that they share with the menu.
#pragma once

// The corners of a button.
struct region {
    int lx, ly, hx, hy;
};

// 1 if the point lies strictly inside the rectangle.
char inom(int x, int y, int lx, int ly, int hx, int hy);

// The number, from 1, of the first region under the pointer; 0 for none.
int regionunderpointer(const region *regions, int count);

// Bevel frames: into the menu picture, on the screen, and on the screen in the game's greys.
void markera(int x, int y, int xto, int yto);
void markerascreen(int x, int y, int xto, int yto);
void markerascreen2(int x, int y, int xto, int yto);

// Shows a text until OK is clicked; returns 1. Several lines are written "%one%two%\xF5".
int messagebox(const char *s, char knapp);

// The choosers of map and course; both return 1, 2 or 3.
int messageboxfixtkarta();
int messageboxfixtbana();
