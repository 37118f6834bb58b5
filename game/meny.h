// The main menu, and the playing of the animations behind it.
#pragma once

enum : char { NO_MAP, MAP_MADE, COURSE_CHOSEN };

extern char kartaklar; // how far the player has come: NO_MAP, MAP_MADE or COURSE_CHOSEN
extern int stopp;      // calls of stoppcallback since the menu was entered

// Runs the menu until a run is asked for and returns the course's point count.
// The exit button ends the program.
int meny(int &nbrplayers, int seed);

// Callbacks of the animation player: stop while Esc is held, and stop at once.
int pdcallback();
int stoppcallback();

// Plays an animation on the screen; exits with status 1 if it cannot be played.
void playanimation(const char *namn);

// Draws the first frame of an animation into tmpbak and copies it to the screen.
void showstill(const char *namn);

// Frame button `mark` in tmpbak: of the main menu, and of a settings page.
void setmark(int mark);
void setmark2(int mark);

// Draws the slider knobs of the 13 map settings into tmpbak.
void drawkartkont(int *inst);
