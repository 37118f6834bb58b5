// The built programs and tools, as far as they go without a display.
#include "game/cfil.h"
#include "game/minne.h"
#include "game/run.h"
#include "tests/fixture.h"
#include "tests/programs/process.h"
#include "tools/toolkit.h"

#include <filesystem>

using Console = Game;

TEST_F(Console, TheGameAsksForTheSetupAndThenForADisplay)
{
    // DISPLAY is removed so that the result does not depend on the desktop the tests run on. The
    // setup file is asked for first, hence the two different endings.
    outcome game = execute("env -u DISPLAY kvistra");
    EXPECT_EQ(game.status, 255);
    EXPECT_EQ(game.console, "run vidpick.exe");

    writefile("gfx.cfg", raw({0}));
    game = execute("env -u DISPLAY kvistra");
    EXPECT_EQ(game.status, 1);
    EXPECT_GT(game.console.size(), 1u);
}

TEST_F(Console, TheSetupRepeatsItsMenuUntilTheInputEnds)
{
    const std::string menu = "Choose your videodriver:\n\n0 = autodetect (recommended)\n"
                             "3 = vesa 1.x \n4 = vbe 2.0 banked moded)\n"
                             "5 = vbe 2.0 linear framebuffer\n8 = ATI 18800/28800\n"
                             "9 = ATI mach64\n10 = Cirrus 64xx\n11 = Cirrus 54xx\n12 = Paradise\n"
                             "13 = S3\n14 = Trident\n15 = Tseng ET3000\n16 = Tseng ET4000\n"
                             "17 = Video-7\n\n";
    // The menu comes at the start, after 6, which is not on the list, and after the line of two
    // words, which counts as one answer: three times in all.
    const outcome setup = execute("vidpick", "6\nsome words\n");
    EXPECT_EQ(setup.status, 255);
    EXPECT_EQ(setup.console, menu + menu + menu + "The input ended before a driver was chosen.\n");
    EXPECT_FALSE(std::filesystem::exists("gfx.cfg"));
}

TEST_F(Console, AFrameRenderedFromTheWrittenGridsIsTheGamesOwn)
{
    ASSERT_EQ(execute("makemap 2 out").status, 0);
    ASSERT_EQ(execute("viewframe out 200 300 90 frame.pcx").status, 0);
    makestoredmap(2);
    // The centre of cell (200, 300): 200 * 16 + 8 = 3208 and 300 * 16 + 8 = 4808. mapheight takes
    // the row first.
    drawscene({3208, 4808, int(mapheight[300][200]) + 100}, {0, 0, -160}, 90);
    savepicture("expected.pcx", halfscreen);
    EXPECT_TRUE(readfile("frame.pcx") == readfile("expected.pcx"));
    EXPECT_EQ(execute("makemap 4 out").status, 255);
}

TEST_F(Console, EachTerrainToolLeavesItsMark)
{
    writefile("karta1.map", raw({8, 20, 15, 20, 2, 0})); // hilly, and quick to make
    writefile("ut.map", std::string(3 * 478 * 478, 14));
    ASSERT_EQ(execute("terraintool path 1 plain 0").status, 0); // the map and canvas untouched
    // Each verb is paired with a file that it has to change compared with the plain output.
    const std::pair<std::string, std::string> cases[] = {
        {"maxdiff 1 out 5", "mapheight.raw"},  {"smooth 1 out", "mapheight.raw"},
        {"smoothsank 1 out", "colormap1.raw"}, {"river 1 out 200 200", "colormap1.raw"},
        {"import 1 out", "curves.pcx"},        {"steep 1 out 1", "colormap1.raw"},
        {"pattern 1 out", "canvas.pcx"},       {"vegetate 1 out 5 5", "canvas.pcx"},
        {"path 1 out 2", "canvas.pcx"}};
    for (const auto &[verb, result] : cases) {
        // A result left by the verb before must not pass for this one's.
        std::filesystem::remove_all("out");
        EXPECT_EQ(execute("terraintool " + verb).status, 0) << verb;
        const std::string made = readfile("out/" + result);
        // An empty result would differ from the plain one too, so it is ruled out first.
        EXPECT_TRUE(!made.empty() && made != readfile("plain/" + result)) << verb;
    }
}

TEST_F(Console, TheTerrainToolDrawsItsMapOnce)
{
    ASSERT_EQ(execute("makemap 1 made").status, 0);
    ASSERT_EQ(execute("terraintool maxdiff 1 out 1000000").status, 0); // limits nothing
    // diff ends with 0 only if both directories hold the same files with the same content, so a
    // second drawing on the map would show.
    const outcome compared = execute("diff -r made out");
    EXPECT_EQ(compared.status, 0) << compared.console;
}

TEST_F(Console, TheStreamIsShownInRed)
{
    ASSERT_EQ(execute("terraintool river 1 out 114 424").status, 0); // from a hilltop
    PALETTE palette;
    BITMAP *canvas = load_pcx("out/canvas.pcx", palette);
    ASSERT_TRUE(canvas);
    // Colour 65 marks the stream, from the starting cell on.
    EXPECT_EQ(getpixel(canvas, 114, 424), 65);
    EXPECT_GT(countpixels(canvas, 65), 30);
    EXPECT_LT(countpixels(canvas, 65), 1000) << "not the marshes that were there";
}

TEST_F(Console, TheTerrainToolReadsAndWritesItsSmallFiles)
{
    writefile("a4.tt", "rna2 = 9");
    // The file sets only rna2, yet rna1 is printed as well; 18 characters cover just these two
    // lines.
    EXPECT_EQ(execute("terraintool type a4").console.substr(0, 18), "rna1 = 4\nrna2 = 9\n");
    writefile("ut2.map", "ABC");
    // Prints B and C, the second and third byte, and passes over A.
    EXPECT_EQ(execute("terraintool record 0 1").console, "66 67\n");
    execute("terraintool settings new.map 1 2 3 4 5 6 7 8 9 10 11 12 13");
    // Thirteen numbers go in and fourteen come out: a 1 is put at the end.
    EXPECT_EQ(readfile("new.map"), raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}));
    // No verb, a file that is not there, a position too far, one that is no number, and no output
    // directory.
    for (const std::string wrong : {"", "type none", "record 0 2", "record 0 x", "smooth 1"})
        EXPECT_EQ(execute("terraintool " + wrong).status, 255) << wrong;
}
