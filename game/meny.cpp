/*
 * Runs the menu by polling. The picture is decoded into tmpbak, the button frame and the digit are
 * drawn on it there, and parts of it are then copied to the screen with the pointer hidden. Each
 * pass of meny finds the button under the pointer, lets press act if the left button is held, and
 * takes the outcome as a redraw, another pass or the end. kartaklar gates the steps: first a map,
 * then a course, then a run.
 */
#include "game/meny.h"

#include "common/fatal.h"
#include "game/cfil.h"
#include "game/course.h"
#include "game/dialogs.h"
#include "game/files.h"
#include "game/input.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "platform/dos.h"
#include "platform/flic.h"
#include "view/pcxload.h"

// Button n belongs to entry n - 1 of the table below, and B_EXIT doubles as the number of buttons,
// so it must stay last.
enum { B_NONE, B_NEWMAP, B_COURSE, B_RUNNERS, B_RUN, B_EXIT };
enum outcome { STAY, REDRAW, RUN };

char kartaklar = NO_MAP;
int stopp;

static const char menupicture[] = "tokarta.fli";
static const char needmap[] = "You must create a new map.";
static const char needcourse[] = "You must create a course to run.";

static const region buttons[B_EXIT] = {{261, 157, 329, 187},
                                       {261, 189, 387, 219},
                                       {261, 221, 354, 251},
                                       {261, 250, 337, 280},
                                       {261, 306, 351, 336}};

int pdcallback()
{
    // The keys are polled here because play_fli holds control until the animation ends.
    updatekeys(minaknappar);
    return minaknappar[K_ESC];
}

int stoppcallback()
{
    // The raised count is non-zero, which tells play_fli to stop after the first frame and leaves
    // that frame in the target bitmap.
    return ++stopp;
}

static int play(const char *namn, BITMAP *dest, int (*callback)())
{
    return playable(namn) ? play_fli(namn, dest, 0, callback) : FLI_ERROR;
}

static void checkplay(int result)
{
    // A stop asked for by a callback is no error, so stills and animations cut short with Esc
    // pass.
    if (result != FLI_ERROR)
        return;
    exitallegro();
    conprint("Fel i flicfilen");
    std::exit(1);
}

void playanimation(const char *namn)
{
    checkplay(play(namn, screen, pdcallback));
}

static int playstill(const char *namn)
{
    return play(namn, tmpbak, stoppcallback);
}

// Shows a part of the menu picture. The caller hides the pointer.
static void showarea(int x, int y, int w, int h)
{
    blit(tmpbak, screen, x, y, x, y, w, h);
}

void showstill(const char *namn)
{
    turnoffmouse();
    playstill(namn);
    showarea(0, 0, SCREENW, SCREENH);
    turnonmouse();
}

static void markone(const region *regions, int count, int mark)
{
    // Marks count from 1, as regionunderpointer does, so its 0 for no region draws no frame.
    if (mark < 1 || mark > count)
        return;
    const region &r = regions[mark - 1];
    markera(r.lx, r.ly, r.hx, r.hy);
}

void setmark(int mark)
{
    markone(buttons, B_EXIT, mark);
}

void setmark2(int mark)
{
    static const region boxes[4] = {
        {336, 353, 445, 376}, {336, 328, 427, 351}, {190, 326, 273, 351}, {190, 351, 267, 377}};
    markone(boxes, 4, mark);
}

void drawkartkont(int *inst)
{
    static const int rows[SETTINGS] = {163, 185, 206, 227, 249, 267, 163,
                                       184, 206, 227, 249, 268, 288};
    // The value is the knob's offset in pixels. Settings 0 to 5 start from column 293 and the rest
    // from 428, so a value of 10 in setting 2 puts its knob at column 303, row 206.
    for (int i = 0; i < SETTINGS; i++)
        masked_blit(kartkont, tmpbak, 0, 0, inst[i] + (i < 6 ? 293 : 428), rows[i], 16, 16);
}

// The course is drawn on the clean picture that the map maker stored.
static void choosecourse()
{
    waitrelease(ANY_BUTTON);
    restoregamepalette();
    loadraw("default.pic", curves);
    placekontrollfixt(curves, screen2[0], mebak, kontroller, treemap, kontkont);
    showstill(menupicture);
    // Column 230 lies left of all the buttons, so the pointer returns with none of them under it.
    position_mouse(230, 240);
}

static outcome press(int button, int &nbrplayers, int &seed)
{
    switch (button) {
    case B_NEWMAP:
        kartmeny(seed);
        showstill(menupicture);
        // This also takes back COURSE_CHOSEN, since a course belongs to the map it was laid on.
        kartaklar = MAP_MADE;
        return REDRAW;
    case B_COURSE:
        if (kartaklar == NO_MAP) {
            messagebox(needmap, 0);
            return STAY;
        }
        choosecourse();
        kartaklar = COURSE_CHOSEN;
        return REDRAW;
    case B_RUNNERS:
        nbrplayers = nbrplayers % 3 + 1;
        // Decoding the picture again wipes the old digit from tmpbak; redraw does that only when
        // the frame moves.
        playstill(menupicture);
        // Without this wait, a button held down would step the number on at every pass.
        waitrelease(ANY_BUTTON);
        return REDRAW;
    case B_RUN:
        if (kartaklar == COURSE_CHOSEN)
            return RUN;
        messagebox(kartaklar == NO_MAP ? needmap : needcourse, 0);
        return STAY;
    case B_EXIT:
        exitallegro();
        fatal("\nKvistra 0.2");
    default:
        return STAY;
    }
}

// Moves the frame to the button under the pointer, if it is elsewhere, and shows the runners.
static void redraw(int under, int framed, int nbrplayers)
{
    turnoffmouse();
    if (under != framed) {
        // The fresh picture removes the old frame, and the digit with it, which is why the digit
        // is always drawn again below.
        playstill(menupicture);
        setmark(under);
        // Columns 256 to 405 and rows 155 to 354 take in all five buttons.
        showarea(256, 155, 150, 200);
    }
    putdigit(siffrorbak, nbrplayers, tmpbak, 380, 221);
    putdigit(siffror, nbrplayers, tmpbak, 381, 219);
    showarea(380, 219, 34, 34);
    turnonmouse();
}

int meny(int &nbrplayers, int seed)
{
    stopp = 0;
    turnoffmouse();
    checkplay(playstill(menupicture));
    showarea(0, 0, SCREENW, SCREENH);
    resetmouserange();
    waitrelease(ANY_BUTTON);

    int framed = B_NONE;
    redraw(B_NONE, framed, nbrplayers);
    for (outcome next = STAY; next != RUN; idle()) {
        const int under = regionunderpointer(buttons, B_EXIT);
        // A click beside the buttons passes B_NONE, which press answers with STAY.
        next = getmouseb() & LEFT_BUTTON ? press(under, nbrplayers, seed) : STAY;
        if (next == REDRAW || under != framed)
            redraw(under, framed, nbrplayers);
        framed = under;
    }

    // The click on the run button must be over, or it could carry on into the run as a drag of the
    // map.
    waitrelease(ANY_BUTTON);
    turnoffmouse();
    clear_bitmap(screen);
    return kontkont;
}
