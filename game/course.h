// The current course, and the symbols drawn for it into the map picture.
#pragma once

#include "common/types.h"

#include <allegro.h>
#include <string>

constexpr int MAXPOINTS = 40; // start, controls and finish together

extern int *kontroller;   // the course as (x, y) cells; point 0 is the start
extern int kontkont;      // how many points it has
extern POINT mebak;       // its start in position units
extern char SAVEBANA;     // digit of the course last chosen
extern char editedcourse; // digit of the course last laid in the editor

// The name of the course file with this digit on the current map.
std::string coursefilename(char digit);

// Plots a pixel unless it would touch a boulder dot.
void pdputpixel(BITMAP *cur, int x, int y, int col);

void putcircle(int x, int y);
void puttriangle(int x, int y);
void meridian(int x);

// Draws point k of a course with the leg that leads to it, and sets its flag in `treemap`.
// The start also sets `me`.
void placepoint(const int *kontroll, int k, POINT &me, unsigned char *treemap);

// Lets the player pick a stored course and places it. Returns its point count.
int placekontrollfixt(unsigned char *curves, unsigned char *sc2, POINT &me, int *kontroll,
                      unsigned char *treemap, int &kontkont);

// The course editor: left clicks lay points, a right click ends and asks where to save.
// Returns the point count.
int laycourse(unsigned char *curves, unsigned char *sc2, POINT &me, int *kontroll,
              unsigned char *treemap);

// laycourse, and the course file is written at once, without fastest routes.
int placekontroll(unsigned char *curves, unsigned char *sc2, POINT &me, int *kontroll,
                  unsigned char *treemap, int &kontkont);
