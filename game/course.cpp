/*
 * Lays out the current course, drawing it into the map picture and setting its flags in treemap. A
 * course comes from a stored file or from mouse clicks, but its points pass through placepoint in
 * order either way, because each leg starts at the point before. After every point the map is
 * copied into sc2 and bmp is shown, so sc2 has to be bmp's pixels. The digit picked in the dialog
 * goes into the file name.
 */
#include "game/course.h"

#include "game/cfil.h"
#include "game/dialogs.h"
#include "game/files.h"
#include "game/input.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "terrain/mappicture.h"
#include "view/sprites.h"

#include <algorithm>
#include <cstdlib>

constexpr int COLOUR_MERIDIAN = 11;
constexpr int COLOUR_COURSE = 236;

int *kontroller;
int kontkont;
POINT mebak;
char SAVEBANA;
char editedcourse;

std::string coursefilename(char digit)
{
    return std::string("bana") + kartnr + digit + ".ban";
}

void pdputpixel(BITMAP *cur, int x, int y, int col)
{
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (getpixel(cur, x + dx, y + dy) == COLOUR_BOULDER)
                return;
    putpixel(cur, x, y, col);
}

static void courseline(int x, int y, int xto, int yto)
{
    do_line(colormapbmp, x, y, xto, yto, COLOUR_COURSE, pdputpixel);
}

void putcircle(int x, int y)
{
    // 128 directions with three nearby radii make a thicker ring; the smallest divisor gives the
    // outermost one.
    for (int vin = 0; vin < TURN; vin += 10)
        for (const int divisor : {102, 112, 116})
            pdputpixel(colormapbmp, x + cos1024x1280[vin] / divisor,
                       y + sin1024x1280[vin] / divisor, COLOUR_COURSE);
}

void puttriangle(int x, int y)
{
    for (const int row : {y, y - 1}) {
        courseline(x, row - 8, x + 7, row + 4);
        courseline(x, row - 8, x - 7, row + 4);
        courseline(x - 8, row + 4, x + 7, row + 4);
    }
}

void meridian(int x)
{
    do_line(colormapbmp, x, 0, x, WIDTH, COLOUR_MERIDIAN, pdputpixel);
}

// A double line that stops 15 cells short of both points, clear of their circles.
static void putleg(int x, int y, int xto, int yto)
{
    const int dx = xto - x, dy = yto - y;
    const int maxlen = std::max(std::abs(dx), std::abs(dy));
    // Below 30 the shortened ends would cross, at 30 they would meet, and two equal points would
    // divide by zero.
    if (maxlen <= 30)
        return;
    // maxlen is the longer axis, so the 15 cells are counted along it. From (100, 100) to (200,
    // 150) it is 100, and the leg runs from (115, 107) to (185, 142).
    const int ax = x + dx * 15 / maxlen, ay = y + dy * 15 / maxlen;
    const int bx = x + (maxlen - 15) * dx / maxlen, by = y + (maxlen - 15) * dy / maxlen;
    courseline(ax, ay, bx, by);
    // The second line is shifted across the main direction; shifted along it, it would mostly
    // cover the first.
    if (std::abs(dx) == maxlen)
        courseline(ax, ay + 1, bx, by + 1);
    else
        courseline(ax + 1, ay, bx + 1, by);
}

void placepoint(const int *kontroll, int k, POINT &me, unsigned char *treemap)
{
    const int x = kontroll[2 * k], y = kontroll[2 * k + 1];
    if (k == 0) {
        puttriangle(x, y);
        me.x = x * 16;
        me.y = y * 16;
    } else {
        putcircle(x, y);
        putleg(kontroll[2 * k - 2], kontroll[2 * k - 1], x, y);
    }
    // A boulder stays, with the flag beside it; none lies in the last column.
    const int cell = y * WIDTH + x;
    treemap[isstone(treemap[cell]) ? cell + 1 : cell] = kontrollpic;
}

static void showmap(const unsigned char *curves, unsigned char *sc2)
{
    copymaprows(curves, sc2, WIDTH);
    showbuffer();
}

int placekontrollfixt(unsigned char *curves, unsigned char *sc2, POINT &me, int *kontroll,
                      unsigned char *treemap, int &kontkont)
{
    std::fill_n(sc2, SCREENW * SCREENH, 0);
    showmap(curves, sc2);

    SAVEBANA = char('0' + messageboxfixtbana());
    int antk = 0;
    loadbana(coursefilename(SAVEBANA).c_str(), kontroll, antk);
    for (int k = 0; k < antk; k++) {
        placepoint(kontroll, k, me, treemap);
        showmap(curves, sc2);
    }
    kontkont = antk;
    return antk;
}

int laycourse(unsigned char *curves, unsigned char *sc2, POINT &me, int *kontroll,
              unsigned char *treemap)
{
    showmap(curves, sc2);

    // Far enough off the screen that the first click counts as moved wherever it falls.
    int antk = 0, lastx = -100, lasty = -100;
    // The right button counts only once a start exists; a full course ends without it.
    while (antk < MAXPOINTS && !(antk > 0 && (getmouseb() & RIGHT_BUTTON))) {
        const int x = getmousex(), y = getmousey();
        // A held button is seen on every round; without the 10-pixel gap it would lay the same
        // point again and again.
        const bool moved = std::abs(x - lastx) > 10 || std::abs(y - lasty) > 10;
        if ((getmouseb() & LEFT_BUTTON) && moved && ongrid(x, y)) {
            kontroll[2 * antk] = lastx = x;
            kontroll[2 * antk + 1] = lasty = y;
            placepoint(kontroll, antk++, me, treemap);
            showmap(curves, sc2);
        }
        idle();
    }

    editedcourse = char('0' + messageboxfixtbana());
    return antk;
}

int placekontroll(unsigned char *curves, unsigned char *sc2, POINT &me, int *kontroll,
                  unsigned char *treemap, int &kontkont)
{
    kontkont = laycourse(curves, sc2, me, kontroll, treemap);
    savebana(coursefilename(editedcourse).c_str(), kontroll, kontkont);
    return kontkont;
}
