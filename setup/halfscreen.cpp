// The setup program's own drawing on the 3D half. Kept apart, so that only a caller that has
// the game's bitmaps links them in.
#include "game/cfil.h"
#include "setup/vidpick.h"

void vidpick::copyhalftoscreen(int *v)
{
    for (int i = 0; i < 2; i++)
        textprintf_ex(halfscreen, font, 10, 10 + 10 * i, COLOUR_WHITE, 0, ">%d = %d", i, v[i]);
    ::copyhalftoscreen(v);
}

void vidpick::putsiffrorhalfscreen(int nr)
{
    clear_bitmap(halfscreen);
    putdigit(siffror, nr, bmp, 155, 200);
}
