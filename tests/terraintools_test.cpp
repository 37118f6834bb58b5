// The filters, the painters and the terrain-type reader, which the game itself never calls.
#include "game/cfil.h"
#include "game/minne.h"
#include "terrain/coarse.h"
#include "terrain/filters.h"
#include "terrain/painters.h"
#include "terrain/terraintype.h"
#include "tests/fixture.h"

#include <filesystem>
#include <map>

using Filters = Game;
using Painters = Game;
using TerrainType = Game;

TEST_F(Filters, EachCutWidensTheAllowanceButOnlyRowsUseIt)
{
    for (int y = 0; y < WIDTH; y++)
        std::fill_n(mapheight[y] + 3, WIDTH - 3, 500);
    setmaxdiff(mapheight, 100);
    // The first cut allows a step of 100 and each further one 30 more: 100, then 130 to 230, then
    // 160 to 390. The next allowance of 190 would reach 580, so 500 stands.
    EXPECT_EQ(ints(mapheight[2] + 2, mapheight[2] + 7), (ints{0, 100, 230, 390, 500}));

    reset(mapheight);
    std::fill_n(mapheight[0], 3 * WIDTH, 450);
    setmaxdiff(mapheight, 100);
    ints column;
    for (int y = 2; y < 7; y++)
        column.push_back(mapheight[y][9]);
    // Down a column the raised cells keep a plain step of 100, and the last drop, from 150 to 0,
    // is left as it is.
    EXPECT_EQ(column, (ints{450, 350, 250, 150, 0}));
}

TEST_F(Filters, SmoothingIgnoresTheCellItself)
{
    mapheight[9][9] = 800;
    smooth(mapheight, maptemp);
    // The eight neighbours of the peak each get 800 / 8 = 100, while the peak, whose own
    // neighbours are all 0, drops to 0.
    EXPECT_EQ(ints(maptemp[9] + 7, maptemp[9] + 11), (ints{0, 100, 0, 100}));
    EXPECT_EQ(maptemp[8][10], 100u);
}

TEST_F(Filters, MarshSmoothingFillsHolesAndDropsSpecks)
{
    // After the call curves holds the result of the first pass and colormap1 that of the second.
    // The cell at (105, 99) touches the marsh with three neighbours in row 100, so it is still 0
    // in curves and has become marsh in colormap1.
    paintground(100, 100, 110, 110, GROUND_MARSH);
    colormap1[cellindex(105, 105)] = 54;
    colormap1[cellindex(50, 50)] = GROUND_MARSH;
    colormap1[cellindex(60, 60)] = 54;
    smoothsank(colormap1, curves);
    EXPECT_EQ((ints{colormap1[cellindex(105, 105)], colormap1[cellindex(50, 50)],
                    colormap1[cellindex(60, 60)]}),
              (ints{64, 0, 54}));
    EXPECT_EQ((ints{curves[cellindex(105, 99)], colormap1[cellindex(105, 99)]}), (ints{0, 64}))
        << "three neighbours are enough only in the second pass";
}

TEST_F(Filters, ARiverFillsItsPitsAndEndsAtTheBorder)
{
    int x = 5, y = 5;
    min9(mapheight, x, y);
    // On level ground all nine cells tie, and the first one scanned, the upper left, wins.
    EXPECT_EQ((ints{x, y}), (ints{4, 4}));
    // A river that starts on the border has already arrived, so it paints nothing.
    makeriver(mapheight, colormap1, 0, 9, 0);
    EXPECT_EQ(countpixels(realcolormap, GROUND_MARSH), 0);

    // A gully along row 9 that falls to the west, with a pit in column 5.
    std::fill_n(mapheight[0], WIDTH * WIDTH, 100000);
    for (x = 0; x <= 10; x++)
        mapheight[9][x] = 1000 + 10 * x;
    // Column 5 would be 1050 on the even slope. At 1028 it lies below column 4, at 1040, so the
    // river has to raise it to that level before it can run on west through all 11 cells.
    mapheight[9][5] = 1028;
    makeriver(mapheight, colormap1, 10, 9, 0);
    EXPECT_EQ(countpixels(realcolormap, GROUND_MARSH), 11);
    EXPECT_EQ((std::vector{mapheight[9][0], mapheight[9][5]}), (std::vector{1000u, 1040u}));

    mapheight[200][200] = 0;
    makeriver(mapheight, colormap1, 200, 200, 0);
    // The walls stand at 100000, far above what the filling reaches: it stops after 501 rises of
    // 5, at 2505.
    EXPECT_EQ(mapheight[200][200], 501u * 5) << "a pit too deep is given up";
}

TEST_F(Filters, SteepGroundIsTheHigherCellOfAStepAboveAThousand)
{
    const struct {
        decltype(&makecolormap1) mark;
        ints steep; // left of, above, right of and below a hole
    } cases[] = {{makecolormap1, {2, 2, 2, 2}},
                 {makecolormap2, {0, 0, 0, 2}},
                 {makecolormap3, {2, 0, 0, 0}},
                 {makecolormap4, {0, 2, 0, 0}}};
    std::fill_n(mapheight[0], WIDTH * WIDTH, 1001);
    mapheight[9][9] = 0;
    // This hole is exactly 1000 deep and must leave no mark, whereas the one at (9, 9) is 1001
    // deep. The count over the whole map checks that nothing is marked beyond the cells listed.
    mapheight[20][20] = 1;
    for (const auto &c : cases) {
        reset(colormap1);
        c.mark(colormap1, mapheight);
        const unsigned char *hole = colormap1 + cellindex(9, 9);
        EXPECT_EQ((ints{hole[-1], hole[-WIDTH], hole[1], hole[WIDTH]}), c.steep);
        EXPECT_EQ(countpixels(realcolormap, 2), std::count(c.steep.begin(), c.steep.end(), 2));
    }
}

TEST_F(Filters, PatternsMarkHowFarOneGridLiesAboveAnother)
{
    const ints rises = {-1, 0, 3, 4, 10, 11};
    std::copy(rises.begin(), rises.end(), mapheight[9] + 1);
    paintground(0, 0, 511, 511, 54);
    clear_to_color(colormapbmp, 99);
    setpatternmap(colormap1, curves, mapheight, maptemp);
    // Rises of 4 and 10 give 1, and 11 gives 0. Below 4 the position matters as well: columns 0
    // and 2 both have a rise of 0, yet one shows 99 and the other 54.
    EXPECT_EQ(ints(curves + cellindex(0, 9), curves + cellindex(7, 9)),
              (ints{99, 99, 54, 99, 1, 1, 0}));

    Pattern *p = patternmem(256);
    setpattern(p);
    EXPECT_EQ((ints{p[1].X, p[1].Y, p[1].col[2], p[255].X, p[255].col[0]}),
              (ints{3, 4, 35, 1, 255}));
}

static void uniformsurface(int t)
{
    clear_bitmap(screen);
    newsurface();
    std::fill_n(surface, EW * NS, terrainpoint_t{0, static_cast<unsigned char>(t)});
    // The height limits have to match the level surface, and both generators are seeded anew so
    // that every call starts the same draws.
    hmin = hmax = 0;
    setmaprnd(1);
    setran(1);
}

TEST_F(Painters, DoNothingBeforeTheFirstGeneration)
{
    // Without a surface the painters must return before they touch it, and the helpers must answer
    // 0.
    surface = nullptr;
    vegetate(3, 3);
    path(1);
    EXPECT_EQ(countpixels(screen, 0), 640 * 480);
    EXPECT_EQ(grad(9, 9) + get_terrain(9, 9, 1), 0);
}

TEST_F(Painters, TheirHelpersMeasureTheRelief)
{
    uniformsurface(0);
    coarsecell(11, 11).z = 10;
    coarsecell(10, 11).z = -4;
    // Around (43, 43) the heights span from -4 to 10, a relief of 14, while (36, 36) touches
    // neither changed cell.
    EXPECT_EQ((ints{grad(43, 43), grad(36, 36), get_terrain(44, 44, 40)}), (ints{14, 0, 58}));
    // There is no zero result: sign(0) counts as positive.
    EXPECT_EQ((ints{sign(-1), sign(0)}), (ints{-1, 1}));
    setran(1000);
    // Each draw works on the state the last one left: 1000 ^ 41 = 961, then 961 ^ 521 = 456. Both
    // lie below the range of 10000, so the state itself is returned.
    EXPECT_EQ((ints{ran(10000), ran(10000)}), (ints{1000 ^ 41, 961 ^ 521}));
}

TEST_F(Painters, VegetationFollowsTheClassOfTheGround)
{
    const struct {
        int t;
        bool base, bush, clearing;
    } cases[] = {{0, false, false, false},
                 {5, true, true, false},
                 {11, false, true, true},
                 {12, true, true, true},
                 {15, false, false, false}};
    // Each class gets a fresh surface with the same seeds, so only the class can change which
    // colours appear. The checks ask whether a colour occurs at all, since how often depends on
    // the draws.
    for (const auto &c : cases) {
        uniformsurface(c.t);
        vegetate(3, 3);
        EXPECT_EQ(countpixels(screen, 12) > 0, c.base) << c.t;
        EXPECT_EQ(countpixels(screen, 13) > 0, c.bush) << c.t;
        EXPECT_EQ(countpixels(screen, 9) + countpixels(screen, 10) > 0, c.clearing) << c.t;
    }
}

TEST_F(Painters, APathCrossesLevelGroundButNotAThicket)
{
    uniformsurface(0);
    path(1);
    EXPECT_GT(countpixels(screen, 8), 400);
    EXPECT_LT(countpixels(screen, 8), 500);

    uniformsurface(0);
    // The cost of a step is read from the colours already on the screen, so what was painted
    // before steers the path. Here at most the first point can be set.
    clear_to_color(screen, 19); // dearer than any step may be
    path(1);
    EXPECT_LE(countpixels(screen, 8), 1);
}

using entries = std::map<std::string, int>;

// The entries that loading this type sets.
static entries loadtype(const char *name)
{
    // An unlikely marker tells the entries the file sets from those it leaves alone. A file that
    // set this very number would look as if it had set nothing.
    constexpr int unset = 987654;
    std::fill_n(parameter, parameters, unset);
    EXPECT_EQ(load_terraintype(name, nullptr), 1) << name;
    entries changed;
    for (int i = 0; i < parameters; i++)
        if (parameter[i] != unset)
            changed[parametername[i]] = parameter[i];
    return changed;
}

TEST_F(TerrainType, KeysCountAsWholeWordsAtTheirFirstOccurrence)
{
    // On one line only a key's first occurrence counts, even inside a longer word: jk is met
    // within jkh, so jk=2 is lost. The bare ako on the first line does not stop ako=5 on the next.
    // In the last case 193 spaces and "har=" leave room for one digit, so a line counts up to 198
    // characters; the rest of it is dropped and reading goes on with the next line.
    const std::pair<std::string, entries> cases[] = {
        {"har=70!ph = 20\nmm = -5", {{"har", 70}, {"ph", 20}, {"mm", -5}}},
        {"xhar=70\nhar_x=70\njkh=1 jk=2", {{"jkh", 1}}},
        {"ako, tas = +3 tas=4\nako=5", {{"ako", 5}, {"tas", 3}}},
        {"har!=7\nph=x\nmm=99999999999", {}},
        {"har=1\xFFph=2", {{"har", 1}}},
        {std::string(193, ' ') + "har=123456 ph=1\nmm=2", {{"har", 1}, {"mm", 2}}}};
    for (const auto &[text, expected] : cases) {
        writefile("a4.tt", text);
        EXPECT_EQ(loadtype("a4"), expected) << text;
    }
}

TEST_F(TerrainType, TheFileIsSoughtHereAndThenInItsFolder)
{
    EXPECT_EQ(load_terraintype("a4.tt", nullptr), 0);
    std::filesystem::create_directory("tt");
    writefile("tt/a4.tt", "v=1");
    // The name is cut at its first dot before .tt is added, so a4.x.y finds a4.tt in the folder.
    // Once a file of that name lies here as well, it wins.
    EXPECT_EQ(loadtype("a4.x.y"), (entries{{"v", 1}}));
    writefile("a4.tt", "v=2");
    EXPECT_EQ(loadtype("a4.tt"), (entries{{"v", 2}}));

    // This file exists, so the 0 comes from the length of its name, 14 characters before the dot.
    // The other name is short before the dot but has 17 characters in all, and is refused too.
    writefile("fourteen_chars.tt", "v=3");
    EXPECT_EQ(load_terraintype("fourteen_chars", nullptr), 0);
    EXPECT_EQ(load_terraintype("a4.seventeen_char", nullptr), 0);
}
