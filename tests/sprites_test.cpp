// The sprite angle table, the scalers and the placing of sprites in the view.
#include "game/cfil.h"
#include "game/minne.h"
#include "tests/fixture.h"
#include "view/scale.h"
#include "view/sprites.h"
#include "view/viewtables.h"

using Sprites = Game;

// Left, top, right and bottom of what has been drawn; empty for nothing.
static ints drawnbox()
{
    // The box starts inside out, so the first coloured pixel sets all four sides. Rows are scanned
    // downwards, so the latest y is already the bottom. Colour 0 counts as not drawn.
    ints box = {SCREENW, SCREENH, -1, -1};
    for (int y = 0; y < SCREENH; y++)
        for (int x = 0; x < SCREENW; x++)
            if (bmp->line[y][x])
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), y};
    return box[2] < 0 ? ints() : box;
}

static void wipe()
{
    // The depths must go together with the picture: sprites appear only where they are nearer than
    // the stored depth, so an old one would hide the next.
    clear_bitmap(bmp);
    clearlenmap();
}

TEST_F(Sprites, TheAngleTableHoldsItsKnownHeadings)
{
    // The viewer stands at the middle cell (60, 60), in block 0 at offset (1, 1), and headings
    // point at a cell's corner. One cell east is therefore (15, -1), or -3.8 degrees, which is
    // 1266. At 59 cells the angle is -0.2 headings and rounds to 1280, not to 0.
    const int cases[][3] = {{61, 60, 1266}, {119, 60, 1280}, {119, 61, 3}, {61, 61, 160},
                            {60, 60, 800},  {60, 119, 320},  {0, 60, 640}, {60, 0, 960}};
    for (const auto &[a, b, heading] : cases)
        EXPECT_EQ(treeangle[b * 120 + a], heading) << a << ", " << b;
    EXPECT_EQ(treeangle[7 * 14400 + 61 * 120 + 61], 306) << "from (15, 1) the offset is (1, 15)";
}

TEST_F(Sprites, OneErrorTermRunsThroughBothStepTables)
{
    // Each entry is how far to step in the picture after one drawn pixel, and a 0 repeats the
    // texel. The entries add up to the picture's size: 3 + 3 + 2 = 8 over three columns, and 1 + 1
    // + 1 + 1 + 0 = 4 over five rows.
    countscale(3, 5, 8, 4);
    EXPECT_EQ(bytes(scaleX, scaleX + 3), (bytes{3, 3, 2}));
    EXPECT_EQ(bytes(scaleY, scaleY + 5), (bytes{1, 1, 1, 1, 0}));
    countscale(3, 3, 2, 7); // the columns leave -2
    EXPECT_EQ(bytes(scaleX, scaleX + 3), (bytes{1, 1, 0}));
    EXPECT_EQ(bytes(scaleY, scaleY + 3), (bytes{3, 2, 2}));
}

TEST_F(Sprites, AreCutAtEveryEdgeOfTheView)
{
    bytes picture(FLAG_SLOT); // tells its row and column, in fours
    // Starting at 1 keeps every texel opaque and visible to drawnbox(). The last block would reach
    // 1 + 240 + 15 = 256, which a byte would turn into 0, hence the cap.
    for (int i = 0; i < 64 * 64; i++)
        picture[i] = std::min(1 + i / 64 / 4 * 16 + i % 64 / 4, 255);
    // Columns are drawn in pairs from an even x, so 11 starts at 10 and -3 at -4. Cutting 4 of 8
    // columns then skips half of the 64 texels, giving first column 32. Cutting 10 of 40 rows
    // gives first row 16. A single column left in view, as with -8 and width 9, draws nothing.
    const struct {
        int x, y, w, h;
        ints box;
        int firstrow, firstcolumn;
    } cases[] = {{11, 20, 8, 8, {10, 20, 17, 27}, 0, 0},
                 {316, 20, 8, 8, {316, 20, 319, 27}, 0, 0},
                 {318, 20, 8, 8, {}, 0, 0},
                 {-3, 20, 8, 8, {0, 20, 3, 27}, 0, 32},
                 {-2, 20, 4, 4, {0, 20, 1, 23}, 0, 32},
                 {-8, 20, 9, 9, {}, 0, 0},
                 {10, -10, 40, 40, {10, 0, 49, 29}, 16, 0},
                 {10, 470, 40, 40, {10, 470, 49, 479}, 0, 0},
                 {10, 480, 40, 40, {}, 0, 0},
                 {10, -40, 40, 40, {}, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        wipe();
        scaleC22(c.x, c.y, picture.data(), c.w, c.h, 5);
        ASSERT_EQ(drawnbox(), c.box);
        if (!c.box.empty()) {
            EXPECT_EQ(getpixel(bmp, c.box[0], c.box[1]), picture[c.firstrow * 64 + c.firstcolumn]);
        }
    }
}

TEST_F(Sprites, ShowOnlyWhereTheyAreOpaqueAndStrictlyNearer)
{
    bytes picture(STONE_SLOT, 7);
    picture[96] = 0;
    // Each pair is judged by its left depth alone: 4 is nearer than 5 and 5 is equal, so both
    // pairs stay, while 6 yields, whatever its right neighbour holds. The last pair meets the
    // blank texel 96 and keeps both its colour and its depth.
    const bytes before = {4, 99, 5, 99, 6, 0, 6, 6};
    std::copy(before.begin(), before.end(), lenmap);
    scaleC21(0, 0, picture.data(), 8, 8, 5);
    EXPECT_EQ(bytes(screen2[0], screen2[0] + 8), (bytes{0, 0, 0, 0, 7, 7, 0, 0}));
    EXPECT_EQ(bytes(lenmap, lenmap + 8), (bytes{4, 99, 5, 99, 5, 5, 6, 6}));

    wipe();
    picture.assign(TREE_SLOT, 7);
    scaleC(3, 4, picture.data(), 5, 6, 5);
    EXPECT_EQ(drawnbox(), (ints{3, 4, 7, 9})) << "the unclipped scaler draws single pixels";
}

// The flag's slot ends the sprite memory, so its scaler must never look further than that.
TEST_F(Sprites, NoSizeOrCutReadsPastTheBlankRow)
{
    constexpr int beyond = 200;
    const struct {
        decltype(&scaleC20) draw;
        int slot, shift, widest;
    } shapes[] = {{scaleC20, TREE_SLOT, 2, 256},
                  {scaleC20, TREE_SLOT, 1, 256},
                  {scaleC21, STONE_SLOT, 0, 256},
                  {scaleC22, FLAG_SLOT, 0, 3000 / 33}};
    for (const auto &shape : shapes) {
        bytes picture(shape.slot);
        // The slot itself is all zero and draws nothing, so any pixel of the marked second half on
        // the screen proves a read past the slot.
        picture.resize(2 * shape.slot, beyond);
        for (int w = 4; w <= shape.widest; w++) {
            const int h = w << shape.shift;
            // This x leaves just the last two or three columns in view; & ~1 rounds down to even
            // for negative numbers too. A sprite taller than the view starts with its foot on the
            // bottom row.
            for (int y = std::min(SCREENH - h, 0); y > -h; y--) // the last column, at every cut
                shape.draw((3 - w) & ~1, y, picture.data(), w, h, 5);
            for (int x = 0; x > -w; x -= 2) // the last rows, at every cut
                shape.draw(x, 3 - h, picture.data(), w, h, 5);
        }
        EXPECT_EQ(countpixels(bmp, beyond), 0) << shape.slot;
    }
}

TEST_F(Sprites, StandOnTheGroundAtTheirBearingAndDistance)
{
    // In the drawn rows the depth is distance / 8 - 4: 168 units give 17, and 744 give 89. A hill
    // of 300 at 168 units lifts the sprite by 300 * 64 / 168 = 114 rows, from 309 to 195. The
    // window of cells runs from -50 to 49, so 50 is already outside.
    const struct {
        const char *what;
        int code, x, y, heading, height;
        ints box;
        int depth;
    } cases[] = {{"168 units east", 5, 10, 0, 0, 0, {134, 309, 181, 356}, 17},
                 {"on a hill", 5, 10, 0, 0, 300, {134, 195, 181, 242}, 17},
                 {"across east, from its north", 5, 10, 1, 1270, 0, {166, 309, 211, 355}, 17},
                 {"reaching in from outside", 5, 10, 0, 169, 0, {0, 309, 13, 356}, 17},
                 {"behind", 5, 10, 0, 640, 0, {}, 0},
                 {"a tree too near", 1, 5, 0, 0, 0, {}, 0},
                 {"a tree taller than the view", 1, 6, 0, 0, 0, {42, 0, 273, 379}, 9},
                 {"a flag within two cells", 7, 1, 0, 0, 0, {}, 0},
                 {"the farthest flag", 7, 46, 0, 0, 0, {158, 323, 161, 326}, 89},
                 {"a flag too far", 7, 47, 0, 0, 0, {}, 0},
                 {"the window's last cell", 5, -50, 0, 640, 0, {154, 317, 163, 326}, 95},
                 {"outside the window", 5, 50, 0, 0, 0, {}, 0},
                 {"the blank descriptor", 8, 10, 0, 0, 0, {}, 0}};
    // Filling the pictures leaves no transparent texel, so the drawn box is the sprite's full size
    // after cutting.
    std::fill_n(bildminneScale, SPRITE_BYTES, 7);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        wipe();
        reset(treemap);
        treemap[cellindex(100 + c.x, 100 + c.y)] = c.code;
        mapheight[100 + c.y][100 + c.x] = c.height;
        puttrees({1600, 1600, 100}, {0, 0, -160}, c.heading, treemap, treeangle, bildminneScale,
                 mapheight[0], treedata);
        EXPECT_EQ(drawnbox(), c.box);
        if (!c.box.empty()) {
            EXPECT_EQ(getpixel(lengdmap, c.box[0], c.box[1]), c.depth);
        }
    }
}
