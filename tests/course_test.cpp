// The course symbols, the flags and the course editor.
#include "game/cfil.h"
#include "game/course.h"
#include "game/minne.h"
#include "tests/fixture.h"
#include "tools/toolkit.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using Course = Game;

static bool purple(int x, int y)
{
    return getpixel(colormapbmp, x, y) == 236;
}

TEST_F(Course, TheStartIsATriangleAndAControlThreeRings)
{
    const int points[] = {100, 100, 120, 130};
    placepoint(points, 0, mebak, treemap);
    EXPECT_EQ((ints{mebak.x, mebak.y}), (ints{1600, 1600}));
    EXPECT_TRUE(purple(100, 91) && purple(92, 104) && purple(107, 104) && purple(100, 103));
    EXPECT_FALSE(purple(108, 104) || purple(100, 100));

    placepoint(points, 1, mebak, treemap);
    for (int r = 0; r <= 12; r++)
        EXPECT_EQ(purple(120 + r, 130), r >= 8 && r <= 10) << r;
}

TEST_F(Course, ALegIsDoubledAndStopsShortOfBothPoints)
{
    const struct {
        int dx, dy;
        ints pixels;
    } cases[] = {{30, -30, {}},
                 {31, 0, {115, 100, 116, 100, 115, 101, 116, 101}},
                 {4, -31, {102, 84, 103, 84, 101, 85, 102, 85}},
                 {-31, 31, {85, 115, 84, 116, 85, 116, 84, 117}}};
    for (const auto &c : cases) {
        reset(curves);
        const int points[] = {100, 100, 100 + c.dx, 100 + c.dy};
        placepoint(points, 1, mebak, treemap);
        circlefill(colormapbmp, points[2], points[3], 12, 0);
        ints pixels;
        for (int cell = 0; cell < WIDTH * WIDTH; cell++)
            if (curves[cell])
                pixels.insert(pixels.end(), {cell % WIDTH, cell / WIDTH});
        EXPECT_EQ(pixels, c.pixels) << c.dx << ", " << c.dy;
    }
}

TEST_F(Course, SymbolsKeepClearOfBouldersAndAFlagStandsBesideAStone)
{
    curves[cellindex(150, 99)] = 1;
    treemap[cellindex(100, 100)] = 4;
    treemap[cellindex(200, 100)] = 5;
    const int points[] = {100, 100, 200, 100, 511, 511};
    for (int k = 0; k < 3; k++)
        placepoint(points, k, mebak, treemap);
    for (int x = 148; x <= 152; x++) {
        EXPECT_EQ(purple(x, 100), x == 148 || x == 152) << x;
        EXPECT_TRUE(purple(x, 101));
    }
    EXPECT_EQ((ints{treemap[cellindex(100, 100)], treemap[cellindex(200, 100)],
                    treemap[cellindex(201, 100)], treemap[cellindex(511, 511)]}),
              (ints{7, 5, 7, 7}));
}

static int edit()
{
    return placekontroll(curves, screen2[0], mebak, kontroller, treemap, kontkont);
}

TEST_F(Course, TheEditorLaysPointsMoreThanTenPixelsApartOnTheMap)
{
    std::remove("bana12.ban");
    thenclick(5, 5, 2); // too early to end
    for (const int x : {100, 100, 110, 111, 600})
        then([x] { setmouse(x, 50, 1); });
    thenclick(5, 5, 2);
    thenclick(320, 300);
    EXPECT_EQ(edit(), 2);
    EXPECT_EQ(readfile("bana12.ban"), raw({2, 100, 50, 111, 50}));
    EXPECT_EQ(SAVEBANA, '1');
}

TEST_F(Course, TheEditorStopsAtFortyPoints)
{
    for (int i = 0; i < 45; i++)
        thenclick(11 * i, 50);
    thenclick(210, 300);
    EXPECT_EQ(edit(), 40);
    EXPECT_EQ(readfile("bana11.ban").size(), 324u);
}

TEST_F(Course, ACourseAndItsRoutesAreReplacedTogetherOrNotAtAll)
{
    const ints points = {100, 100, 150, 100, 150, 150};
    std::copy(points.begin(), points.end(), kontroller);
    kontkont = 3;
    const auto pair = [] { return readfile("bana11.ban") + readfile("snabb11.vvl"); };
    const std::string old = pair();

    key[KEY_ESC] = 1;
    EXPECT_ENDS(savecourse(), 255,
                "Stopped with Esc; the stored course and its routes are unchanged.\n");
    key[KEY_ESC] = 0;
    EXPECT_TRUE(pair() == old);
    EXPECT_FALSE(std::filesystem::exists("snabb.new"));

    const rlimit fulldisk = {100, 100};
    EXPECT_ENDS((std::signal(SIGXFSZ, SIG_IGN), setrlimit(RLIMIT_FSIZE, &fulldisk), savecourse()),
                255, "The fastest-route file cannot be written.\n");
    EXPECT_TRUE(pair() == old);

    std::filesystem::permissions("bana11.ban", std::filesystem::perms::owner_read);
    EXPECT_ENDS((becomeuser(), savecourse()), 255, "Cannot write bana11.ban");
    std::filesystem::permissions("bana11.ban", std::filesystem::perms::owner_all);
    EXPECT_TRUE(pair() == old);

    EXPECT_EQ(savecourse(), 0);
    EXPECT_EQ(readfile("bana11.ban"), raw({3}) + raw(points));
    EXPECT_EQ(readfile("snabb11.vvl").substr(0, 4), raw<std::uint16_t>({150, 100}));
}
