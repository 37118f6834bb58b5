// One fuzz target for each reader of an outside file; READER names the one to build. Each
// stores the input under the file's name, reads it and uses the result as the game would.
#include "common/rawfile.h"
#include "game/course.h"
#include "game/faktload.h"
#include "game/files.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/results.h"
#include "game/search.h"
#include "platform/flic.h"
#include "terrain/mapgen.h"
#include "terrain/paths.h"
#include "terrain/terraintype.h"
#include "terrain/trees.h"
#include "tools/toolkit.h"
#include "view/pcxload.h"

#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

// Borrowed from the fuzzer for one run; stored writes these bytes out under a file name.
static const std::uint8_t *input;
static std::size_t inputsize;
static fs::path scratch;
static std::jmp_buf refused;
// True only while READER runs, so an exit at any other time really ends the process.
static bool reading;

extern "C" [[noreturn]] void __real_exit(int status);

// Linking with exit wrapped sends calls of it here. A reader that refuses its input through fatal
// then jumps back to the fuzz entry instead of ending the process, and the next input can follow.
extern "C" void __wrap_exit(int status)
{
    if (reading)
        std::longjmp(refused, 1);
    __real_exit(status);
}

static const char *stored(const char *namn)
{
    savefile(namn, input, inputsize);
    return namn;
}

// The buffers are exactly as large as the readers are promised.
void fuzz_picture()
{
    // Static, so that a jump out of a reader passes over no destructor of theirs.
    static std::vector<unsigned char> sets(10240), tree(33024), stone(16512), flag(4160);
    getpicts(stored("in.pcx"), sets.data());
    loadpcxscale2("in.pcx", tree.data());
    loadpcxscale3("in.pcx", stone.data());
    loadpcxscale4("in.pcx", flag.data());
}

// The player itself needs a display.
void fuzz_animation()
{
    playable(stored("in.fli"));
}

void fuzz_settings()
{
    int kartinst[SETTINGS] = {}, seed = 0;
    stored("karta1.map");
    kartnr = '1';
    loadsettings(kartinst, seed);
    const mapargs a = scalesettings(kartinst);
    deriverelief(a.skur, a.smoothing, a.kupering, a.kupering_detalj, 1);
}

void fuzz_mappicture()
{
    loadraw(stored("default.pic"), curves);
}

void fuzz_course()
{
    int count = 0;
    loadbana(stored("bana11.ban"), kontroller, count);
    // Each point goes through placepoint as in the game, so coordinates from the file reach both
    // the drawing and treemap.
    for (int k = 0; k < count; k++)
        placepoint(kontroller, k, mebak, treemap);
}

void fuzz_fastest()
{
    const int file = open(stored("snabb11.vvl"), O_RDONLY);
    int y = 0;
    while (makefastestload(mapheight[0], colormap1, pm, 0, 0, 0, 0, pathrecord(0), y, file)) {
    }
    close(file);
}

void fuzz_speeds()
{
    stored("faktor.txt");
    loadfaktor(faktarray);
    makepath(mapheight[0], colormap1, pm, 100, 100, 120, 110, pathrecord(0));
    drawmap(1);
}

void fuzz_densities()
{
    stored("intens.txt");
    loadintensity(intensity);
    tree(3, 3, colormap1, 3);
}

void fuzz_driver()
{
    stored("gfx.cfg");
    loadgfxmode();
}

void fuzz_terraintype()
{
    load_terraintype(stored("in.tt"), nullptr);
}

void fuzz_heights()
{
    stored("ut.map");
    loadmap(mapheight[0], nullptr);
}

void fuzz_records()
{
    int ta[9] = {};
    stored("ut2.map");
    // A negative place, the first two and a very large one; empty input passes 0, as there is no
    // first byte to read.
    for (const int place : {-1, 0, 1, 1 << 30})
        readint(nullptr, ta, place, inputsize ? input[0] : 0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fs::path home = fs::current_path();
    // scratch is still empty on the first call; start-up then runs in RUN_DIR, before the process
    // moves to a directory of its own.
    if (scratch.empty()) {
        fs::current_path(RUN_DIR);
        startheadless();
        std::string name = fs::temp_directory_path() / "kvistra-fuzz-XXXXXX";
        scratch = mkdtemp(name.data());
        std::atexit([] { fs::remove_all(scratch); });
    }
    fs::current_path(scratch);
    input = data;
    inputsize = size;
    reading = true;
    // setjmp gives 0 at first and 1 after a jump from __wrap_exit, which skips READER and leads
    // into the same clean-up. home is set before and not changed after, so it still holds its
    // value then.
    if (setjmp(refused) == 0)
        READER();
    reading = false;
    fs::current_path(home);
    return 0;
}
