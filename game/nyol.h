// Start-up, and the services that live as long as the program: the tick and the game's dice.
#pragma once

extern volatile unsigned int tick_counter; // 1/64 s; set to 1 at the start of every run
extern int GFXMODE;                        // the driver id from the driver setting file

// The stored driver id; ends the program when there is none.
int loadgfxmode();

// A seed from the clock: hundredths of a second within the hour.
int setslump();

// The stages of start-up, in their order. Between the first two comes the graphics start-up.
void initgrids();
void inittimer();
void initgame();

void inc_ticks();

// Waits until tick_counter has passed `tick`.
void waitpast(unsigned int tick);

// rnd() of the stream that is never seeded: heading jitter and fastest-route noise.
int gamernd(int n);
