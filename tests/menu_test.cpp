// The main menu, its dialogs and the map maker's flow, worked by a scripted mouse.
#include "game/cfil.h"
#include "game/course.h"
#include "game/dialogs.h"
#include "game/kartmeny.h"
#include "game/meny.h"
#include "game/minne.h"
#include "tests/fixture.h"

// Works the menu, its dialogs and the map maker inside the test process, with the mouse played
// from a queue. A test first lines up clicks and checks with press, choose and then, and
// afterwards calls run or a dialog, which works through them in order. A check of the screen in
// mid-flow is therefore queued too, behind the click that it depends on. scriptdone shows that no
// step was left over.
class Menu : public Game
{
  protected:
    int runners = 1;

    void SetUp() override
    {
        Game::SetUp();
        for (const char *namn : {"karta1.map", "karta2.map", "karta3.map"})
            writefile(namn, raw({2, 1, 5, 0, 1, 0})); // quick to make
    }

    int run()
    {
        return meny(runners, 12345);
    }
};

enum { NEWMAP = 170, COURSE = 200, RUNNERS = 235, RUN = 265, EXIT = 320 }; // rows of the buttons

static void press(int button)
{
    thenclick(300, button);
}

static void choose(int n)
{
    thenclick(100 + 110 * n, 300);
}

static void expectrefusal(int button, const std::string &text)
{
    press(button);
    // This runs after the function has returned, so the text is captured by value. Reading one
    // character more and expecting a space shows that the message ends there.
    then([=] { EXPECT_EQ(readtext(screen, 190, 150, text.size() + 1), text + " "); });
    thenclick(320, 300);
}

TEST_F(Menu, ARunNeedsAMapAndThenACourseOnThatMap)
{
    writefile("bana32.ban", raw({3, 50, 60, 100, 60, 150, 60}));
    expectrefusal(RUN, "You must create a new map.");
    expectrefusal(COURSE, "You must create a new map.");
    press(NEWMAP), choose(1);
    expectrefusal(RUN, "You must create a course to run.");
    press(COURSE), choose(1);
    press(NEWMAP), choose(3);
    expectrefusal(RUN, "You must create a course to run.");
    press(COURSE), choose(2);
    press(RUN);
    EXPECT_EQ(run(), 3);
    EXPECT_TRUE(scriptdone());
    // The first control, (50, 60) in cells, becomes the start in sixteenths of a cell: 50 * 16 =
    // 800 and 60 * 16 = 960.
    EXPECT_EQ((ints{kartnr, SAVEBANA, mebak.x, mebak.y}), (ints{'3', '2', 800, 960}));
    EXPECT_EQ(countpixels(screen, 0), 640 * 480);

    press(RUN);
    EXPECT_EQ(run(), 3) << "the same course again";
}

TEST_F(Menu, EachCourseIsDrawnOnACleanMap)
{
    writefile("bana11.ban", raw({2, 50, 60, 100, 60}));
    writefile("bana12.ban", raw({0}));
    press(NEWMAP), choose(1);
    press(COURSE), choose(1);
    then([] { EXPECT_GT(countpixels(colormapbmp, 236), 100); });
    press(COURSE), choose(2);
    press(RUN);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(readfile("default.pic") == raw(bytes(curves, curves + WIDTH * WIDTH)));
    EXPECT_EQ(countpixels(colormapbmp, 236), 0);
}

TEST_F(Menu, RunnersCountRoundOncePerClickInsideTheButton)
{
    kartaklar = COURSE_CHOSEN;
    // None of these counts: one pixel left of the button, above it, and on it with the right
    // button.
    thenclick(261, RUNNERS);
    thenclick(300, 221);
    thenclick(300, RUNNERS, 2);
    // The count goes from 1 to 2 and 3, then wraps to 1. Three held steps and the click after them
    // must count once.
    for (const int count : {2, 3, 1, 2}) {
        for (int held = 0; held < 3; held++)
            then([] { setmouse(300, RUNNERS, 1); });
        press(RUNNERS);
        then([this, count] {
            EXPECT_EQ(runners, count);
            // The digits lie side by side, 30 pixels wide, so 2 is in columns 30 to 59. Pixels of
            // 0 are transparent and are not compared.
            for (int i = 0; i < 30 * 30; i++)
                if (const int ink = siffror->line[i / 30][30 * count - 30 + i % 30]) {
                    ASSERT_EQ(getpixel(screen, 381 + i % 30, 219 + i / 30), ink);
                }
        });
    }
    press(RUN);
    run();
    EXPECT_TRUE(scriptdone());
}

TEST_F(Menu, OnlyTheButtonUnderThePointerIsFramed)
{
    kartaklar = COURSE_CHOSEN;
    then([] { setmouse(262, 158, 0); });
    // Runs one step after the move, as the menu must redraw first. (262, 158) is just inside the
    // button; one row higher the frame has to go.
    then([] {
        EXPECT_EQ((ints{getpixel(screen, 261, 157), getpixel(screen, 329, 157),
                        getpixel(screen, 330, 158), getpixel(screen, 262, 186),
                        getpixel(screen, 262, 185)}),
                  (ints{136, 84, 84, 84, 136}));
        setmouse(262, 157, 0);
    });
    then([] { EXPECT_EQ(getpixel(screen, 261, 157), 100); });
    press(RUN);
    run();
    EXPECT_TRUE(scriptdone());
}

TEST_F(Menu, ExitAndMissingFilesEndTheProgram)
{
    EXPECT_ENDS((press(EXIT), run()), 255, "\nKvistra 0.2");

    press(NEWMAP), choose(2);
    press(COURSE), choose(3);
    // The files stay away once removed, so they go in the reverse of the order in which the menu
    // needs them. Each one is then missed before those already gone; the other way round, the
    // first error would hide the rest.
    const struct {
        const char *missing, *message;
        int status;
    } cases[] = {{"bana23.ban", "Fel filnamn: bana23.ban", 255},
                 {"kartatoh.fli", "Fel i flicfilen", 1},
                 {"karta2.map", "Felaktigt filnamn: karta2.map", 255},
                 {"default.map", "Felaktigt filnamn: default.map", 255},
                 {"tokarta.fli", "Fel i flicfilen", 1}};
    for (const auto &c : cases) {
        std::remove(c.missing);
        EXPECT_ENDS(run(), c.status, c.message);
    }
}

TEST_F(Menu, AnAnimationWithFalseSizesNeverReachesThePlayer)
{
    const std::string whole = readfile("tokarta.fli");
    const auto patched = [&](int place, const std::string &patch) {
        return std::string(whole).replace(place, patch.size(), patch);
    };
    const int firstframe = *reinterpret_cast<const int *>(&whole[128]);
    // In the padding case the frame has 23 bytes: 16 of header and a first chunk of 7 that ends
    // exactly with it. Rounded up to an even size, that chunk puts the second at 24, outside the
    // frame. At 144, 16 bytes into the frame, a chunk claims the size of the whole frame.
    const std::pair<const char *, std::string> cases[] = {
        {"a huge first frame", patched(128, raw({0x7FFFFFFF}))},
        {"a negative second frame", patched(128 + firstframe, raw({-1}))},
        {"an empty frame", patched(128, raw({0}))},
        {"a chunk longer than its frame", patched(144, raw({firstframe}))},
        {"a chunk behind the padding of the last", patched(6, raw<short>({1})).substr(0, 128) +
                                                       raw<short>({23, 0, short(0xF1FA), 2}) +
                                                       raw({0, 0, 7}) + raw<char>({13, 0, 0})},
        {"a huge picture", patched(8, raw({-1}))},
        {"no frames", patched(6, raw<short>({0}))},
        {"cut short", whole.substr(0, whole.size() / 2)}};
    for (const auto &[damage, content] : cases) {
        SCOPED_TRACE(damage);
        writefile("tokarta.fli", content);
        showstill("tokarta.fli");
        ASSERT_TRUE(played.empty());
        EXPECT_ENDS(run(), 1, "Fel i flicfilen");
        EXPECT_ENDS(playanimation("tokarta.fli"), 1, "Fel i flicfilen");
    }
}

TEST_F(Menu, TheMapMakerFillsAShortSettingFromTheDefaultAndUsesTheSeedOne)
{
    // karta2.map has only six numbers, so stenintensitet has to come from the 7 here, the
    // eleventh. Neither the 99 at the end nor the 5 passed in survives as the seed.
    writefile("default.map", raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 99}));
    int seed = 5;
    choose(2);
    kartmeny(seed);
    EXPECT_EQ((ints{seed, stenintensitet}), (ints{1, 56}));
    EXPECT_EQ(played, (std::vector<std::string>{"tokarta.fli", "kartatoh.fli", "kartatoh.fli"}));

    EXPECT_EQ(pdcallback(), 0);
    key[KEY_ESC] = 1;
    EXPECT_NE(pdcallback(), 0) << "Esc skips an animation";
}

TEST_F(Menu, AMessageClosesOnlyOnALeftClickInsideOk)
{
    clear_to_color(screen, 7);
    then([] {
        EXPECT_EQ(readtext(screen, 190, 150, 4) + readtext(screen, 190, 170, 4), "one two ");
        EXPECT_EQ(readtext(screen, 315, 300, 2), "OK");
    });
    // Just left of OK, just below it, and with the right button: the box stays. The last click is
    // barely inside and closes it.
    thenclick(305, 300), thenclick(320, 315), thenclick(320, 300, 2), thenclick(306, 314);
    EXPECT_EQ(messagebox("%one%two%\xF5", 0), 1);
    EXPECT_TRUE(scriptdone());
    EXPECT_EQ(countpixels(screen, 7), 640 * 480);
}

TEST_F(Menu, AChooserAnswersWithTheBoxInWhichTheButtonWentDown)
{
    setmouse(200, 300, 1); // still held from the click that opened it
    then([] { EXPECT_EQ(readtext(screen, 295, 300, 8), "Course 2"); });
    // The old click has to end before a new one counts; otherwise the chooser would answer 1 at
    // once.
    then([] { setmouse(200, 300, 0); });
    thenclick(250, 300), thenclick(400, 300);
    // The button goes down in a corner of box 3 and comes up over box 1, and the answer is still
    // 3.
    then([] { setmouse(469, 293, 1); });
    then([] { setmouse(200, 300, 0); });
    EXPECT_EQ(messageboxfixtbana(), 3);
    EXPECT_TRUE(scriptdone());
}

TEST_F(Menu, TheSettingsPageHasItsFramesAndKnobs)
{
    setmark2(5);
    EXPECT_EQ(countpixels(tmpbak, 0), 640 * 480);
    setmark2(3);
    EXPECT_EQ((ints{getpixel(tmpbak, 190, 326), getpixel(tmpbak, 273, 351)}), (ints{136, 84}));

    clear_to_color(kartkont, 5);
    ints settings(13, 10);
    drawkartkont(settings.data());
    // The knob's picture is all colour 5, so thirteen knobs of 16 by 16 pixels that do not overlap
    // give 13 * 256.
    EXPECT_EQ(countpixels(tmpbak, 5), 13 * 256);
    EXPECT_EQ((ints{getpixel(tmpbak, 303, 267), getpixel(tmpbak, 438, 288)}), (ints{5, 5}));
}
