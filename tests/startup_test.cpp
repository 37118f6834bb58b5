// The random generator, the rounding, the shared tables and the files read at start-up.
#include "common/base.h"
#include "game/faktload.h"
#include "game/files.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "setup/vidpick.h"
#include "terrain/coarse.h"
#include "terrain/nyolfunc.h"
#include "tests/fixture.h"

#include <ctime>

using Startup = Game;

static ints draws(int (*dice)(int), int n, int count)
{
    // The draws are made one at a time in index order, so the result is the generator's own
    // sequence.
    ints values(count);
    for (int &value : values)
        value = dice(n);
    return values;
}

static const ints unseeded = draws(rnd, 1000, 6); // drawn before any test can seed them

TEST(Dice, GiveTheirKnownSequences)
{
    EXPECT_EQ(unseeded, (ints{105, 528, 19, 596, 616, 320}));
    setrnd(1);
    EXPECT_EQ(draws(rnd, 1000, 6), (ints{385, 123, 932, 472, 200, 684}));
    setrnd(41);
    EXPECT_EQ(draws(nrnd, 5, 8), (ints{-2, -4, 3, -4, 1, -1, 0, -1}));
}

TEST(Dice, AdvanceOnARangeOfZeroAndNotOnAnotherFilesDraws)
{
    setrnd(1);
    // A draw with range 0 returns 0 but still uses up a number. After these two, rnd(1000) gives
    // 932, the third value of the sequence for seed 1; the other two generators keep their own
    // state.
    EXPECT_EQ(rnd(0), 0);
    EXPECT_EQ(nrnd(0), 0);
    gamernd(9);
    setmaprnd(7);
    EXPECT_EQ(rnd(1000), 932);
}

TEST(Dice, WrapAsUnsignedNumbers)
{
    // The difference is -21958, which wraps to 4294945338 and leaves 338 modulo 1000. Signed
    // arithmetic would give -958.
    setrnd(191 * 1000); // 42 - 22000 lies below zero
    EXPECT_EQ(rnd(1000), 338);
    EXPECT_EQ(_ran2_, 4294945338u);
    EXPECT_EQ(_ran3_, 1073736375u);
}

TEST(Rounding, AddsAHalfAndCutsTowardZero)
{
    // The rule is value + 0.5 with the fraction cut off, so -1.7 becomes -1.2 and then -1. The
    // case 0.49999997f needs the sum in double precision: in float it would round up to 1.
    const std::pair<float, int> cases[] = {{2.5f, 3},  {0.49f, 0},  {0.49999997f, 0}, {-0.7f, 0},
                                           {-1.2f, 0}, {-1.7f, -1}, {-2.5f, -2}};
    for (const auto &[value, rounded] : cases) {
        EXPECT_EQ(rund(value), rounded) << value;
        EXPECT_EQ(longrund(value), rounded) << value;
    }
}

TEST_F(Startup, FillsTheAngleTables)
{
    // The tables use the same rounding, which makes them lopsided: -1024 + 0.5 is cut to -1023, so
    // -1024 never occurs. Each extreme covers its peak and six angles on either side, hence the
    // count of 13.
    const int cases[][3] = {{0, 0, 1024},    {1, 5, 1024},    {160, 724, 724}, {320, 1024, 0},
                            {640, 0, -1023}, {960, -1023, 0}, {1279, -4, 1024}};
    for (const auto &[angle, sine, cosine] : cases) {
        EXPECT_EQ(sin1024x1280[angle], sine) << angle;
        EXPECT_EQ(cos1024x1280[angle], cosine) << angle;
    }
    for (const int *table : {sin1024x1280, cos1024x1280}) {
        EXPECT_EQ(std::count(table, table + TURN, 1024), 13);
        EXPECT_EQ(std::count(table, table + TURN, -1023), 13);
        EXPECT_EQ(std::count(table, table + TURN, -1024), 0);
    }
}

TEST_F(Startup, GridsAreSingleBlocksThatResetAndCopyToTheLastCell)
{
    EXPECT_EQ(mapheight[511], mapheight[0] + 511 * WIDTH);
    mapheight[511][511] = 7;
    copymapheight(mapheight, maptemp);
    reset(mapheight);
    EXPECT_EQ(maptemp[511][511], 7u);
    EXPECT_EQ(mapheight[511][511], 0u);

    unsigned char **rows = initcurves();
    // Indexing past the first row on purpose reaches the last cell only if the rows lie in one
    // block.
    rows[0][WIDTH * WIDTH - 1] = 9;
    reset(rows);
    EXPECT_EQ(rows[511][511], 0);

    // Map column 419 less the offset 100 is 319, which the copy places at 320 + 319 = 639 in the
    // right half. The clearing then wipes only the left half.
    curves[cellindex(419, 479)] = screen2[479][319] = 5;
    copycolormaptoscreen2(curves, screen2, 100);
    clearscreen2(screen2);
    EXPECT_EQ(screen2[479][319], 0);
    EXPECT_EQ(screen2[479][639], 5);
}

TEST_F(Startup, NeedsADriverId)
{
    EXPECT_ENDS(loadgfxmode(), 255, "run vidpick.exe");
    EXPECT_ENDS(vidpick::loadgfxmode(), 255, "kör vidpick.exe");
    // Three ways to hold no usable id: the refused value 1000, fewer bytes than an int, and
    // nothing at all. Further down, 17 is taken although a 1000 follows it, so only the first int
    // counts.
    for (const std::string &content : {raw({1000}), std::string(3, 0), std::string()}) {
        writefile("gfx.cfg", content);
        EXPECT_ENDS(loadgfxmode(), 255, "run vidpick.exe") << content.size() << " bytes";
    }
    writefile("gfx.cfg", raw({17, 1000}));
    EXPECT_EQ(loadgfxmode(), 17);
}

TEST_F(Startup, TheDefaultSettingsGetTheirSeedFromTheClock)
{
    int settings[SETTINGS], seed = 0;
    writefile("default.map", raw(ints(14, -1)));
    const std::time_t now = std::time(nullptr);
    loaddefault(settings, seed);
    const std::tm *local = std::localtime(&now);
    // The seed counts hundredths of a second within the hour. The clock was read before the call,
    // and adding 3600 before the remainder covers a change of hour: from 59:59 to 00:01 gives 1 -
    // 3599 + 3600 = 2.
    const int late = (seed / 100 - local->tm_min * 60 - local->tm_sec + 3600) % 3600;
    EXPECT_LE(late, 5) << "seconds";
    EXPECT_GE(seed, 0);
}

TEST_F(Startup, TextTablesAreReadAsFarAsTheyHoldNumbers)
{
    // Reading stops at the first word that is not a number, so the 7 is never reached and later
    // entries keep their 9. Densities are cut to a byte: 300 - 256 = 44, and -1 becomes 255.
    writefile("faktor.txt", "0.5\t100\r\n oops 7");
    writefile("intens.txt", "300 -1");
    std::vector<float> penalties(300, 9);
    bytes densities(256, 9);
    loadfaktor(penalties.data());
    loadintensity(densities.data());
    EXPECT_EQ(std::vector(&penalties[0], &penalties[4]), (std::vector<float>{0.5, 100, 9, 9}));
    EXPECT_EQ(bytes(&densities[0], &densities[3]), (bytes{44, 255, 9}));

    std::string toomany;
    // The file holds more numbers than the table takes. The vector has 300 places, so a write past
    // entry 269 would show up in the 9 that follows. The missing density file leaves the old
    // values standing.
    for (int i = 0; i < 400; i++)
        toomany += "1 ";
    writefile("faktor.txt", toomany);
    std::remove("intens.txt");
    loadfaktor(penalties.data());
    loadintensity(densities.data());
    EXPECT_EQ(penalties[269], 1);
    EXPECT_EQ(penalties[270], 9);
    EXPECT_EQ(densities[0], 44);
}
