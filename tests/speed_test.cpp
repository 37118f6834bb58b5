/*
 * Checks the running speed, the slope penalty and the steering along paths against worked values
 * on small hand-made maps. The fixture's helpers turn a cell and a heading into the fine positions
 * and sine values that the game functions take. Both the speed rule and the steering change one
 * shared counter, pathfollow, so the order of calls within a test is part of what it checks.
 */
#include "game/faktload.h"
#include "game/minne.h"
#include "game/speed.h"
#include "tests/fixture.h"

constexpr int EAST = 0, SOUTH = 320, WEST = 640, NORTH = 960;

// The fine position of the middle of a cell.
static float middle(int cell)
{
    // A cell is 16 units wide and a unit has 256 fine steps: cell 100 gives (1600 + 8) * 256 =
    // 411648. Even cell 511 stays exact in a float.
    return (cell * 16 + 8) * 256;
}

class Speed : public Game
{
  protected:
    int pathfollow = 0;

    void SetUp() override
    {
        Game::SetUp();
        // With every ground penalty at zero, level ground gives exactly 1, so each test sees only
        // the penalties it sets itself.
        std::fill_n(faktarray, 256, 0);
        faktarray[FAKT_SLOPE] = 2;
    }

    float factor(int x, int y, int heading)
    {
        return runningfactortest(mapheight[0], colormap1, middle(x), middle(y),
                                 sin1024x1280[heading], cos1024x1280[heading], pathfollow);
    }

    int follow(int x, int y, int heading)
    {
        return follow_the_path(colormap1, middle(x), middle(y), heading, pathfollow);
    }
};

TEST(Slope, PenaltyChangesBandAtTwentyAndForty)
{
    const std::pair<int, double> cases[] = {
        {0, 0},        {10, 0.1625}, {19, 0.313},    {20, 0.362},    {39, 0.7244},
        {40, 0.82},    {200, 4.9},   {-10, -0.0025}, {-19, -0.0005}, {-20, -0.0026},
        {-39, 0.0135}, {-40, 0.072}, {-200, 1.16}};
    for (const auto &[rise, penalty] : cases)
        EXPECT_NEAR(heightfakt(rise), penalty, 0.0001) << rise;
}

TEST_F(Speed, ComesFromTheGroundUnderfootAndTheSlopeTwoCellsAhead)
{
    EXPECT_EQ(factor(100, 100, EAST), 1);
    faktarray[GROUND_MARSH] = 0.5;
    colormap1[cellindex(100, 100)] = GROUND_MARSH;
    // Cell 102 lies two cells east of 100. Going east it is a rise of 40 and costs 2 * 0.82; seen
    // from 102 going west, the same step is a fall of 40 and costs 2 * 0.072.
    mapheight[100][102] = 40;
    EXPECT_FLOAT_EQ(factor(100, 100, SOUTH), 1 / 1.5f);
    EXPECT_FLOAT_EQ(factor(100, 100, EAST), 1 / (0.5f + 2 * 0.82f + 1));
    EXPECT_FLOAT_EQ(factor(102, 100, WEST), 1 / (2 * 0.072f + 1));
}

TEST_F(Speed, IsZeroOnlyWhenTheCellAheadIsImpassable)
{
    colormap1[cellindex(100, 98)] = 7;
    // The ground ahead does not slow the runner below 100, and at 100 it stops him. Standing on
    // that ground merely adds its penalty, hence 1 / (100 + 1).
    faktarray[7] = 99.9f;
    EXPECT_EQ(factor(100, 100, NORTH), 1);
    faktarray[7] = 100;
    EXPECT_EQ(factor(100, 100, NORTH), 0);
    EXPECT_FLOAT_EQ(factor(100, 98, NORTH), 1 / 101.0f);
}

TEST_F(Speed, FollowingStartsAfterSixFramesOnAPathAndKeepsItsPenalty)
{
    faktarray[GROUND_ROAD] = -0.5;
    colormap1[cellindex(100, 100)] = GROUND_ROAD;
    factor(50, 50, EAST);
    EXPECT_EQ(pathfollow, 4);
    // One call off the path has set the counter to 4, so six calls on the road bring it to its
    // ceiling of 10. Only there does the road's -0.5 still count beside the road: 1 / (1 - 0.5) =
    // 2. At 9 it does not, and the counter falls back to 4.
    for (const int expected : {5, 6, 7, 8, 9, 10, 10}) {
        factor(100, 100, EAST);
        EXPECT_EQ(pathfollow, expected);
    }
    EXPECT_EQ(factor(50, 50, EAST), 2) << "beside the road, but following it";
    pathfollow = 9;
    EXPECT_EQ(factor(50, 50, EAST), 1);
    EXPECT_EQ(pathfollow, 4);
}

TEST_F(Speed, FollowingTakesTheNearestHeadingAndTheRightOfTwo)
{
    pathfollow = 10;
    paintground(90, 100, 100, 100, GROUND_PATH);
    EXPECT_EQ(follow(100, 100, EAST), EAST) << "the path lies behind";
    EXPECT_EQ(pathfollow, 9);

    colormap1[cellindex(106, 99)] = GROUND_ROAD;
    // Twenty headings left of 0 wrap to 1260. Over 96 units, 20 headings swing about 9.4 units
    // sideways, just more than the 8 from a cell's middle to its edge, so the neighbouring row is
    // reached.
    EXPECT_EQ(follow(100, 100, EAST), 1260);
    colormap1[cellindex(106, 101)] = GROUND_PATH;
    EXPECT_EQ(follow(100, 100, EAST), 20);
    colormap1[cellindex(106, 100)] = GROUND_PATH;
    EXPECT_EQ(follow(100, 100, EAST), EAST);
    EXPECT_EQ(pathfollow, 9);
}

TEST_F(Speed, LookingBeyondTheGridSeesTheEdgeCell)
{
    // Two cells beyond column 511 would be 513, so the look ahead falls back on the runner's own
    // edge cell, which is the one painted here.
    const int edges[][3] = {{511, 200, EAST}, {200, 511, SOUTH}, {0, 300, WEST}, {300, 0, NORTH}};
    faktarray[GROUND_PATH] = 100;
    for (const auto &[x, y, heading] : edges) {
        colormap1[cellindex(x, y)] = GROUND_PATH;
        EXPECT_EQ(factor(x, y, heading), 0) << heading;
        pathfollow = 10;
        EXPECT_EQ(follow(x, y, heading), heading);
        EXPECT_EQ(pathfollow, 10) << heading;
    }
}

TEST_F(Speed, TheSimpleRuleHasThreeSpeeds)
{
    const struct {
        int rise, ground;
        float speed;
    } cases[] = {{5, 0, 1}, {6, 0, 0.6f}, {-5, 0, 1}, {-6, 0, 1.3f}, {-6, GROUND_MARSH, 0.6f}};
    for (const auto &c : cases) {
        mapheight[100][101] = c.rise;
        colormap1[cellindex(100, 100)] = c.ground;
        // The extra 1500 leaves 548 fine steps to the cell border, so a short look ahead lands in
        // column 101. The x part of the direction comes first here, unlike in runningfactortest.
        EXPECT_EQ(runningfactor(mapheight[0], colormap1, middle(100) + 1500, middle(100), 1024, 0),
                  c.speed)
            << c.rise;
    }
}
