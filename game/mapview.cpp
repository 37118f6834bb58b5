/*
 * Keeps the map half of the run screen in step with the mouse. While a drag lasts, the map is
 * drawn with a provisional offset or turn; the release adds it to the view for good and asks for a
 * redraw in the next frame. Whatever draws the map sets the copy flag, and presentframe clears it
 * once the whole buffer has been shown.
 */
#include "game/mapview.h"

#include "game/cfil.h"
#include "game/input.h"
#include "game/minne.h"

constexpr int MAP_LEFT = 340; // screen column of the map's left edge before any panning

// Draws the map, turned and shifted by what a drag has added so far.
static void drawview(mapview &view, int turn, int dx, int dy)
{
    rotatethemap(view.rotateangle + turn, MAP_LEFT - view.mapbegx + dx, view.mapbegy + dy);
    view.copy = 1;
}

static void redraw(mapview &view)
{
    // A purely vertical pan ends here without a redraw and needs none, as the frame of the release
    // has already drawn the map at that offset.
    if (!view.roteranu || (view.rotateangle == view.rotbak && view.mapbegx == view.mapbegxbak))
        return;
    drawview(view, 0, 0, 0);
    view.rotbak = view.rotateangle;
    view.mapbegxbak = view.mapbegx;
    view.roteranu--;
}

static void pandrag(mapview &view)
{
    const bool held = getmouseb() & LEFT_BUTTON;
    if (view.leftmouse) {
        const int dx = getmousex() - view.musx, dy = getmousey() - view.musy;
        drawview(view, 0, dx, dy);
        if (!held) {
            view.leftmouse = 0;
            // The signs differ because drawview subtracts mapbegx but adds mapbegy: a drag of 20
            // columns to the right takes 20 off mapbegx.
            view.mapbegx -= dx;
            view.mapbegy += dy;
            view.roteranu = 1;
        }
    } else if (held) {
        view.leftmouse = 1;
        view.musx = getmousex();
        view.musy = getmousey();
    }
}

static void rotationdrag(mapview &view)
{
    const int buttons = getmouseb();
    if (view.rightmouse) {
        const int turn = getmousex() - view.musx;
        drawview(view, turn, 0, 0);
        if (!(buttons & RIGHT_BUTTON)) {
            view.rightmouse = 0;
            // The mask wraps both ways: 250 turned by 10 gives 4, and 0 turned by -1 gives 255.
            view.rotateangle = (view.rotateangle + turn) & 255;
            view.roteranu = 1;
        }
    } else if ((buttons & RIGHT_BUTTON) && !(buttons & LEFT_BUTTON)) {
        view.rightmouse = 1;
        view.musx = getmousex();
    }
}

// The runner's cell turned about the map's centre, as of the latest redraw.
static void findrunner(mapview &view, POINT me)
{
    const int deltax = (me.x >> 4) - (WIDTH / 2 + 3);
    const int deltay = (me.y >> 4) - (WIDTH / 2 + 1);
    // The tables have five entries for each step of rotbak. It starts at -111, which would index
    // before the tables, so redraw must have run first.
    const int sine = sin1024x1280[5 * view.rotbak], cosine = cos1024x1280[5 * view.rotbak];
    view.x1ny = ((cosine * deltax - sine * deltay) >> 10) + WIDTH / 2 + MAP_LEFT - view.mapbegxbak;
    view.y1ny = ((sine * deltax + cosine * deltay) >> 10) + WIDTH / 2 + view.mapbegy;
}

void updatemapview(mapview &view, POINT me)
{
    redraw(view);
    pandrag(view);
    rotationdrag(view);
    findrunner(view, me);
}

void presentframe(mapview &view)
{
    if (view.copy) {
        setmouseflag(1);
        showbuffer();
        view.copy = 0;
    } else {
        copyhalftoscreen(nullptr);
        copycompasstoscreen();
    }
}
