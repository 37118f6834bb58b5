// The real programs under X, from the driver setup to the results.
#include "game/cfil.h"
#include "game/course.h"
#include "game/minne.h"
#include "tests/fixture.h"
#include "tests/programs/window.h"
#include "tools/toolkit.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

// Runs the built programs on an X display started for each test, clicks and types into them, and
// compares the captured window with what the same drawing code produces in the test process. A
// test launches a program, finds its window and waits for the expected picture before it goes on,
// so no fixed delays are needed. Pixels are read from the latest capture, so a check has to take
// one first. finish collects the exit status and the output. The display goes down before the
// game's own fixture does.
class Windowed : public Game
{
  protected:
    process server;

    void SetUp() override
    {
        Game::SetUp();
        server = startdisplay();
    }

    void TearDown() override
    {
        stopdisplay(server);
        Game::TearDown();
    }
};

// The text that the window shows on black.
static std::string showntext(int x, int y, int length)
{
    capture();
    // Eight by eight pixels a character, walked column by column: 3 characters are 192 pixels, x
    // from 0 to 23. Any colour but black counts as ink. What tmpbak held there is overwritten.
    for (int i = 0; i < 64 * length; i++)
        putpixel(tmpbak, i / 8, i % 8, capturedpixel(x + i / 8, y + i % 8) != 0);
    return readtext(tmpbak, 0, 0, length);
}

static bool appears(const std::string &text, int x, int y)
{
    return eventually([&] { return showntext(x, y, text.size()) == text; });
}

static bool showscolour(int x, int y, int index)
{
    // The capture has eight bits a colour and the palette six, so each part loses its lowest two:
    // 0xFF8040 matches 63, 32, 16.
    const int shown = capturedpixel(x, y);
    const RGB &c = temp[index];
    return shown >> 18 == c.r && (shown >> 10 & 63) == c.g && (shown >> 2 & 63) == c.b;
}

// Waits until the window shows a rectangle of `picture` in the game palette.
static bool appears(BITMAP *picture, int left, int top, int w, int h)
{
    return eventually([&] {
        // A new capture in each attempt, so that all the pixels compared come from one moment.
        capture();
        for (int y = top; y < top + h; y++)
            for (int x = left; x < left + w; x++)
                if (!showscolour(x, y, picture->line[y][x]))
                    return false;
        return true;
    });
}

// The animations show the menu too; only the real one has the number of runners.
static bool menuappears(int runners)
{
    return eventually([&] {
        capture();
        for (int i = 0; i < 30 * 30; i++) {
            const int ink = siffror->line[i / 30][30 * runners - 30 + i % 30];
            if (ink && !showscolour(381 + i % 30, 219 + i / 30, ink))
                return false;
        }
        return true;
    });
}

// In a game that has just been launched.
static void makefirstmap()
{
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(findwindow("Kvistra"));
    ASSERT_TRUE(menuappears(1));
    click(300, 170); // new map
    ASSERT_TRUE(appears("Map 1", 190, 300));
    click(240, 310);
    // Waiting for the menu again keeps the caller's next click from arriving while the map is
    // still being made.
    ASSERT_TRUE(menuappears(1));
}

static int seconds(const std::string &text)
{
    int m = 0, s = 0;
    // "1.05" gives 65. Text that is not a time gives -1, below every real time.
    return std::sscanf(text.c_str(), "%d.%d", &m, &s) == 2 ? 60 * m + s : -1;
}

TEST_F(Windowed, TheSetupShowsBlueTextInAWindowAndOnTheFullScreen)
{
    for (const int id : {0, 5}) {
        const process setup = launch("vidpick", std::to_string(id));
        // Only the window is captured; for 5, the full screen, the test goes by the exit status,
        // the output and the stored driver.
        if (id == 0) {
            ASSERT_TRUE(findwindow("vidpick"));
            ASSERT_TRUE(appears("It's working!!!!!!!", 100, 200));
            EXPECT_EQ(capturedpixel(102, 200) >> 8, 0) << "neither red nor green";
        }
        const outcome result = finish(setup);
        EXPECT_EQ(result.status, 0) << result.console;
        EXPECT_EQ(result.console.substr(result.console.find("\nNow")),
                  "\nNow, there will be a test. Is there no blue text you have choosen wrong.\n\n"
                  "\nFollow the instructions in readme.txt to run the game.\n");
        EXPECT_EQ(readfile("gfx.cfg"), raw({id}));
    }
}

TEST_F(Windowed, AChipDriverIsStoredAndThenFailsInBothPrograms)
{
    const outcome setup = execute("vidpick", "13\n");
    // Has to run after vidpick, which leaves the gfx.cfg that the game starts from. The 13 is
    // stored although the driver then fails.
    const outcome game = execute("kvistra");
    EXPECT_EQ((ints{setup.status, game.status}), (ints{1, 1}));
    EXPECT_EQ(readfile("gfx.cfg"), raw({13}));
    EXPECT_GT(game.console.size(), 1u) << "the library's own words";
    EXPECT_EQ(setup.console.substr(setup.console.find("Wrong")), "Wrong driver!\n" + game.console);
}

TEST_F(Windowed, ThePlayScriptAsksForADriverUntilOneHasPassedItsTest)
{
    namespace fs = std::filesystem;
    fs::copy(DATA_DIR "/../play.sh", ".");
    fs::create_directories("scripts");
    fs::create_directories("build-play/run");
    // Building is skipped and playing only echoes, but vidpick is the real one, found through PATH
    // because the top directory has none. exec hands its exit status on to the script.
    const std::pair<const char *, const char *> standins[] = {
        {"scripts/install.sh", "true"},
        {"cmake", "true"},
        {"build-play/run/vidpick", "exec vidpick"},
        {"build-play/run/kvistra", "echo playing"}};
    for (const auto &[namn, command] : standins) {
        writefile(namn, std::string("#!/bin/sh\n") + command + "\n");
        fs::permissions(namn, fs::perms::owner_all);
    }
    const auto play = [](const char *reply) {
        return execute("env PATH=\"$PWD:$PATH\" sh play.sh", reply);
    };

    // After a failed driver the script asks again. One that passed is kept, so the third call gets
    // no input and plays at once.
    EXPECT_EQ(play("13\n").status, 1);
    EXPECT_EQ(play("0\n").status, 0);
    EXPECT_EQ(readfile("build-play/run/gfx.cfg"), raw({0}));
    EXPECT_EQ(play("").console, "playing\n");

    writefile("build-play/run/gfx.cfg", raw({13})); // as by vidpick on its own
    EXPECT_EQ(play("").console.substr(0, 6), "Choose");
}

static void expectendby(int number, const process &game)
{
    kill(game.pid, number);
    const outcome result = finish(game);
    // Ended by the signal itself, not by an exit of its own.
    EXPECT_EQ(result.signal, number);
    EXPECT_EQ(result.console, "");
}

TEST_F(Windowed, CtrlCAndTerminationEndTheGameWhereverItIs)
{
    writefile("gfx.cfg", raw({0}));
    process game = launch("kvistra");
    ASSERT_NO_FATAL_FAILURE(makefirstmap());
    click(300, 200); // choose course
    ASSERT_TRUE(appears("Course 2", 295, 300));
    click(350, 310);
    // The pointer moves here without the test's doing, so the next click waits for it; sent
    // earlier, it could end up elsewhere.
    ASSERT_TRUE(pointerarrives(230, 240));
    click(300, 265); // run
    rotatethecompass(0);
    ASSERT_TRUE(appears(bmp, 320, 414, 64, 64));
    expectendby(SIGINT, game);

    // mkfifo fails on a name that exists. Opening the pipe for reading then waits until someone
    // opens it for writing.
    std::remove("intens.txt");
    mkfifo("intens.txt", 0666); // holds the game where it polls nothing
    game = launch("kvistra");
    ASSERT_TRUE(findwindow("Kvistra"));
    expectendby(SIGTERM, game);
}

TEST_F(Windowed, StartUpEndsInThePaletteOfTheGrass)
{
    std::string grass = readfile("grn0.pcx");
    // Colour 63 of the palette in the last 768 bytes. The same colour, in six bits a part, goes
    // into temp below.
    grass.replace(grass.size() - 768 + 3 * 63, 3, "\xFF\x80\x40");
    writefile("grn0.pcx", grass);
    writefile("gfx.cfg", raw({0}));
    std::remove("intens.txt");
    mkfifo("intens.txt", 0666); // holds the game at the last step of its start-up

    const process game = launch("kvistra");
    ASSERT_TRUE(findwindow("Kvistra"));
    temp[63] = {63, 32, 16, 0};
    puttext(bmp, "Loading...", 10, 10, 63);
    EXPECT_TRUE(appears(bmp, 0, 0, 100, 30));

    // Must be written before the next line, which opens the pipe and closes it again, so that the
    // game goes on and stops at this broken animation.
    writefile("tokarta.fli", "this is no animation");
    writefile("intens.txt", "");
    const outcome result = finish(game);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.console, "Fel i flicfilen");
}

// Two legs due north on map 1, too short for the jitter to miss them, and their fastest routes.
static void settestcourse()
{
    // Pairs of x and y: the legs run from y 330 to 327 and on to 323, three and four cells.
    const ints points = {380, 330, 380, 327, 380, 323};
    std::copy(points.begin(), points.end(), kontroller);
    kontkont = 3;
    SAVEBANA = '2';
    ASSERT_EQ(savecourse(), 0);
}

static void expectgamepalette(const char *namn)
{
    PALETTE palette;
    const BITMAP *shot = load_pcx(namn, palette);
    ASSERT_TRUE(shot);
    for (int i = 0; i < PAL_SIZE; i++)
        ASSERT_EQ((ints{palette[i].r, palette[i].g, palette[i].b}),
                  (ints{temp[i].r, temp[i].g, temp[i].b}))
            << i;
    // The unrotated map starts at x 340, so columns 340 to 639 of the picture are columns 0 to 299
    // of curves.
    EXPECT_EQ(bytes(shot->line[100] + 340, shot->line[100] + 640),
              bytes(curves + 100 * WIDTH, curves + 100 * WIDTH + 300));
}

TEST_F(Windowed, TwoRunnersRunACourseAndSeeTheirResults)
{
    makestoredmap(1);
    settestcourse();
    ASSERT_EQ(execute("makemap 1 made").status, 0);
    ASSERT_EQ(execute("vidpick", "0\n").status, 0);
    const process game = launch("kvistra");
    ASSERT_NO_FATAL_FAILURE(makefirstmap());
    EXPECT_TRUE(readfile("default.pic") == readfile("made/curves.raw"));

    click(300, 200); // choose course
    ASSERT_TRUE(appears("Course 2", 295, 300));
    EXPECT_TRUE(appears(colormapbmp, 0, 0, 512, 130));
    click(350, 310);
    ASSERT_TRUE(pointerarrives(230, 240));
    click(300, 235); // runners
    ASSERT_TRUE(menuappears(2));

    click(300, 265); // run
    rotatethemap(0, 340, 0);
    ASSERT_TRUE(appears(bmp, 340, 0, 300, 200));
    tapkey("space");
    // Up is pressed only once the file exists, so the first runner's time includes the stop. The
    // key then stays down until the results appear and serves both runners.
    ASSERT_TRUE(eventually([] { return std::filesystem::exists("utbild00.pcx"); }));
    holdkey("Up");
    ASSERT_TRUE(appears("(blue line)", 500, 326));
    releasekey("Up");
    expectgamepalette("utbild00.pcx");

    // The first runner stood still for his screenshot.
    EXPECT_EQ(showntext(485, 65, 3) + showntext(485, 80, 3), "21 21 ");
    const int first = seconds(showntext(512, 125, 4)), second = seconds(showntext(556, 125, 4));
    EXPECT_GT(first, second);
    EXPECT_NEAR(second, 4, 2) << "five cells at about four a second, in seconds of 28 ticks";
    EXPECT_GT(seconds(showntext(520, 350, 4)), 0) << "the second leg's fastest time";

    tapkey("Escape");
    ASSERT_TRUE(menuappears(2));
    click(300, 320); // exit
    const outcome result = finish(game);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.console, "\nKvistra 0.2");
}

TEST_F(Windowed, TheEditorSavesAClickedCourseWithItsRoutes)
{
    makestoredmap(2);
    const process editor = launch("editcourse 2");
    ASSERT_TRUE(findwindow("Kvistra"));
    ASSERT_TRUE(appears(colormapbmp, 0, 0, 512, 130));
    click(100, 110);
    click(160, 90);
    // Button 3 adds no control; it ends the course, which then gets its number.
    click(160, 90, 3);
    ASSERT_TRUE(appears("Course 3", 405, 300));
    click(450, 305);
    EXPECT_EQ(finish(editor).console, "Wrote bana23.ban and snabb23.vvl; 0 legs have no route.\n");
    EXPECT_EQ(readfile("bana23.ban").substr(0, 20), raw({2, 100, 110, 160, 90}));
    // The stored route begins with the end of the leg, (160, 90), not with its start.
    EXPECT_EQ(readfile("snabb23.vvl").substr(0, 4), raw<std::uint16_t>({160, 90}));
}
