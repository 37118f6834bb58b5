// What is done to a generated terrain: shading, trees and stones, and its map picture.
#include "game/cfil.h"
#include "game/faktload.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "terrain/mappicture.h"
#include "terrain/nyolfunc.h"
#include "terrain/paths.h"
#include "terrain/trees.h"
#include "tests/fixture.h"

#include <set>

using Shading = Game;
using Planting = Game;
using MapPicture = Game;

static int ground(int x, int y)
{
    return colormap1[cellindex(x, y)];
}

static int pixel(int x, int y)
{
    return curves[cellindex(x, y)];
}

static void level(unsigned int height)
{
    std::fill_n(mapheight[0], WIDTH * WIDTH, height);
}

TEST_F(Shading, FlatGroundIsEvenlyLitAndTheLevelledEdgeCastsNoShadow)
{
    level(3000);
    const ints codes = {GROUND_LIGHTGREEN, GROUND_MARSH, GROUND_DARKGREEN, GROUND_PATH};
    std::copy(codes.begin(), codes.end(), colormap1 + cellindex(10, 10));
    remove_the_stupid_edge_that_makes_shadow(mapheight[0]);
    EXPECT_EQ(ints(mapheight[511] + 472, mapheight[511] + 474), (ints{3000, 0}));
    setmapcolor(colormap1, mapheight, 0);
    EXPECT_EQ(ints(colormap1 + cellindex(9, 10), colormap1 + cellindex(14, 10)),
              (ints{54, 246, 64, 248, 255}));
    EXPECT_EQ((ints{ground(3, 9), ground(4, 1), ground(508, 510), ground(509, 9), ground(9, 0)}),
              (ints{0, 54, 54, 0, 0}));
    EXPECT_EQ(countpixels(realcolormap, GROUND_OPEN), 0);
}

TEST_F(Shading, TheSunStandsInTheEast)
{
    mapheight[100][200] = 2000;
    colormap1[cellindex(190, 100)] = GROUND_LIGHTGREEN;
    mapheight[300][199] = 120;
    setmapcolor(colormap1, mapheight, 0);
    EXPECT_EQ((ints{ground(166, 100), ground(167, 100), ground(190, 100), ground(199, 100)}),
              (ints{54, 40, 244, 40}));
    EXPECT_EQ(ground(200, 300), 60) << "facing the light";
    EXPECT_EQ(ground(199, 301), 50) << "tilted sideways";
}

TEST_F(Shading, EachGroundCodeHasItsPicture)
{
    const std::pair<int, int> cases[] = {{0, 0},   {2, 12},  {39, 0},  {40, 9},   {41, 9},
                                         {54, 2},  {60, 0},  {64, 10}, {65, 11},  {244, 9},
                                         {247, 4}, {248, 9}, {253, 0}, {254, 13}, {255, 14}};
    for (const auto &[code, set] : cases)
        EXPECT_EQ(colorlookup[code], set) << code;
}

TEST_F(Planting, TreesStandOnTheirLatticeAndSuitTheGround)
{
    const struct {
        int code, perblock;
        std::set<int> kinds;
    } cases[] = {
        {54, 4, {0, 1, 2, 3, 4}}, {64, 4, {0, 1, 2, 3, 4}}, {246, 12, {0, 3, 4}}, {0, 0, {0}}};
    std::fill_n(intensity, 256, 100);
    stenintensitet = 0;
    for (const auto &c : cases) {
        paintground(0, 0, 511, 511, c.code);
        inittreemap(treemap, mapheight[0], colormap1, 1);
        int trees = 0;
        for (int i = 0; i < 36; i++)
            trees += treemap[cellindex(60 + i % 6, 60 + i / 6)] != 0;
        EXPECT_EQ(trees, c.perblock) << c.code;
        EXPECT_EQ(std::set<int>(treemap, treemap + WIDTH * WIDTH), c.kinds) << c.code;
        EXPECT_EQ(treemap[cellindex(0, 60)] + treemap[cellindex(60, 510)], 0) << "the rim";
    }
}

TEST_F(Planting, StonesKeepOffPathsAndFlattenTheirSurroundings)
{
    colormap1[cellindex(100, 100)] = GROUND_ROAD;
    for (int x = 98; x <= 103; x++) {
        EXPECT_EQ(stone(x, 100, colormap1) == 0, x >= 99 && x <= 102) << x;
        EXPECT_EQ(stone(100, x, colormap1) == 0, x >= 99 && x <= 102) << x;
    }

    paintground(0, 0, 511, 511, GROUND_PATH);
    paintground(58, 58, 61, 61, 54); // room for one stone
    level(1024);
    mapheight[60][60] = 0;
    stenintensitet = 4000;
    inittreemap(treemap, mapheight[0], colormap1, 1);
    EXPECT_GE(treemap[cellindex(60, 60)], 5);
    EXPECT_EQ(ints(mapheight[60] + 60, mapheight[60] + 65), (ints{0, 392, 784, 896, 1024}));

    level(0);
    mapheight[60][60] = -1024; // the sums wrap, and move the stone's own cell
    inittreemap(treemap, mapheight[0], colormap1, 1);
    EXPECT_EQ(mapheight[60][63], -1024u / 8);
}

static void draw(int ekv, int paths)
{
    reset(curves);
    makecurves(mapheight, curves, colormap1, treemap, ekv, pathrecord(0), paths);
}

TEST_F(MapPicture, ContoursLieRightOfAndBelowAStepAndEveryFifthIsBold)
{
    level(79);
    mapheight[100][100] = 80;
    mapheight[200][100] = 400;
    draw(10, 0);
    EXPECT_EQ((ints{pixel(99, 100), pixel(100, 100), pixel(101, 100), pixel(102, 100)}),
              (ints{239, 210, 210, 239}));
    EXPECT_EQ((ints{pixel(100, 99), pixel(100, 101), pixel(101, 101)}), (ints{239, 210, 239}));
    EXPECT_EQ((ints{pixel(100, 200), pixel(102, 200), pixel(101, 201)}), (ints{217, 217, 217}));
    EXPECT_EQ(countpixels(colormapbmp, 210), 3);
    EXPECT_EQ((ints{pixel(1, 2), pixel(2, 2), pixel(509, 509), pixel(510, 509)}),
              (ints{0, 239, 239, 0}));

    draw(1, 0);
    const unsigned int finest = fingerprint(curves, WIDTH * WIDTH);
    draw(0, 0);
    EXPECT_EQ(fingerprint(curves, WIDTH * WIDTH), finest);
}

TEST_F(MapPicture, WoodlandIsFilledAndMarshStriped)
{
    for (int code = 243; code <= 252; code++)
        colormap1[cellindex(code, 50)] = code;
    paintground(100, 100, 110, 110, GROUND_MARSH);
    colormap1[cellindex(105, 102)] = 54;
    draw(10, 0);
    EXPECT_EQ(ints(curves + cellindex(243, 50), curves + cellindex(253, 50)),
              (ints{239, 244, 244, 244, 244, 248, 248, 248, 248, 239}));
    EXPECT_EQ((ints{pixel(105, 101), pixel(105, 102), pixel(105, 103), pixel(105, 104)}),
              (ints{239, 64, 64, 239}));
    EXPECT_EQ(pixel(110, 110), 239) << "a corner has three marsh neighbours";
}

// Record n runs east along row 100 from column 20.
static void layrecord(int n, const std::string &cells)
{
    unsigned int *record = pathrecord(n);
    record[0] = cells.size();
    for (unsigned int i = 0; i < cells.size(); i++) {
        record[2 * i + 1] = 20 + i;
        record[2 * i + 2] = 100;
        colormap1[cellindex(20 + i, 100)] = cells[i] == 'p' ? GROUND_PATH : GROUND_ROAD;
    }
}

static std::string dashes(int y)
{
    std::string row;
    for (int x = 20; x < 34; x++)
        row += pixel(x, y) == 0 ? '#' : '.';
    return row;
}

TEST_F(MapPicture, PathsAndRoadsAreDashed)
{
    const char *cases[][3] = {{"pppppppppppp", "#####..#####..", ".............."},
                              {"rrrrrrrrrrrr", "#######..####.", "#######..####."},
                              {"ppprpppppppp", "##########....", "...#######...."}};
    for (const auto &[cells, upper, lower] : cases) {
        reset(colormap1);
        layrecord(0, cells);
        draw(10, 1);
        EXPECT_EQ(dashes(100), upper) << cells;
        EXPECT_EQ(dashes(101), lower) << cells;
    }
    EXPECT_EQ((ints{ground(22, 101), ground(23, 101), ground(24, 100), ground(32, 100)}),
              (ints{0, GROUND_ROAD, GROUND_PATH, GROUND_ROAD}));

    reset(colormap1);
    layrecord(0, "pppppp");
    layrecord(1, "pppppp");
    draw(10, 2);
    EXPECT_EQ(dashes(100), "#####.........") << "a second path leaves the gaps of the first";
}

TEST_F(MapPicture, APathFlattensTheGroundBesideIt)
{
    level(100);
    mapheight[100][20] = 20;
    layrecord(0, "p");
    draw(10, 1);
    EXPECT_EQ(ints(mapheight[100] + 20, mapheight[100] + 25), (ints{20, 76, 95, 95, 100}));

    level(0);
    mapheight[100][20] = -1024; // the sums wrap, and move the path's own cell
    draw(10, 1);
    EXPECT_EQ(mapheight[100][23], -1024u / 16);
}

TEST_F(MapPicture, MeridiansBreakAroundBouldersAndArrowsStayInside)
{
    treemap[cellindex(76, 100)] = 5;
    treemap[cellindex(1, 200)] = 6;
    treemap[cellindex(30, 30)] = 4;
    treemap[cellindex(40, 40)] = 7;
    draw(10, 0);
    EXPECT_EQ(countpixels(colormapbmp, 1), 8);
    EXPECT_EQ((ints{pixel(75, 99), pixel(0, 199), pixel(74, 97), pixel(74, 98), pixel(458, 511)}),
              (ints{1, 1, 11, 239, 11}));
    EXPECT_EQ(countpixels(colormapbmp, 11), 8 * 512 - 4);

    clear_to_color(norrpil, 5);
    addnorrpil();
    EXPECT_EQ(countpixels(colormapbmp, 5), 8 * 32 * 32);
    EXPECT_EQ((ints{pixel(510, 510), pixel(511, 511), pixel(239, 0), pixel(238, 0)}),
              (ints{5, 0, 5, 0}));
}
