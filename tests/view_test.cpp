// The view's tables and the terrain renderer.
#include "game/cfil.h"
#include "game/minne.h"
#include "game/run.h"
#include "terrain/nyolfunc.h"
#include "tests/fixture.h"
#include "tools/toolkit.h"
#include "view/3dgfx.h"
#include "view/pcxload.h"
#include "view/spans.h"
#include "view/viewtables.h"

#include <numeric>

constexpr int BLANK = 99; // what the buffer holds before the drawing

// Every ground picture shows its own texel numbers, and rotation r of set 1 the colour 10 + r.
class View : public Game
{
  protected:
    void SetUp() override
    {
        Game::SetUp();
        // The numbers wrap at 256, the size of one 16 by 16 picture, so every picture starts again
        // at 0. A drawn pixel then tells its texel: row * 16 + column.
        std::iota(bildminne, bildminne + GROUND_SETS * SET_BYTES, 0);
        for (int r = 0; r < 4; r++)
            std::fill_n(bildminne + SET_BYTES + r * TILE_BYTES, TILE_BYTES, 10 + r);
        clear_to_color(bmp, BLANK);
    }
};

// Rows `top` to `bottom` of a column, from the bottom up.
static ints column(BITMAP *picture, int x, int top, int bottom)
{
    ints values;
    // The order matches the span lists, whose first texel belongs to the lowest row.
    for (int y = bottom; y >= top; y--)
        values.push_back(picture->line[y][x]);
    return values;
}

static ints fields(const myrikts2 &c)
{
    return {c.rikt, c.rutdelx, c.rutdely, c.reallen, c.langd};
}

TEST_F(View, RaysHoldTheirKnownCrossings)
{
    // langd is 65536 divided by the distance, so nearer crossings have larger values. From (1, 1)
    // due south the borders lie 15 and 31 units off, giving 4369 and 2114; from (15, 15) the first
    // one is the square root of 2 away, giving 46341.
    EXPECT_EQ(fields(allrikt[0][0][0]), (ints{1, 1, 0, 0, 65536}));
    EXPECT_EQ(fields(allrikt[0][0][1]), (ints{0, 0, 15, 0, 4359}));
    EXPECT_EQ(fields(allrikt[0][0][2]), (ints{0, 0, 15, 1, 2113}));
    EXPECT_EQ(fields(allrikt[63][0][0]), (ints{0, 0, 14, 0, 46341}));
    EXPECT_EQ(fields(allrikt[0][320][0]), (ints{1, 1, 0, 0, 4369}));
    EXPECT_EQ(fields(allrikt[0][320][1]), (ints{1, 1, 0, 1, 2114}));

    int farthest = 0, smallest = 65536;
    for (const myrikts2 *c = allrikt[0][0]; c != allrikt[63][320] + 60; c++) {
        farthest = std::max<int>(farthest, c->reallen);
        smallest = std::min(smallest, c->langd);
    }
    // The stored depth is twice the cell distance, so the farthest, 118, stays below the 127 of an
    // empty pixel.
    EXPECT_EQ(farthest, 59);
    EXPECT_EQ(smallest, 68);
}

TEST_F(View, SpanListsHoldTheirKnownTexels)
{
    // A list starts at a column of the bottom row and ends on a border numbered clockwise from the
    // lower left: 0 to 15 up the left side, 16 to 31 along the top, 32 to 47 down the right. From
    // 7 to 23 the line runs straight up column 7: 247, 183, 119, 71.
    const struct {
        int start, end;
        bytes texels;
    } cases[] = {
        {9, 30, {249}},
        {0, 0, {240, 240, 240}},
        {0, 47, {240, 241, 242, 243, 244, 245, 246, 247, 248, 248, 249, 250, 251, 252, 253, 254}},
        {5, 16, {245, 213, 197, 164, 148, 115, 99, 66, 50, 17}},
        {7, 23, {247, 183, 119, 71}},
        {8, 4, {248, 230, 212, 194}}};
    for (const auto &c : cases) {
        const unsigned char *list = bildoff[c.start * 48 + c.end][c.texels.size()];
        EXPECT_EQ(bytes(list, list + c.texels.size()), c.texels);
    }
    EXPECT_EQ(bildoff[15 * 48 + 16][99][98], 1);
}

TEST_F(View, ATexturedSpanColoursOneRowLowerThanItsDepth)
{
    const struct {
        decltype(&fyllyledbild1) filler;
        int x1, x2;
        // The three fillers differ in the side where the line ends: top, right and left. So
        // fyllyledbild2 with 11 ends at border place 32 + 11 = 43.
        ints texels;
    } cases[] = {{fyllyledbild1, 7, 7, {247, 183, 119, 71}},
                 {fyllyledbild2, 7, 11, {247, 233, 219, 205}},
                 {fyllyledbild3, 8, 4, {248, 230, 212, 194}},
                 {fyllyledbild2, 16, 47, {240, 180, 120, 75}}}; // out of range: both become 0
    for (const auto &c : cases) {
        c.filler(100, 104, 318, c.x1, c.x2, 0, screen2[0], 9, 0);
        for (const int x : {318, 319}) {
            EXPECT_EQ(column(bmp, x, 101, 104), c.texels);
            // For the span from 100 to 104 the depth fills rows 100 to 103 and the colour rows 101
            // to 104. The depth value 18 is twice the distance 9.
            EXPECT_EQ(column(lengdmap, x, 99, 104), (ints{127, 18, 18, 18, 18, 127}));
        }
        EXPECT_EQ(countpixels(bmp, BLANK), 640 * 480 - 8);
    }
}

TEST_F(View, ShortAndLongSpansAreSolidAndMiddlingOnesRepeat)
{
    // A solid span includes both its end rows: 3 gives 4 rows of 2 pixels. The long span covers
    // the short one, so nothing needs clearing between the rounds.
    for (const int rows : {3, 190}) {
        fyllyledbild1(479 - rows, 479, 0, 7, 7, 0, screen2[0], 9, 0);
        EXPECT_EQ(countpixels(bmp, 1), 2 * (rows + 1));
        EXPECT_EQ(countpixels(lengdmap, 18), 2 * (rows + 1));
    }
    // A span of 189 is the longest that is still textured. Its list of 95 texels is laid twice,
    // the second time without its last texel, and the upper end row 290 stays blank.
    fyllyledbild1(479 - 189, 479, 2, 7, 7, 0, screen2[0], 9, 0);
    const unsigned char *list = bildoff[7 * 48 + 23][95];
    EXPECT_EQ(column(bmp, 2, 385, 479), ints(list, list + 95));
    EXPECT_EQ(column(bmp, 2, 291, 384), ints(list, list + 94));
    EXPECT_EQ(getpixel(bmp, 2, 290), BLANK);

    // A span wholly above the view shrinks to row 1 and leaves row 0 alone.
    fyllyledsolidx2(-500, -400, 4, 33, 9, screen2[0]);
    EXPECT_EQ(column(bmp, 4, 0, 2), (ints{BLANK, 33, BLANK}));
}

// Due south from the corner of a cell the crossings lie at 15, 31, 47, 63 and 79 units. Ground
// 100 below the eye is there 427, 207, 137, 102 and 82 rows below the horizon at row 319.
TEST_F(View, AColumnShowsTheCellsLeftUpToTheHorizonAndThenTheCellsEntered)
{
    paintground(0, 0, 511, 511, 3);
    colormap1[cellindex(100, 102)] = 1;
    mapheight[104][100] = 110; // left at 79 units: 8 rows above the horizon
    mapheight[106][100] = 200; // entered at 95 units: 67 rows above it
    colormap1[cellindex(100, 106)] = 0;
    putrow(mapheight[0], screen2[0], nullptr, colormap1, {0, 0, 100}, {0, 1024, -160}, 10, 479,
           allrikt[0][320], 100, 100, cellindex(100, 100));

    // The horizon is row 319, so the cell left at 47 units ends at 319 + 137 = 456 and the next at
    // 319 + 102 = 421. The rise to 110 is 10 above the eye: 10 * 64 / 79 = 8 rows up, at 311. The
    // last cell is 100 above it at 95 units, 67 rows up, at 252.
    const struct {
        int top, bottom, depth;
    } spans[] = {{479, 479, 127}, {456, 478, 4},  {421, 455, 6},
                 {311, 420, 8},   {252, 310, 10}, {0, 251, 127}};
    for (const auto &s : spans)
        EXPECT_EQ(column(lengdmap, 11, s.top, s.bottom), ints(s.bottom - s.top + 1, s.depth));

    EXPECT_EQ(getpixel(bmp, 10, 479), BLANK);
    EXPECT_EQ(column(bmp, 10, 457, 478), ints(22, 1));
    // Texel 254 is row 15, column 14 of the picture and 238 is the row above it, so the column
    // number stays fixed on a ray due south.
    EXPECT_EQ(column(bmp, 10, 453, 456), (ints{254, 254, 238, 238})) << "straight up column 14";
    EXPECT_EQ(getpixel(bmp, 10, 422), 14);
    EXPECT_EQ(getpixel(bmp, 10, 421), 254);
    EXPECT_EQ(getpixel(bmp, 10, 311), BLANK);
    EXPECT_EQ(column(bmp, 10, 252, 310), ints(59, 0));
}

TEST_F(View, TheTextureLiesAsTheRayEntersAndLeavesTheCell)
{
    constexpr int left = 0, top = 16, right = 32;
    constexpr int Px = 2, Py = 4, Tx = 9, Ty = 14; // of the previous crossing, and of this one
    // Where a crossing has 1 it lies on a border along which x varies, so its place comes from Px
    // or Tx; with 0 it comes from Py or Ty. The picture is turned so that the ray always enters
    // through its bottom row, which is why the start is a plain number from 0 to 15.
    const struct {
        int xsign, ysign;
        char current, previous;
        int start, end, rotation;
    } cases[] = {{1, 1, 1, 1, Px, top + Tx, 0},
                 {-1, -1, 1, 0, 15 - Py, right + Tx, 1},
                 {1, 1, 0, 1, Px, left + 15 - Ty, 0},
                 {-1, -1, 0, 0, 15 - Py, top + 15 - Ty, 1},
                 {-1, 1, 1, 1, 15 - Px, top + 15 - Tx, 2},
                 {-1, 1, 1, 0, 15 - Py, left + 15 - Tx, 1},
                 {-1, 1, 0, 1, 15 - Px, right + 15 - Ty, 2},
                 {-1, 1, 0, 0, 15 - Py, top + 15 - Ty, 1},
                 {1, -1, 1, 1, Px, top + Tx, 0},
                 {1, -1, 1, 0, Py, left + Tx, 3},
                 {1, -1, 0, 1, Px, right + Ty, 0},
                 {1, -1, 0, 0, Py, top + Ty, 3}};
    paintground(0, 0, 511, 511, 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        myrikts2 ray[60] = {{0, Px, Py, c.previous, 0}, {1024, Tx, Ty, c.current, 1}};
        for (const int set : {0, 1}) {
            colorlookup[3] = set;
            // With no tilt the horizon is row 479. The ground lies 20 above the eye, and a langd
            // of 1024 means 64 units, so the cell rises 20 * 64 / 64 = 20 rows, from 479 to 460.
            // Set 0 goes to column 0 and shows the texels, set 1 to column 2 and shows the
            // rotation.
            putrow(mapheight[0], screen2[0], colormap1, colormap1, {0, 0, -20},
                   {c.xsign, c.ysign, 0}, 2 * set, 479, ray, 100, 100, cellindex(100, 100));
        }
        const unsigned char *list = bildoff[c.start * 48 + c.end][20];
        EXPECT_EQ(column(bmp, 0, 460, 479), ints(list, list + 20));
        EXPECT_EQ(column(bmp, 2, 460, 479), ints(20, 10 + c.rotation));
    }
}

TEST_F(View, ATowerStandsAtItsBearingInEveryQuadrant)
{
    // Seen from (1601, 1613), the middles of these cells have these headings.
    const int towers[][3] = {{120, 110, 90}, {90, 120, 412}, {80, 90, 738}, {110, 80, 1056}};
    for (const auto &[x, y, heading] : towers) {
        SCOPED_TRACE(heading);
        reset(mapheight);
        clearlenmap();
        mapheight[y][x] = 5000;
        // Looking 40 headings to the left of the tower puts it about 40 columns right of the
        // middle column 160, at one heading a column.
        make3D(mapheight[0], screen2[0], colormap1, colormap1, colormap1, colormap1,
               {1601, 1613, 100}, {0, 0, 0}, heading - 40, allrikt);
        ints columns;
        for (int i = 0; i < VIEWW; i++)
            if (lengdmap->line[400][i] != 127)
                columns.push_back(i);
        ASSERT_FALSE(columns.empty());
        EXPECT_NEAR((columns.front() + columns.back()) / 2.0, 198.5, 1.5);
    }
}

// The sanitized build also proves that nothing outside the grids and buffers is touched.
TEST_F(View, NothingIsDrawnOutsideTheViewFromAnyEdgeOrTilt)
{
    makestoredmap(3);
    // The map is 512 * 16 = 8192 units wide, so 1 and 8190 stand just inside its edges. The eye is
    // 100 above its own ground, and the extreme tilts push the horizon far outside the view.
    const int places[][2] = {{1, 1},    {8190, 1},    {1, 8190},    {8190, 8190}, {4000, 1},
                             {1, 4000}, {8190, 4000}, {4000, 8190}, {7570, 4000}, {4000, 4000}};
    for (const auto &[x, y] : places)
        for (int heading = 0; heading < TURN; heading += 160)
            for (const int tilt : {-1000000, -480, -160, 0, 1000000})
                drawscene({x, y, int(mapheight[y >> 4][x >> 4]) + 100}, {0, 0, tilt}, heading);
    EXPECT_EQ(countpixels(maphalfscreen, BLANK), 320 * 480);

    clear_to_color(bmp, BLANK);
    clearlenmap();
    make3D(mapheight[0], screen2[0], colormap1, colormap1, colormap1, colormap1, {4000, 4000, 0},
           {0, 0, -160}, 0, allrikt); // from far below the ground
    EXPECT_EQ(bytes(bmp->line[0], bmp->line[0] + VIEWW), bytes(VIEWW, BLANK));
    // The ground now covers every column up to the top: no depth from row 1 down is still empty,
    // while the colours of row 0 stay untouched.
    EXPECT_EQ(std::count(lenmap + VIEWW, lenmap + VIEWW * SCREENH, 127), 0);
}

TEST_F(View, TheOtherSpanLooksKeepOffRowZero)
{
    fyllyledsolid(-5, 3, 0, 7, screen2[0]);
    fyllyledcyber(0, 3, 2, 7, screen2[0]);
    fyllyledcyberx2(2, 9, 4, 7, screen2[0]);
    // The solid span leaves out its lower end, row 3, and starts at row 1 although it was asked
    // for -5. The other two colour only the top of their span, one pixel and two pixels wide,
    // which makes 2 + 1 + 2 = 5 in all.
    EXPECT_EQ(column(bmp, 0, 0, 3), (ints{BLANK, 7, 7, BLANK}));
    EXPECT_EQ(column(bmp, 2, 0, 3), (ints{BLANK, BLANK, 7, BLANK}));
    EXPECT_EQ(column(bmp, 5, 0, 3), (ints{BLANK, 7, BLANK, BLANK}));
    EXPECT_EQ(countpixels(bmp, 7), 5);

    ritabild(20, 30, screen2[0], 1);
    // One picture is 16 by 16 pixels, so from (20, 30) its last one is (35, 45). Colour 10 marks
    // set 1, rotation 0.
    EXPECT_EQ(countpixels(bmp, 10), 256);
    EXPECT_EQ(getpixel(bmp, 35, 45), 10);

    ints order = {40, 30, 20, 10};
    setorder(order.data());
    // The result holds the 1-based places of the values. The first pass moves 40 to the end,
    // leaving 30, 20, 10, 40; the second starts one place later and swaps only 20 and 10. That
    // leaves 30, 10, 20, 40, whose places were 2, 4, 3, 1.
    EXPECT_EQ(order, (ints{2, 4, 3, 1})) << "the passes shrink from the front";
}
