/*
 * Runs modal dialogs drawn straight on the screen and returns the number of the clicked button,
 * counted from 1. opendialog saves the screen and hides the pointer, the caller writes its texts,
 * and rundialog waits for a choice and puts the screen back. The saved pixels live in the shared
 * messageboxbak and markbak, so one dialog must end before the next opens.
 */
#include "game/dialogs.h"

#include "game/cfil.h"
#include "game/input.h"

#include <cstdio>
#include <cstring>

constexpr int COLOUR_DIALOG_TEXT = 1;
constexpr int COLOUR_COURSE_LABEL = 62;
constexpr int BOX_X = 170, BOX_Y = 130; // top left corner of every dialog
constexpr int STRIP_Y = 290;            // top of its row of buttons

using framer = void (*)(int x, int y, int xto, int yto);

static const region okbutton = {305, 292, 340, 315};
static const region choices[3] = {{180, 292, 250, 315}, {290, 292, 360, 315}, {400, 292, 470, 315}};

char inom(int x, int y, int lx, int ly, int hx, int hy)
{
    return lx < x && x < hx && ly < y && y < hy;
}

int regionunderpointer(const region *regions, int count)
{
    const int x = getmousex(), y = getmousey();
    for (int i = 0; i < count; i++)
        if (inom(x, y, regions[i].lx, regions[i].ly, regions[i].hx, regions[i].hy))
            return i + 1;
    return 0;
}

static void bevel(BITMAP *dest, int x, int y, int xto, int yto, int light, int dark)
{
    line(dest, x, y, xto, y, light);
    line(dest, x, y + 1, xto - 1, y + 1, light);
    line(dest, x, y, x, yto, light);
    line(dest, x + 1, y, x + 1, yto - 1, light);
    line(dest, xto, y, xto, yto, dark);
    line(dest, xto + 1, y + 1, xto + 1, yto, dark);
    line(dest, x, yto, xto, yto, dark);
    putpixel(dest, x + 1, yto - 1, dark);
}

void markera(int x, int y, int xto, int yto)
{
    bevel(tmpbak, x, y, xto, yto, 136, 84);
}

void markerascreen(int x, int y, int xto, int yto)
{
    bevel(screen, x, y, xto, yto, 136, 84);
}

void markerascreen2(int x, int y, int xto, int yto)
{
    bevel(screen, x, y, xto, yto, 63, 25);
}

// Keeps what lies under the dialog and draws the empty box. Leaves the pointer hidden.
static void opendialog(framer frame)
{
    turnoffmouse();
    blit(screen, messageboxbak, BOX_X, BOX_Y, 0, 0, messageboxbak->w, messageboxbak->h);
    rectfill(screen, BOX_X + 1, BOX_Y + 1, 488, 329, 0);
    // The bevel reaches one column past 488, to 489, the last column that messageboxbak covers
    // with its 320 columns from 170.
    frame(BOX_X, BOX_Y, 488, 329);
}

// Frames the button under the pointer until one is clicked, then takes the dialog away.
static int rundialog(const region *buttons, int count, framer frame)
{
    // Taken with the labels drawn but no button framed, so putting the strip back removes a frame
    // and keeps the labels.
    blit(screen, markbak, BOX_X, STRIP_Y, 0, 0, markbak->w, markbak->h);
    turnonmouse();
    // The click that led here may still be held and would choose a button at once.
    waitrelease(LEFT_BUTTON);

    int framed = -1;
    for (;; idle()) {
        const int under = regionunderpointer(buttons, count);
        const bool clicked = getmouseb() & LEFT_BUTTON;
        if (under != framed) {
            turnoffmouse();
            blit(markbak, screen, 0, 0, BOX_X, STRIP_Y, markbak->w, markbak->h);
            if (under) {
                const region &r = buttons[under - 1];
                frame(r.lx, r.ly, r.hx, r.hy);
            }
            turnonmouse();
            framed = under;
        }
        // Any change of frame is done by now, so framed equals under and the result is never 0.
        if (under && clicked)
            break;
    }

    turnoffmouse();
    waitrelease(LEFT_BUTTON);
    blit(messageboxbak, screen, 0, 0, BOX_X, BOX_Y, messageboxbak->w, messageboxbak->h);
    turnonmouse();
    return framed;
}

static void putmessageline(const char *text, std::size_t length, int row)
{
    char buffer[60];
    // text may run on past length, so the precision stops it there; lines over 59 characters are
    // cut.
    std::snprintf(buffer, sizeof buffer, "%.*s", int(length), text);
    puttext(screen, buffer, 190, 150 + 20 * row, COLOUR_DIALOG_TEXT);
}

int messagebox(const char *s, char)
{
    opendialog(markerascreen);
    if (*s != '%')
        putmessageline(s, std::strlen(s), 0);
    // A text led by % holds one line after each %, up to the end or a % followed by 0xF5:
    // "%One%Two" puts One at y 150 and Two at y 170.
    for (int row = 0; *s == '%' && s[1] != '\xF5'; row++) {
        const std::size_t length = std::strcspn(++s, "%");
        putmessageline(s, length, row);
        s += length;
    }
    puttext(screen, "OK", 315, 300, COLOUR_DIALOG_TEXT);
    return rundialog(&okbutton, 1, markerascreen);
}

static int chooser(const char *label, int x, int col, framer frame)
{
    opendialog(frame);
    // The labels stand 110 apart like the boxes in choices, so each shows the number that
    // rundialog returns for its box.
    for (int i = 0; i < 3; i++)
        textprintf_ex(screen, font, x + 110 * i, 300, col, 0, "%s %d", label, i + 1);
    return rundialog(choices, 3, frame);
}

int messageboxfixtkarta()
{
    return chooser("Map", 190, COLOUR_DIALOG_TEXT, markerascreen);
}

int messageboxfixtbana()
{
    return chooser("Course", 185, COLOUR_COURSE_LABEL, markerascreen2);
}
