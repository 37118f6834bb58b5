// Keyboard and mouse. All input is polled: a key or button counts while it is held.
// Ctrl-C is noticed here too: updatekeys and idle do not return after it.
#pragma once

// The entries of minaknappar.
enum gamekey {
    K_UP,
    K_DOWN,
    K_LEFT,
    K_RIGHT,
    K_ESC,
    K_U,
    K_N,
    K_RSHIFT,
    K_P,
    K_C,
    K_SPACE,
    GAMEKEYS
};

constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 2;
constexpr int ANY_BUTTON = ~0;

extern char minaknappar[20]; // non-zero for each game key held at the latest updatekeys

void updatekeys(char *minaknappar);

int getmousex();
int getmousey();
int getmouseb();
void turnonmouse();
void turnoffmouse();

// While the flag is set the library does not redraw a moving pointer.
void setmouseflag(char i);

// Confines the pointer to the map half, and lets it go again.
void setmouserange();
void resetmouserange();

// Gives the processor away for a moment; every polling loop calls it.
void idle();

// Waits until a key is held (or is up), keeping minaknappar fresh.
void waitkey(gamekey which, bool held);

// Waits until none of these mouse buttons is held.
void waitrelease(int buttons);

// Stops the clock until the held key has been released, pressed and released again.
void pausewith(gamekey which);
