/*
 * Runs the game's own map and course code without a display and stores the results on disk.
 * startheadless has to come first, since it supplies the screen bitmap and calls the game's
 * initialisers; the map makers then work on the global grids, which savegrids and savecourse read.
 * A failed write ends the program through fatal, so callers get no error code to check.
 */
#include "tools/toolkit.h"

#include "common/fatal.h"
#include "common/rawfile.h"
#include "game/cfil.h"
#include "game/course.h"
#include "game/files.h"
#include "game/input.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/results.h"
#include "game/search.h"
#include "terrain/paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

static const char cannotwrite[] = "Cannot write ";
static const char coursedraft[] = "bana.new", routesdraft[] = "snabb.new";

void startheadless()
{
    initgrids();
    // SYSTEM_NONE gives no display, so screen is set by hand to a memory bitmap. create_bitmap
    // leaves its pixels undefined, hence the clearing below.
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0 ||
        !(screen = create_bitmap(SCREENW, SCREENH)))
        fatal("The graphics library does not start.\n");
    clear_bitmap(screen);
    initbitmaps();
    initgame();
}

void makestoredterrain(int n)
{
    int kartinst[SETTINGS] = {}, seed = 0;
    loaddefault(kartinst, seed);
    // loadsettings is passed no map number, so kartnr is set before it; it holds a digit
    // character, '2' for map 2.
    kartnr = char('0' + n);
    loadsettings(kartinst, seed);
    buildterrain(kartinst);
}

void makestoredmap(int n)
{
    makestoredterrain(n);
    drawmap(antalpath);
}

int numberarg(const char *text, int lo, int hi)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // An empty text leaves end at text, and "12x" leaves it at the x. A number too large for long
    // comes back as the limit of long and fails the range test.
    if (end == text || *end || number < lo || number > hi) {
        const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
        fatal(("Not a number from " + range + ": " + text + "\n").c_str());
    }
    return int(number);
}

void savepicture(const std::string &namn, BITMAP *picture)
{
    if (save_pcx(namn.c_str(), picture, temp) != 0)
        fatal(cannotwrite, namn.c_str());
}

static int createfile(const std::string &namn)
{
    return openordie(namn.c_str(), O_WRONLY | O_CREAT | O_TRUNC, cannotwrite);
}

void savefile(const std::string &namn, const void *bytes, std::size_t count)
{
    close(createfile(namn));
    writeordie(namn.c_str(), bytes, count, cannotwrite);
}

void savegrids(const std::string &folder)
{
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // when savefile cannot create mapheight.raw.
    std::error_code reported_by_the_first_write;
    std::filesystem::create_directories(folder, reported_by_the_first_write);
    savefile(folder + "/mapheight.raw", mapheight[0], WIDTH * WIDTH * sizeof(unsigned int));
    savefile(folder + "/colormap1.raw", colormap1, WIDTH * WIDTH);
    savefile(folder + "/treemap.raw", treemap, WIDTH * WIDTH);
    savefile(folder + "/curves.raw", curves, WIDTH * WIDTH);
    savepicture(folder + "/curves.pcx", colormapbmp);
}

static int savefastest(const std::string &namn)
{
    const int file = createfile(namn);
    int found = 0, lost = 0;
    for (int i = 0; i < kontkont - 1; i++) {
        // Legs share their ends: leg 1 reads entries 2 to 5, which are controls 1 and 2.
        const int *leg = kontroller + 2 * i;
        unsigned int cells = 0;
        makefastest(mapheight[0], colormap1, pm, leg[0], leg[1], leg[2], leg[3], &cells, found,
                    file);
        // Before leg i, found + lost equals i, so a larger sum means that this leg was found. With
        // i = 2, found 1 and lost 1, success gives 3 and failure leaves 2.
        if (found + lost > i)
            continue;
        if (minaknappar[K_ESC])
            fatal("Stopped with Esc; the stored course and its routes are unchanged.\n");
        lost++;
        if (!writevalue(file, LEG_END) || !writevalue(file, UNREACHED))
            fatal(cannotwrite, namn.c_str());
    }
    // A delayed write error may show only at close, and the draft must be whole before it replaces
    // anything.
    if (close(file) != 0)
        fatal(cannotwrite, namn.c_str());
    return lost;
}

static void removedrafts()
{
    std::remove(coursedraft);
    std::remove(routesdraft);
}

static void replacefile(const std::string &namn, const char *draft)
{
    if (std::rename(draft, namn.c_str()) != 0)
        fatal(cannotwrite, namn.c_str());
}

// Both files are written under other names, and replace the old ones only when both are whole.
int savecourse()
{
    const std::string course = coursefilename(SAVEBANA), routes = fastestfilename();
    for (const std::string &namn : {course, routes})
        if (access(namn.c_str(), F_OK) == 0)
            close(openordie(namn.c_str(), O_RDWR, cannotwrite)); // renaming would not ask

    removedrafts(); // savebana would keep the tail of a longer course
    // Also covers an exit in the middle of the search. After a successful save the drafts have
    // been renamed, and removing them does nothing.
    std::atexit(removedrafts);
    const int lost = savefastest(routesdraft);
    savebana(coursedraft, kontroller, kontkont);
    replacefile(routes, routesdraft);
    replacefile(course, coursedraft);
    return lost;
}
