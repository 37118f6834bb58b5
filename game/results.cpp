#include "game/results.h"

#include "common/rawfile.h"
#include "game/cfil.h"
#include "game/course.h"
#include "game/input.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "terrain/paths.h"

#include <algorithm>

constexpr int RUNNERS = 3;
constexpr int SPLIT_DIVFAKT = 7; // sixteenths of a real second in one second of the results
constexpr int COLOUR_FASTEST = 154;
constexpr unsigned int NEVER = ~0u;

// Three times of five characters just fit between the places and the edge of the screen.
constexpr int COLUMNS[RUNNERS] = {512, 556, 600};

static const char notime[] = "----";

// One runner of the replay.
struct replayer {
    const char *number;
    int column, colour;
    const savedot *route = nullptr;
    int count = 0;
    int index = 0;   // the record he has come to
    int punches = 0; // how many he has made
    int last = 0;    // and the time of the latest
};

std::string fastestfilename()
{
    return std::string("snabb") + kartnr + SAVEBANA + ".vvl";
}

void taltotid(char *dest, int tal, int divfakt)
{
    const int minutes = tal / (60 * divfakt), seconds = tal / divfakt % 60;
    if (minutes >= 100)
        *dest++ = char('0' + minutes / 100);
    if (minutes >= 10)
        *dest++ = char('0' + minutes / 10 % 10);
    *dest++ = char('0' + minutes % 10);
    *dest++ = '.';
    *dest++ = char('0' + seconds / 10);
    *dest++ = char('0' + seconds % 10);
    *dest = 0;
}

static void paneltext(const char *text, int x, int y)
{
    puttext(bmp, text, x, y, COLOUR_WHITE);
}

static void paneltime(int tal, int divfakt, int x, int y)
{
    char text[16] = {};
    taltotid(text, tal, divfakt);
    paneltext(text, x, y);
}

// The pointer stays up during the results; it only steps aside for the copy itself, or it
// would put back stale pixels when it moves.
static void showpanel()
{
    scare_mouse();
    copytoscreen(0);
    unscare_mouse();
}

static void plot(unsigned char *sc2, int x, int y, int colour)
{
    if (x >= 0 && x < SCREENW && y >= 0 && y < SCREENH)
        sc2[y * SCREENW + x] = colour;
}

static void putheadings(const replayer *runners)
{
    paneltext("Time", COLUMNS[0], 20);
    paneltext("Place", 482, 35);
    paneltext("Pause with space", 510, 6);
    for (int i = 0; i < RUNNERS; i++)
        if (i == 0 || runners[i].count)
            puttext(bmp, runners[i].number, runners[i].column, 50, runners[i].colour);
}

// The recorded time of a runner's punch k, from 1; NEVER if he did not get that far.
static unsigned int punchtime(const replayer &runner, int k)
{
    for (int i = 0; i + 1 < runner.count; i++) {
        if (runner.route[i].time != 0)
            continue;
        i++; // to the record with the time, which may be 0 too
        if (--k == 0)
            return runner.route[i].time;
    }
    return NEVER;
}

// His place, from 0, at his latest punch. The replay comes to a punch as soon as it has passed
// the sample before it, so the order in which it comes to them does not tell.
static int placeof(const replayer &runner, const replayer *runners)
{
    const unsigned int own = punchtime(runner, runner.punches);
    int place = 0;
    for (const replayer *other = runners; other < runners + RUNNERS; other++) {
        const unsigned int time = punchtime(*other, runner.punches);
        place += time < own || (time == own && other < &runner);
    }
    return place;
}

// Takes the runner over a punch mark to the record with its time, and lists split and place.
static void putsplit(replayer &runner, const replayer *runners)
{
    const int row = 50 + 15 * ++runner.punches;
    const int time = int(runner.route[++runner.index].time);
    paneltime(time - runner.last, SPLIT_DIVFAKT, runner.column, row);
    runner.last = time;
    puttext(bmp, runner.number, 485 + 8 * placeof(runner, runners), row, runner.colour);
}

static bool running(const replayer &runner)
{
    return runner.index < runner.count;
}

// One tick of route time for one runner. True if there is something new to show.
static bool advance(replayer &runner, const replayer *runners, unsigned char *sc2,
                    unsigned int tiden)
{
    const int before = runner.index;
    if (runner.route[runner.index].time == 0 && runner.index + 1 < runner.count)
        putsplit(runner, runners);

    const savedot &dot = runner.route[runner.index];
    for (int i = 0; i < 4; i++)
        plot(sc2, dot.x + i % 2, dot.y + i / 2, runner.colour);
    if (dot.time < tiden)
        runner.index++;
    return runner.index != before;
}

static void replay(replayer *runners, unsigned char *sc2)
{
    unsigned int countold = tick_counter;
    for (unsigned int tiden = 0;
         !minaknappar[K_ESC] && std::any_of(runners, runners + RUNNERS, running); tiden++) {
        updatekeys(minaknappar);
        if (minaknappar[K_SPACE])
            pausewith(K_SPACE);

        bool update = false;
        for (int i = 0; i < RUNNERS; i++)
            if (running(runners[i]))
                update |= advance(runners[i], runners, sc2, tiden);

        if (tiden % 32 == 0) // at most 32 steps in 2 ticks
            waitpast(countold + 1);
        countold = tick_counter;
        if (update)
            showpanel();
    }
}

static void puttotals(const replayer *runners, int antkont)
{
    const int m = std::max({runners[0].punches, runners[1].punches, runners[2].punches});
    paneltext("Total", COLUMNS[0], 75 + 15 * m);
    for (int i = 0; i < RUNNERS; i++) {
        const replayer &runner = runners[i];
        if (i > 0 && runner.count == 0)
            continue;
        if (runner.punches + 1 == antkont)
            paneltime(runner.last, SPLIT_DIVFAKT, runner.column, 95 + 15 * m);
        else
            paneltext(notime, runner.column, 95 + 15 * m);
    }
    showpanel();
}

static int legrow(int y)
{
    return 340 + 10 * y;
}

void putlegtime(float cost, int y)
{
    if (cost >= 0 && cost < UNREACHED)
        paneltime(int(extended(cost) * 8.5 * 7.0), 100, 520, legrow(y));
    else
        paneltext(notime, 520, legrow(y));
}

bool ritautfastestload(unsigned char *sc2, pathmem *, int, int, int, int, unsigned int *savekoord,
                       int file)
{
    std::uint16_t x = 0, y = 0;
    savekoord[0] = 0;
    while (readvalue(file, x) && x != LEG_END && readvalue(file, y)) {
        savekoord[0]++;
        plot(sc2, x, y, COLOUR_FASTEST);
        putpixel(screen, x, y, COLOUR_FASTEST);
    }
    return x == LEG_END;
}

bool makefastestload(unsigned int *, unsigned char *, pathmem *pm, int xfrom, int yfrom, int xto,
                     int yto, unsigned int *savekoord, int &y, int file)
{
    float cost = 0;
    if (!ritautfastestload(screen2[0], pm, xfrom, yfrom, xto, yto, savekoord, file) ||
        !readvalue(file, cost))
        return false;
    putlegtime(cost, y++);
    return true;
}

static void showfastest(int antkont)
{
    paneltext("Fastest way", 500, 315);
    paneltext("(blue line)", 500, 326);
    showpanel();

    const int file = openordie(fastestfilename().c_str(), O_RDWR, "Fel readfilnamn: ");
    bool whole = true;
    for (int y = 0; whole && y < antkont - 1;) {
        updatekeys(minaknappar);
        if (minaknappar[K_ESC])
            break;
        const int *leg = kontroller + 2 * y;
        whole = makefastestload(mapheight[0], colormap1, pm, leg[0], leg[1], leg[2], leg[3],
                                pathrecord(0), y, file);
        if (!whole)
            paneltext("Route file damaged", 490, std::min(legrow(y), SCREENH - 10));
        showpanel();
    }
    close(file);
}

void showway2(unsigned char *, unsigned char *sc2, savedot *wh, int whcount, savedot *wh2,
              int whcount2, savedot *wh3, int whcount3, int antkont)
{
    turnonmouse();
    resetmouserange();

    replayer runners[RUNNERS] = {{"1", COLUMNS[0], 229, wh2, whcount2},
                                 {"2", COLUMNS[1], 182, wh3, whcount3},
                                 {"3", COLUMNS[2], 71}};
    replayer &lastrunner = runners[whcount3 > 0 ? 2 : whcount2 > 0 ? 1 : 0];
    lastrunner.route = wh;
    lastrunner.count = whcount;

    updatekeys(minaknappar);
    putheadings(runners);
    replay(runners, sc2);
    puttotals(runners, antkont);
    showfastest(antkont);
}
