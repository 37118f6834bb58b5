// The replay with its splits, places and totals, and the stored fastest routes.
#include "game/cfil.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/results.h"
#include "tests/fixture.h"

#include <cmath>

using route = std::vector<savedot>;

// A leg in the file is its cells as x, y pairs of 16-bit words, the mark 10000, and the cost as a
// float. An empty leg is thus 6 bytes.
static std::string leg(const std::vector<std::uint16_t> &cells, float cost)
{
    return raw(cells) + raw<std::uint16_t>({10000}) + raw<float>({cost});
}

class Results : public Game
{
  protected:
    void SetUp() override
    {
        Game::SetUp();
        // A course of three points has two legs, so the file needs two entries; the second is
        // empty.
        writefile("snabb11.vvl", leg({10, 20, 11, 21}, 100) + leg({}, 0));
    }
};

// A route along row y that punches at these ticks.
static route punching(int y, const std::vector<unsigned int> &ticks)
{
    // A punch is two dots: one with time 0 as a mark, then one with the time in quarters of a tick
    // count. Tick 280 gives a sample at 280, the mark, and 280 / 4 = 70.
    route dots = {{100, y, 1}};
    for (const unsigned int tick : ticks)
        dots.insert(dots.end(), {{102, y, tick}, {104, y, 0}, {104, y, tick / 4}});
    return dots;
}

// Replays a course of three points. The routes come in running order.
static void replay(std::vector<route> routes)
{
    // The last runner goes first in the call and the earlier ones follow. Runners who are missing
    // become empty routes through the resize.
    route last = routes.back();
    routes.pop_back();
    routes.resize(2);
    showway2(curves, screen2[0], last.data(), last.size(), routes[0].data(), routes[0].size(),
             routes[1].data(), routes[1].size(), 3);
}

// A row of the table: the places, and the three runners' columns.
static std::string row(int y)
{
    return readtext(screen, 485, y, 3) + '|' + readtext(screen, 512, y, 5) + '|' +
           readtext(screen, 556, y, 5) + '|' + readtext(screen, 600, y, 5);
}

TEST(TimeText, HasNoLeadingZeros)
{
    // The quotient is whole seconds: 455 / 7 = 65 is 1.05, and 595 / 100 is cut to 5. The longest
    // text, 100.00, fills the seven characters with its terminator.
    const std::tuple<int, int, const char *> cases[] = {{0, 7, "0.00"},      {455, 7, "1.05"},
                                                        {599, 1, "9.59"},    {600, 1, "10.00"},
                                                        {6000, 1, "100.00"}, {595, 100, "0.05"}};
    for (const auto &[tal, divfakt, expected] : cases) {
        char text[7];
        taltotid(text, tal, divfakt);
        EXPECT_STREQ(text, expected);
    }
}

// One second of the table is 28 ticks.
TEST_F(Results, PlacesFollowTheOrderOfArrivalAndTiesTheRunningOrder)
{
    // Runner 1 punches after 280 / 28 = 10 and 1960 / 28 = 70 seconds, so his second split is 1.00
    // and his total 1.10. Runner 3 lacks the second punch, hence the blank split and the dashes.
    replay({punching(10, {280, 1960}), punching(20, {280, 560}), punching(30, {140})});
    EXPECT_EQ(row(50), "   |1    |2    |3    ");
    EXPECT_EQ(row(65), "312|0.10 |0.10 |0.05 ");
    EXPECT_EQ(row(80), "21 |1.00 |0.10 |     ");
    EXPECT_EQ(readtext(screen, 512, 105, 5), "Total");
    EXPECT_EQ(row(125), "   |1.10 |0.20 |---- ");
    EXPECT_EQ(
        (ints{getpixel(screen, 101, 11), getpixel(screen, 104, 20), getpixel(screen, 103, 31)}),
        (ints{229, 182, 71}));
}

TEST_F(Results, PlacesFollowThePunchesNotTheSamplesBeforeThem)
{
    const auto runner = [](unsigned int sample, unsigned int punch) {
        return route{{100, 10, sample}, {102, 10, 0}, {102, 10, punch / 4}};
    };
    // In the first case the samples 46, 50, 48 would give 132, but the punches 88, 56, 68 give
    // 231. In the second the punches are equal, so the running order decides. In the third, 2 / 4
    // is 0, so a real punch carries the same time as the mark before it.
    const std::pair<std::vector<route>, const char *> cases[] = {
        {{runner(46, 88), runner(50, 56), runner(48, 68)}, "231"},
        {{runner(60, 84), runner(50, 84), runner(46, 84)}, "123"},
        {{runner(1, 40), runner(1, 2), punching(10, {})}, "21 "}}; // a punch at time 0
    for (const auto &[routes, places] : cases) {
        clear_bitmap(bmp);
        replay(routes);
        EXPECT_EQ(readtext(screen, 485, 65, 3), places);
    }
}

TEST_F(Results, TheLongestTimesStandWholeSideBySide)
{
    // The second leg takes 5999 - 805 = 5194 seconds, or 86.34, and the total is 99.59: five
    // characters, as wide as a column is read.
    const route slow = punching(10, {805 * 28, 5999 * 28});
    replay({slow, slow, slow});
    EXPECT_EQ(row(80), "123|86.34|86.34|86.34");
    EXPECT_EQ(row(125), "   |99.59|99.59|99.59");
}

TEST_F(Results, ALoneRunnerIsFirstAndTheReplayRunsSixteenTimesAsFast)
{
    tick_counter = 0;
    replay({punching(479, {1600, 3200})});
    // The last punch is at tick 3200, and 3200 / 16 = 200.
    EXPECT_NEAR(tick_counter, 200, 2);
    EXPECT_EQ(row(50), "   |1    |     |     ");
    EXPECT_EQ(row(80), "1  |0.57 |     |     ");
    EXPECT_EQ(row(125), "   |1.54 |     |     ");
}

TEST_F(Results, SpacePausesAndEscSkipsTheRest)
{
    thenkey(KEY_SPACE, true), thenwait(1), thenkey(KEY_SPACE, false);
    for (int i = 0; i < 100; i++)
        then([] { EXPECT_EQ(row(65), "   |     |     |     "); });
    thenkey(KEY_SPACE, true), thenkey(KEY_SPACE, false);
    // Thirty ticks at sixteen times the speed replay 480, past the punch at 280 but well short of
    // the one at 1960. Esc therefore leaves one split and no total.
    thenwait(30);
    thenkey(KEY_ESC, true);
    replay({punching(10, {280, 1960})});
    EXPECT_EQ(row(65), "1  |0.10 |     |     ");
    EXPECT_EQ(row(110), "   |---- |     |     ");
    EXPECT_EQ(countpixels(screen, 154), 0);
}

TEST_F(Results, FastestRoutesAreDrawnAndTimedAsFarAsTheFileGoes)
{
    const std::string first = leg({10, 20, 11, 21}, 100), damaged = "Route file damaged";
    const struct {
        std::string second;
        int x;
        // The second leg of each case: empty, with cells off the map, with no usable cost (twice),
        // then absent, cut before its mark, and cut one byte short of a whole cost.
        std::string text;
    } cases[] = {{leg({}, 0), 520, "0.00"},
                 {leg({640, 0, 0, 480, 65535, 65535}, 1010), 520, "10.00"},
                 {leg({}, UNREACHED), 520, "----"},
                 {leg({}, NAN), 520, "----"},
                 {"", 490, damaged},
                 {raw<std::uint16_t>({5}), 490, damaged},
                 {leg({}, 1).substr(0, 5), 490, damaged}};
    for (const auto &c : cases) {
        clear_bitmap(bmp);
        writefile("snabb11.vvl", first + c.second);
        replay({punching(10, {})});
        EXPECT_EQ(readtext(screen, 520, 340, 5), "0.59 ");
        EXPECT_EQ(readtext(screen, c.x, 350, c.text.size()), c.text);
        // The two pixels are the cells of the first leg, so nothing of the second leg has been
        // drawn, not even from its points outside the map.
        EXPECT_EQ(countpixels(screen, 154), 2);
        EXPECT_EQ(getpixel(screen, 11, 21), 154);
    }
    std::remove("snabb11.vvl");
    EXPECT_ENDS(replay({punching(10, {})}), 255, "Fel readfilnamn: snabb11.vvl");
}
