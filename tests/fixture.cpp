#include "tests/fixture.h"

#include "game/cfil.h"
#include "game/course.h"
#include "game/input.h"
#include "game/kartmeny.h"
#include "game/meny.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/run.h"
#include "tools/toolkit.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<std::string> played;

static std::deque<step> script;
static int patience; // idle calls left after the script has run out

extern "C" void __wrap_rest(unsigned int)
{
    inc_ticks();
    if (script.empty()) {
        if (--patience < 0)
            throw std::runtime_error("the game waits for input that never comes");
        return;
    }
    const step next = script.front();
    script.pop_front();
    next();
}

// Every animation is one frame of a plain colour.
extern "C" int __wrap_play_fli(const char *namn, BITMAP *dest, int, int (*callback)())
{
    played.push_back(namn);
    if (!fs::exists(namn))
        return FLI_ERROR;
    clear_to_color(dest, 100);
    return callback();
}

void Game::SetUp()
{
    folder = testing::TempDir() + "kvistra-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    fs::copy(DATA_DIR, folder);
    fs::permissions(folder, fs::perms::all);
    fs::current_path(folder);

    if (screen) {
        initbitmaps();
        initgame();
    } else {
        startheadless();
    }
    reset(mapheight);
    reset(maptemp);
    for (unsigned char *grid : {colormap1, treemap, curves})
        reset(grid);
    for (BITMAP *picture : {screen, bmp, tmpbak})
        clear_bitmap(picture);
    clearlenmap();

    kartaklar = NO_MAP;
    kartnr = SAVEBANA = '1';
    kontkont = wherecount = wherecount2 = wherecount3 = 0;
    std::fill_n(key, KEY_MAX, 0);
    updatekeys(minaknappar);
    setmouse(0, 0, 0);
    script.clear();
    played.clear();
    patience = 100000;
}

void Game::TearDown()
{
    fs::current_path(testing::TempDir());
    fs::remove_all(folder);
}

void then(step next)
{
    script.push_back(next);
}

void thenwait(int ticks)
{
    script.insert(script.end(), ticks, [] {});
}

void thenclick(int x, int y, int button)
{
    then([=] { setmouse(x, y, button); });
    then([=] { setmouse(x, y, 0); });
}

void thenkey(int librarykey, bool held)
{
    then([=] { key[librarykey] = held; });
}

bool scriptdone()
{
    return script.empty();
}

void setmouse(int x, int y, int buttons)
{
    mouse_pos = x << 16 | y;
    mouse_b = buttons;
}

void becomeuser()
{
    constexpr int nobody = 65534;
    if (getuid() == 0 && setuid(nobody) != 0)
        std::abort();
}

std::string readfile(const std::string &namn)
{
    std::ifstream file(namn, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writefile(const std::string &namn, const std::string &content)
{
    std::ofstream(namn, std::ios::binary) << content;
}

static std::uint64_t cellshape(BITMAP *picture, int x, int y)
{
    std::uint64_t shape = 0;
    for (int i = 0; i < 64; i++)
        shape = shape << 1 | (getpixel(picture, x + i % 8, y + i / 8) != 0);
    return shape;
}

std::string readtext(BITMAP *picture, int x, int y, int length)
{
    BITMAP *glyph = create_bitmap_ex(8, 8, 8);
    std::string text(length, '?');
    for (char c = ' '; c <= '~'; c++) {
        textprintf_ex(glyph, font, 0, 0, 1, 0, "%c", c);
        for (int i = 0; i < length; i++)
            if (cellshape(picture, x + 8 * i, y) == cellshape(glyph, 0, 0))
                text[i] = c;
    }
    destroy_bitmap(glyph);
    return text;
}

int countpixels(BITMAP *picture, int colour)
{
    int count = 0;
    for (int y = 0; y < picture->h; y++)
        count += std::count(picture->line[y], picture->line[y] + picture->w, colour);
    return count;
}

void paintground(int x, int y, int xto, int yto, int code)
{
    rectfill(realcolormap, x, y, xto, yto, code);
}

unsigned int fingerprint(const void *block, std::size_t count)
{
    unsigned int hash = 2166136261u;
    for (std::size_t i = 0; i < count; i++)
        hash = (hash ^ static_cast<const unsigned char *>(block)[i]) * 16777619u;
    return hash;
}
