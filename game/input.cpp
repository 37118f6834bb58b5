/*
 * Reads the library's live key and mouse state and builds blocking waits from it, each of which
 * alternates a poll with idle.
 */
#include "game/input.h"

#include "common/types.h"
#include "game/nyol.h"
#include "platform/signals.h"

#include <allegro.h>

char minaknappar[20];

static const int librarykeys[GAMEKEYS] = {KEY_UP, KEY_DOWN,   KEY_LEFT, KEY_RIGHT, KEY_ESC,  KEY_U,
                                          KEY_N,  KEY_RSHIFT, KEY_P,    KEY_C,     KEY_SPACE};

void updatekeys(char *minaknappar)
{
    endifsignalled();
    for (int i = 0; i < GAMEKEYS; i++)
        minaknappar[i] = key[librarykeys[i]];
}

int getmousex()
{
    // One variable packs both coordinates: 0x014000F0 gives column 320 here and row 240 in
    // getmousey.
    return mouse_pos >> 16;
}

int getmousey()
{
    return mouse_pos & 0x3FF;
}

int getmouseb()
{
    return mouse_b;
}

void turnonmouse()
{
    show_mouse(screen);
}

void turnoffmouse()
{
    show_mouse(nullptr);
}

void setmouseflag(char i)
{
    freeze_mouse_flag = i;
}

void setmouserange()
{
    set_mouse_range(VIEWW, 0, SCREEN_W - 1, SCREEN_H - 1);
}

void resetmouserange()
{
    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}

void idle()
{
    endifsignalled();
    rest(1);
}

void waitkey(gamekey which, bool held)
{
    updatekeys(minaknappar);
    // The entry is first made 0 or 1, since a held key may be stored as another non-zero value.
    while ((minaknappar[which] != 0) != held) {
        idle();
        updatekeys(minaknappar);
    }
}

void waitrelease(int buttons)
{
    while (getmouseb() & buttons)
        idle();
}

void pausewith(gamekey which)
{
    const unsigned int t = tick_counter;
    // Without this first wait, the press that began the pause would also count as the one that
    // ends it.
    waitkey(which, false);
    waitkey(which, true);
    waitkey(which, false);
    tick_counter = t;
}
