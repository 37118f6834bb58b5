/*
 * Brings the program up in stages and keeps the tick that waiting code compares against. The order
 * inside the stages matters too: initallrikt is handed the sine and cosine tables, so they are
 * filled just before it, and pictures are loaded only once their memory has been allocated.
 */
#include "game/nyol.h"

#include "common/base.h"
#include "common/fatal.h"
#include "common/gfxcfg.h"
#include "game/cfil.h"
#include "game/course.h"
#include "game/faktload.h"
#include "game/input.h"
#include "game/minne.h"
#include "game/run.h"
#include "platform/dos.h"
#include "platform/driver.h"
#include "terrain/nyolfunc.h"
#include "view/pcxload.h"
#include "view/sprites.h"
#include "view/viewtables.h"

volatile unsigned int tick_counter;
int GFXMODE;

int loadgfxmode()
{
    return readgfxcfg("run vidpick.exe");
}

int setslump()
{
    const daytime now = timeofday();
    // The hour is left out: 2 minutes and 3.04 seconds give 12000 + 300 + 4 = 12304, and the
    // largest seed is 359999.
    return now.minutes * 6000 + now.seconds * 100 + now.hundredths;
}

// The timer is a thread here: a plain increment could undo the reset at the start of a run.
void inc_ticks()
{
    __atomic_fetch_add(&tick_counter, 1, __ATOMIC_RELAXED);
}
END_OF_FUNCTION(inc_ticks)

void waitpast(unsigned int tick)
{
    // The test is strict: waitpast(5) returns when the counter reaches 6, or at once if it is
    // already there.
    while (tick_counter <= tick)
        idle();
}

int gamernd(int n)
{
    return rnd(n);
}

// Everything that needs no graphics library.
void initgrids()
{
    mapheight = initmapheight();
    // Both tables are only allocated here; until initgame fills them, every angle would read as 0.
    sin1024x1280 = sinmem1280();
    cos1024x1280 = sinmem1280();
    allrikt = makeriktmem();
    maptemp = initmapheight();
    treemap = initcolormap();
    bildoff = bildoffmem();
    treeangle = memtreeangle();
    inittreeangle(treeangle);
    initbildoff(bildoff);
    pm = zeroed<pathmem>(WIDTH * WIDTH, "insufficent memory");
}

void inittimer()
{
    // Locking comes first because the handler may run as soon as it is installed.
    LOCK_HANDLER(inc_ticks, tick_counter);
    install_int_ex(inc_ticks, BPS_TO_TIMER(64));
}

// The grass comes last, since each ground picture sets the palette and its is the game's.
static void loadgroundpictures()
{
    // A picture's slot number times SET_BYTES is its place in bildminne. Note that path1 goes to
    // slot 14 and path2 to slot 13.
    loadsingle("sank0.pcx", bildminne + 10 * SET_BYTES);
    loadsingle("sank1.pcx", bildminne + 11 * SET_BYTES);
    loadsingle("steep0.pcx", bildminne + 12 * SET_BYTES);
    loadsingle("path1.pcx", bildminne + 14 * SET_BYTES);
    loadsingle("path2.pcx", bildminne + 13 * SET_BYTES);
    restoregamepalette();
}

// The buffers, pictures and tables; needs the bitmaps.
void initgame()
{
    // Two ints, x and y, for each point; loadbana's limit on the count matches this size.
    kontroller = zeroed<int>(2 * MAXPOINTS);
    where = zeroed<savedot>(ROUTE_RECORDS);
    where2 = zeroed<savedot>(ROUTE_RECORDS);
    where3 = zeroed<savedot>(ROUTE_RECORDS);

    treedata = zeroed<t_data>(SPRITE_CODES);
    initscale(treedata);
    bildminneScale = zeroed<unsigned char>(SPRITE_BYTES);
    loadallscaleimages(bildminneScale, treedata);

    // screen2, curves and colormap1 point at the pixels of bitmaps and have no memory of their
    // own, so what is written through them also shows in the bitmaps.
    screen2 = getbmppointer();
    lenmap = getlengdmap();
    curves = getbmpcolormap();
    colormap1 = getrealcolormap();

    bildminne = zeroed<unsigned char>(GROUND_SETS * SET_BYTES);
    colorlookup = zeroed<int>(256);
    setlookup(colorlookup);
    loadgroundpictures();

    initsin1280(sin1024x1280);
    initcos1280(cos1024x1280);
    initallrikt(allrikt, sin1024x1280, cos1024x1280);

    turnonmouse();
    loadfaktor(faktarray);
    loadintensity(intensity);
}
