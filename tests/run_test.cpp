// The run loop frame by frame, and the map view beside it. Every frame lasts five ticks here.
#include "game/cfil.h"
#include "game/course.h"
#include "game/faktload.h"
#include "game/input.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/run.h"
#include "tests/fixture.h"

#include <filesystem>

class Running : public Game
{
  protected:
    runstate run;

    void SetUp() override
    {
        Game::SetUp();
        std::fill_n(faktarray, 256, 0);
        start({100, 100, 300, 300});
    }

    // Points are x, y pairs in cells, while the runner's position is in sixteenths of a cell: cell
    // 100 becomes 1600.
    void setcourse(const ints &points)
    {
        std::copy(points.begin(), points.end(), kontroller);
        kontkont = points.size() / 2;
        mebak = {points[0] * 16, points[1] * 16, 0};
    }

    void start(const ints &points)
    {
        setcourse(points);
        wherecount = 0;
        run = startrun(0, kontkont);
    }

    // The keys stay down for the whole count of frames and are up again on return, so later calls
    // start with them released.
    void frames(int count, const ints &keys = {})
    {
        for (const int k : keys)
            key[k] = 1;
        for (int i = 0; i < count; i++)
            runframe(run);
        for (const int k : keys)
            key[k] = 0;
    }

    // The press gets a frame of its own to fix where the drag begins; the movement and the release
    // then arrive together. x = 330 lies in the map half.
    void drag(int button, int dx, int dy)
    {
        setmouse(330, 200, button);
        frames(1);
        setmouse(330 + dx, 200 + dy, 0);
        frames(2);
    }
};

static ints routetimes()
{
    ints times;
    for (int i = 0; i < wherecount; i++)
        times.push_back(where[i].time);
    return times;
}

TEST_F(Running, TheRunnerCoversOneUnitATickWhateverTheFrameRate)
{
    frames(1, {KEY_UP});
    // The numbers fit a value that starts at 1 and goes three quarters of the way to ticks / 4 in
    // a frame: 1 + 0.75 * 0.25 = 1.1875. After the slow frame of 13 ticks it is 1.25 + 0.75 * 2 =
    // 2.75.
    EXPECT_EQ(run.fakt, 1.1875f);
    frames(15, {KEY_UP});
    EXPECT_FLOAT_EQ(run.fakt, 1.25f);
    // Sixteen frames of five ticks make 80 units, five cells northward, which is toward smaller y.
    EXPECT_NEAR(me.y, 1600 - 80, 1);
    EXPECT_NEAR(me.x, 1600, 20);

    tick_counter += 13; // a slow frame
    frames(1, {KEY_UP});
    EXPECT_EQ(run.countdiff, 13);
    EXPECT_FLOAT_EQ(run.fakt, 2.75f);
}

TEST_F(Running, TheEyeApproachesTheHeightOfTheGround)
{
    std::fill_n(mapheight[0], WIDTH * WIDTH, 400);
    frames(1, {KEY_UP});
    for (const int height : {200, 275}) {
        frames(1);
        EXPECT_EQ(me.z, height);
    }
}

TEST_F(Running, TheEdgeOfTheGridStopsHimAndLetsGoAtOnce)
{
    start({100, 0, 300, 300});
    frames(10, {KEY_UP});
    EXPECT_EQ(me.y, 1);
    // A full turn is 1280, with east at 0, south at 320 and north, the starting direction, at 960.
    // Facing south he gains five units in the first frame, so the edge leaves no delay behind.
    run.vinkel = 320;
    frames(1, {KEY_UP});
    EXPECT_EQ(me.y, 6);

    start({511, 511, 300, 300});
    run.vinkel = 160;
    frames(10, {KEY_UP});
    // The last unit of cell 511 is 511 * 16 + 15 = 8191, and he is held one short of it, just as
    // he is held at 1 on the other side.
    EXPECT_EQ((ints{me.x, me.y}), (ints{8190, 8190}));
}

TEST_F(Running, APenaltyOfMinusOneCannotThrowHimOffTheGrid)
{
    faktarray[0] = -1; // an infinite speed
    frames(3, {KEY_UP});
    EXPECT_TRUE(ongrid(me.x >> 4, me.y >> 4));
}

TEST_F(Running, HeFollowsAPathRoundItsBend)
{
    paintground(99, 90, 101, 100, GROUND_PATH);
    // The middle of the slanting part is the cell (100 + i, 90 - i), so x + y stays 190 along it.
    // The last check below measures how far he has strayed from that line.
    for (int i = 0; i < 40; i++)
        paintground(99 + i, 90 - i, 101 + i, 90 - i, GROUND_PATH);
    frames(100, {KEY_UP});
    EXPECT_GT(me.x >> 4, 110);
    EXPECT_NEAR((me.x >> 4) + (me.y >> 4), 190, 2);
}

TEST_F(Running, TurningIsThreeTimesAsFastStandingAsRunning)
{
    run.pathfollow = 2;
    frames(11, {KEY_RIGHT});
    // Standing, he turns 30 a frame: 960 + 11 * 30 = 1290, which wraps to 10. Running, he turns
    // 10, so 1260 becomes 1250 further down.
    EXPECT_EQ((ints{run.vinkel, run.viewvinkel, run.pathfollow}), (ints{10, 10, 0}));
    frames(1, {KEY_LEFT});
    EXPECT_EQ(run.vinkel, 1260);
    frames(1, {KEY_LEFT, KEY_UP});
    EXPECT_NEAR(run.vinkel, 1250, 4) << "give or take the jitter";

    frames(3, {KEY_U});
    frames(1, {KEY_N});
    EXPECT_EQ(run.rikt.z, -140);
}

TEST_F(Running, LookingAsideStopsShortOfBackwardAndTheViewReturns)
{
    frames(30, {KEY_RSHIFT, KEY_RIGHT});
    // The view stops 630 from the running direction, where 640 would be straight backward.
    EXPECT_EQ((ints{run.vinkel, run.viewvinkel}), (ints{960, 960 + 630 - 1280}));
    frames(1);
    // A quarter of the offset goes in a frame: 630 - 157 = 473. At 3 the whole quarter is 0, so
    // the view comes to rest at 963.
    EXPECT_EQ(run.viewvinkel, 960 + 473 - 1280);
    frames(30);
    EXPECT_EQ(run.viewvinkel, 963);

    frames(2, {KEY_RSHIFT, KEY_LEFT});
    EXPECT_EQ(run.viewvinkel, 903);
    frames(30);
    EXPECT_EQ(run.viewvinkel, 960);
}

TEST_F(Running, ControlsArePunchedInOrderFromANeighbouringCell)
{
    start({100, 100, 102, 100, 100, 100});
    frames(9);
    EXPECT_EQ(routetimes(), (ints{1})) << "two cells from the control, and on the finish";
    me = {101 * 16, 101 * 16, me.z};
    frames(2);
    // Nine frames reach tick 45, so the control is punched at 46 and the finish at 51. (101, 101)
    // touches both cells diagonally, yet they take a frame each.
    EXPECT_EQ(routetimes(), (ints{1, 46, 0, 46 / 4, 0, 51 / 4}));
    EXPECT_EQ((ints{where[2].x, where[2].y, run.kontrolltext}), (ints{101, 101, 59}));

    int closing = 0;
    for (; !runended(run) && closing < 100; closing++)
        frames(1);
    // Thirty frames are 150 ticks, in which three samples 45 ticks apart fall due.
    EXPECT_EQ(closing, 30);
    EXPECT_EQ(wherecount, 6 + 3) << "only samples follow the finish";
}

TEST_F(Running, ARunEndsWhileAFramesRecordsStillFit)
{
    start({100, 100, 100, 100, 300, 300});
    // This frame adds a sample and the two records of a punch, ending exactly at 20000. From 19998
    // the same three would go past it.
    wherecount = 19997;
    ASSERT_FALSE(runended(run));
    frames(1);
    EXPECT_EQ(wherecount, 20000);
    wherecount = 19998;
    EXPECT_TRUE(runended(run));
}

TEST_F(Running, APauseDoesNotCount)
{
    key[KEY_P] = 1;
    thenwait(10);
    thenkey(KEY_P, false);
    thenwait(500);
    thenkey(KEY_P, true);
    thenkey(KEY_P, false);
    frames(1);
    EXPECT_TRUE(scriptdone());
    // The clock starts at 1 and the one frame adds 5; the 510 ticks waited in the pause are
    // missing.
    EXPECT_EQ(tick_counter, 6u);
}

TEST_F(Running, OneScreenshotIsTakenNineFramesAfterSpace)
{
    frames(1, {KEY_SPACE});
    frames(8);
    EXPECT_FALSE(std::filesystem::exists("utbild00.pcx"));
    frames(1);
    EXPECT_TRUE(std::filesystem::remove("utbild00.pcx"));
    frames(20, {KEY_SPACE});
    EXPECT_FALSE(std::filesystem::exists("utbild00.pcx"));
}

TEST_F(Running, EscEndsOneRunnersRunAndEachKeepsHisOwnRoute)
{
    for (const int samples : {1, 2, 3}) {
        // Each extra sample needs 45 more ticks before Esc.
        thenwait(65 + 45 * samples - 20);
        thenkey(KEY_ESC, true);
        thenwait(5);
        thenkey(KEY_ESC, false);
    }
    runcourse(3, kontkont);
    // With three runners the first two routes are counted in wherecount2 and wherecount3 and the
    // last in wherecount. A lone runner is the last, so the other two are 0 below.
    EXPECT_EQ((ints{wherecount2, wherecount3, wherecount}), (ints{1, 2, 3}));

    setcourse({100, 100, 100, 100});
    runcourse(1, kontkont);
    EXPECT_EQ((ints{wherecount2, wherecount3, wherecount}), (ints{0, 0, 6}));
}

TEST_F(Running, TheRightButtonTurnsTheMapAndTheLeftPansIt)
{
    drag(2, -20, 50);
    // Angles wrap at 256: -20 becomes 236, and 300 becomes 44. The last turn brings the map back
    // to 0, so that the panning below is measured on an upright map.
    EXPECT_EQ(run.map.rotateangle, 236);
    drag(2, 20, 0);
    drag(2, 300, 0);
    EXPECT_EQ(run.map.rotateangle, 44);
    drag(2, -44, 0);

    curves[cellindex(50, 60)] = 222;
    drag(1, 30, -10);
    EXPECT_EQ(getpixel(screen, 340 + 50 + 30, 60 - 10), 222);
    drag(1, 0, 25);
    // Pans add up: -10 and then 25 put the cell 15 rows below its first place.
    EXPECT_EQ(getpixel(screen, 340 + 50 + 30, 60 + 15), 222);
}

TEST_F(Running, TheMapHalfIsCopiedOnlyWhenItHasChanged)
{
    curves[0] = 222;
    frames(1);
    EXPECT_EQ(getpixel(screen, 340, 0), 222);
    // The screen was painted over and the map had not changed, so the paint is still there.
    clear_to_color(screen, 223);
    frames(1);
    EXPECT_EQ(getpixel(screen, 340, 0), 223);
    for (int i = 0; i < 64 * 64; i++) // facing north, the rose stands upright
        ASSERT_EQ(getpixel(screen, 320 + i % 64, 414 + i / 64), compasspic->line[i / 64][i % 64]);
    EXPECT_EQ(getpixel(screen, 319, 0), getpixel(bmp, 319, 0));
}

TEST_F(Running, TheMarkerShowsWhereHeIsOnTheTurnedAndPannedMap)
{
    start({259, 257, 300, 300});
    frames(1, {KEY_C});
    EXPECT_NE(getpixel(screen, 596, 256), 65);
    frames(1);
    EXPECT_EQ(getpixel(screen, 596, 256), 65);

    me.x -= 100 * 16;
    drag(2, 64, 0);
    drag(1, -30, 5);
    // The point tested at first is the map's centre, 340 + 256 = 596. A hundred cells west of it,
    // turned a quarter clockwise, lies at (596, 156), and the pan moves that to (566, 161).
    EXPECT_EQ(getpixel(screen, 566, 161), 65);
}
