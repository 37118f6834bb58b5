// The terrain generator stage by stage, and the whole of the stored maps.
#include "game/cfil.h"
#include "game/faktload.h"
#include "game/files.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "terrain/coarse.h"
#include "terrain/cover.h"
#include "terrain/mapgen.h"
#include "terrain/paths.h"
#include "tests/fixture.h"
#include "tools/toolkit.h"

class Generator : public Game
{
  protected:
    void SetUp() override
    {
        Game::SetUp();
        newsurface();
        setmaprnd(1);
    }
};

template <class Height> static void shape(Height height)
{
    for (int x = 0; x < EW; x++)
        for (int y = 0; y < NS; y++)
            coarsecell(x, y).z = height(x, y);
}

// How many draws have been taken since the seed 1. Uses the stream up.
static int drawstaken()
{
    constexpr int range = 1000000007;
    const int next = maprnd(range);
    setmaprnd(1);
    int count = 0;
    while (maprnd(range) != next)
        count++;
    return count;
}

static std::vector<unsigned int> fingerprints()
{
    return {fingerprint(mapheight[0], WIDTH * WIDTH * sizeof(int)),
            fingerprint(colormap1, WIDTH * WIDTH), fingerprint(treemap, WIDTH * WIDTH),
            fingerprint(curves, WIDTH * WIDTH)};
}

// The stored courses lie on these very maps: whoever changes a figure here must set them anew.
TEST_F(Generator, TheStoredMapsNeverChangeWhateverWasMadeBefore)
{
    const std::vector<unsigned int> maps[] = {{1740708947, 1522433772, 1371523777, 4203804164},
                                              {3327072003, 3305793437, 2089682173, 1004410787},
                                              {3064075776, 2666698220, 3599679881, 3673224393}};
    for (const int n : {1, 2, 3, 1}) {
        makestoredmap(n);
        EXPECT_EQ(fingerprints(), maps[n - 1]) << "map " << n;
    }
}

TEST_F(Generator, SettingsAreScaledIntoArguments)
{
    int settings[SETTINGS] = {5, 2, 3, 7, 4, 10, 6, 7, 99, 99, 8};
    const mapargs a = scalesettings(settings);
    EXPECT_EQ((ints{a.skur, a.kupering, a.kupering_detalj, a.smoothing, a.sank, a.greenness,
                    a.greensize, a.stones}),
              (ints{2, 90, 26, 1, 64, 48, 12, 64}));
    for (const auto &[k5, paths] : {std::pair{0, 0}, {7, 4}, {10, 6}, {20, 13}, {-10, -6}}) {
        settings[5] = k5;
        EXPECT_EQ(scalesettings(settings).stigar, paths) << k5;
    }
    settings[3] = 512;
    EXPECT_EQ(scalesettings(settings).smoothing, -128);
}

TEST_F(Generator, SettingsThatWouldDivideByZeroAreRefusedAndOddOnesSurvived)
{
    writefile("karta1.map", raw({0, 0, -10}));
    EXPECT_ENDS(makestoredmap(1), 255,
                "Damaged map settings (a value lies outside 0 to 1023): karta1.map");

    writefile("karta1.map", raw(ints(14, 0)));
    makestoredmap(1);
    EXPECT_EQ(antalpath, 0);
    EXPECT_EQ(countpixels(realcolormap, GROUND_MARSH), 0);

    writefile("karta1.map", raw({1023, 0, 1023, 600, 1, 190, 1, 1023, 0, 0, -1}));
    faktarray[FAKT_CONTOUR] = -5;
    makestoredmap(1);
    EXPECT_LT(antalpath, 0) << "132 paths do not fit the count, and none is laid";
    EXPECT_EQ(countpixels(realcolormap, GROUND_PATH), 0);
}

TEST_F(Generator, RandomSettingsReplaceTheGivenOnes)
{
    mapgen("", 5, pm, 1, 1, 1, 1, 1, 0, 1, 3, 3, 1);
    const auto first = fingerprints();
    EXPECT_GT(antalpath, 0);
    mapgen("", 5, pm, 9, 9, 9, 9, 9, 9, 1, 3, 3, 1);
    EXPECT_EQ(fingerprints(), first);
}

TEST_F(Generator, TheReliefIsDerivedFromTheAmplitude)
{
    const reliefparams p = deriverelief(3, 6, 410, 60, 1); // amplitude 505
    EXPECT_EQ(drawstaken(), 11);
    EXPECT_EQ((ints{p.rna1, p.har, p.ako, p.lisko, p.mero, p.ph, p.pmk, p.jkh, p.jk, hmax}),
              (ints{4, 3, 70, 17, 35, 252, 20, 65, 721, 1515}));
    EXPECT_EQ(std::max(p.hpit_il, p.hpit_pe), 150);
    EXPECT_EQ(std::min(p.hpit_il, p.hpit_pe), 45);

    const reliefparams bare = deriverelief(0, 0, 410, 60, 0);
    setmaprnd(1);
    harjanteet(bare);
    lisahuiput(bare);
    jaakausi(bare);
    EXPECT_EQ(drawstaken(), 0);
}

TEST_F(Generator, TheSlopeLimiterSpreadsAPointIntoAHill)
{
    hmax = 300;
    set(60, 60, 250);
    levita(10, 20, 60, 10, 20, 60, 0);
    EXPECT_EQ(drawstaken(), 9 * (126 * 126 + 124 * 124));
    EXPECT_EQ((ints{Z(60, 60), Z(60, 61), Z(60, 62), Z(60, 66), Z(60, 67), Z(61, 61), Z(58, 60)}),
              (ints{250, 190, 170, 90, 80, 170, 170}));
    EXPECT_EQ(T(60, 60), RIDGE_FLAG);
    EXPECT_EQ(T(5, 5), 0);

    set(0, 0, -9000);
    EXPECT_EQ(Z(0, 0), -8192);
}

TEST_F(Generator, SmallKnollsRaiseNothingOrOneCell)
{
    reliefparams p = {};
    p.jk = 1;
    p.jkk = 4;
    for (const int size : {3, 4}) {
        newsurface();
        setmaprnd(1); // the first draw is 385, so a range of 2 adds 1
        p.jkh = size - 2;
        jaakausi(p);
        EXPECT_EQ(drawstaken(), 4);
        int raised = 0;
        for (int i = 0; i < EW * NS; i++)
            raised += surface[i].z;
        EXPECT_EQ(raised, size - 3);
    }
}

TEST_F(Generator, SmoothingWorksInPlace)
{
    set(60, 60, 1600);
    tasaus(10);
    EXPECT_EQ((ints{Z(59, 60), Z(59, 61), Z(60, 59), Z(60, 60)}), (ints{400, 100, 400, 200}));
}

TEST_F(Generator, FineHeightsFollowAPlaneAndSoftenAPeak)
{
    shape([](int x, int y) { return 5 + 3 * x - 7 * y; });
    for (int x = 200; x < 204; x++)
        for (int y = 40; y < 44; y++)
            EXPECT_EQ(ht(x, y), 40 + 6 * x - 14 * y) << x << ", " << y;

    shape([](int x, int y) { return x == 10 && y == 10 ? 100 : 0; });
    EXPECT_EQ((ints{ht(40, 40), ht(44, 40), ht(40, 41), ht(41, 44), ht(41, 41)}),
              (ints{600, 50, 480, 60, 450}));
    shape([](int, int) { return 9; });
    EXPECT_EQ(ht(511, 508), 72) << "the last cells repeat";
}

TEST_F(Generator, HollowsAreWetCrestsDryAndTheFlagSurvives)
{
    for (const auto &[mm, base] : {std::pair{0, 2}, {15, 2}, {80, 2}, {81, 3}, {50000, 13}})
        EXPECT_EQ(classbase(mm), base) << mm;

    coarsecell(10, 10) = {-2, RIDGE_FLAG};
    coarsecell(20, 20).z = -1;
    coarsecell(30, 30).z = 2;
    classifycells(2);
    EXPECT_EQ((ints{T(10, 10), T(20, 20), T(30, 30), T(0, 0)}), (ints{6 + 8, 2, 0, 0}));

    newsurface();
    coarsecell(10, 10).t = 7 + RIDGE_FLAG;
    smoothclasses();
    EXPECT_EQ((ints{T(10, 10), T(9, 9), T(11, 11)}), (ints{3 + 8, 0, 0}));
}

TEST_F(Generator, ADropCrossesAPlateauDiagonallyAndItsTrailBecomesMarsh)
{
    const int x = maprnd(512), y = maprnd(512);
    setmaprnd(1);
    shape([](int, int) { return 5; });
    paintground(0, 0, 511, 511, GROUND_LIGHTGREEN);
    ASSERT_EQ(rain(1), 1);
    convertterrain();

    for (int i = 0; x + i <= 478 && y + i <= 478; i++)
        ASSERT_EQ(colormap1[cellindex(y + i, x + i)], GROUND_MARSH) << "x is the row; step " << i;
    EXPECT_EQ(countpixels(realcolormap, GROUND_MARSH), 479 - std::max(x, y));
    EXPECT_EQ(
        (std::vector{mapheight[0][1], mapheight[1][1], mapheight[478][478], mapheight[1][479]}),
        (std::vector{0u, 80u, 80u, 0u}));
}

TEST_F(Generator, PathsRunBetweenDistantPointsAndLeaveTheirTrace)
{
    veltpath(mapheight[0], colormap1, 1, pm);
    const std::string trace = readfile("ut.fil");
    ASSERT_EQ(trace.size(), 8u);
    const auto *ends = reinterpret_cast<const std::int16_t *>(trace.data());
    EXPECT_GT(std::abs(ends[0] - ends[2]) + std::abs(ends[1] - ends[3]), 150);
    const unsigned int *record = pathrecord(0);
    EXPECT_EQ(ints(record + 1, record + 3), ints(ends + 2, ends + 4));
    EXPECT_EQ(countpixels(realcolormap, GROUND_PATH), int(record[0]));

    reset(colormap1);
    faktarray[0] = 100;
    veltpath(mapheight[0], colormap1, 1, pm);
    EXPECT_EQ(record[0], 0u) << "without a route the earlier path must not be drawn again";
}
