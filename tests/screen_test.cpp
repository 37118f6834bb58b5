// The palette, the composition of the run screen, and the keys.
#include "game/cfil.h"
#include "game/input.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "setup/vidpick.h"
#include "tests/fixture.h"

#include <cstring>

using Screen = Game;

static ints rgb(const RGB &entry)
{
    return {entry.r, entry.g, entry.b};
}

// Gives every pixel a colour, other than 0, that tells its place.
static void number(BITMAP *picture)
{
    // The values run from 1 to 139, which leaves 0, 140, 150, 200 and 222 free to stand for blank,
    // sky, ground, untouched and marked pixels in the tests.
    for (int y = 0; y < picture->h; y++)
        for (int x = 0; x < picture->w; x++)
            picture->line[y][x] = 1 + (x + 3 * y) % 139;
}

TEST(Graphics, StartUpPaletteKeepsTwoEntriesOfTheLastPicture)
{
    PALETTE pal = {};
    pal[68] = pal[69] = {1, 2, 3, 0};
    fixapal(pal);
    const std::pair<int, ints> cases[] = {{63, {63, 63, 63}}, {64, {0, 0, 63}}, {65, {0, 0, 43}},
                                          {66, {0, 40, 0}},   {67, {40, 0, 0}}, {68, {1, 2, 3}},
                                          {69, {1, 2, 3}},    {70, {6, 6, 6}},  {128, {0, 0, 0}},
                                          {255, {63, 63, 63}}};
    for (const auto &[index, colour] : cases)
        EXPECT_EQ(rgb(pal[index]), colour) << index;
}

TEST_F(Screen, ThePaletteCopyFollowsTheProgramButNotTheAnimations)
{
    PALETTE knob;
    // The picture is loaded for its palette alone, to compare entry 68 with what initbitmaps
    // leaves in temp.
    destroy_bitmap(load_pcx("kartkont.pcx", knob));
    initbitmaps();
    EXPECT_EQ(rgb(temp[66]), (ints{0, 40, 0}));
    EXPECT_EQ(rgb(temp[68]), rgb(knob[68]));
    initgame();

    bytes packed(768);
    // Three bytes an entry, so entry 255 starts at 765.
    packed[765] = 10, packed[766] = 20, packed[767] = 30;
    setpal(packed.data());
    setpalcolor(3, 4, 5, 6);
    // This goes straight to the library, past setpal and setpalcolor. The saved file must still
    // have the colours given through those two.
    set_palette(black_palette);
    screen->line[479][639] = 255;
    ASSERT_EQ(save("shot.pcx"), 0);

    PALETTE saved;
    BITMAP *shot = load_pcx("shot.pcx", saved);
    EXPECT_EQ(getpixel(shot, 639, 479), 255);
    EXPECT_EQ(rgb(saved[255]), (ints{10, 20, 30}));
    EXPECT_EQ(rgb(saved[3]), (ints{4, 5, 6}));
    EXPECT_EQ(rgb(saved[66]), (ints{0, 0, 0}));
}

TEST_F(Screen, AMissingInterfacePictureIsNamed)
{
    std::remove("siffrorb.pcx");
    EXPECT_ENDS(initbitmaps(), 255, "Felaktigt filnamn: siffrorb.pcx");
}

TEST_F(Screen, TheMarkerStaysInTheMapHalf)
{
    // Each point is just outside on one side: x must lie above 320 and below 640, y above 0 and
    // below 480. The point (321, 1) further down is the innermost corner that passes.
    for (const auto &[x, y] : {std::pair{320, 9}, {640, 9}, {400, 0}, {400, 480}})
        hereiam(x, y);
    EXPECT_EQ(countpixels(screen, 65), 0);
    hereiam(321, 1);
    EXPECT_EQ(countpixels(screen, 65), 4);
    EXPECT_EQ(getpixel(screen, 320, 0), 65);
    EXPECT_EQ(getpixel(screen, 321, 1), 65);
}

TEST_F(Screen, SkyAndBackdropFillTheViewAtAnyOffset)
{
    const struct {
        int z, skyrows, backdroprows;
    } cases[] = {{-160, 0, 370}, {-51, 0, 479}, {-50, 0, 480},    {-529, 0, 1},
                 {0, 50, 430},   {430, 480, 0}, {100000, 480, 0}, {-100000, 1, 0}};
    number(background);
    // The backdrop's bottom line gets the colour expected below it, 150, which no numbered pixel
    // has.
    hline(background, 0, 479, 319, 150);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.z);
        clear_to_color(bmp, 200);
        clearhalfscreen(c.z);
        for (int y = 0; y < SCREENH; y++) {
            bytes row(VIEWW, y < c.skyrows ? 140 : 150);
            if (y >= c.skyrows && y < c.skyrows + c.backdroprows)
                std::copy_n(background->line[y - c.z - 50], VIEWW, row.begin());
            ASSERT_EQ(bytes(bmp->line[y], bmp->line[y] + VIEWW), row) << "row " << y;
        }
        // The map half must keep its 200 whatever the offset.
        EXPECT_EQ(countpixels(maphalfscreen, 200), 320 * 480);
    }
}

TEST_F(Screen, TheMapIsDrawnOneToOneAndTurnsClockwise)
{
    number(colormapbmp);
    clear_to_color(bmp, 200);
    rotatethemap(0, 340, 0);
    for (int y = 0; y < SCREENH; y++)
        ASSERT_EQ(std::memcmp(bmp->line[y] + 340, curves + y * WIDTH, 300), 0) << y;
    // The map begins at x = 340, so the 20 columns from 320 are blank; no numbered cell is 0.
    EXPECT_EQ(countpixels(maphalfscreen, 0), 20 * 480);
    EXPECT_EQ(countpixels(halfscreen, 200), 320 * 480);

    // The block's middle is (156, 256). An angle of 64 is a quarter turn clockwise, which takes
    // west to the top: 100 rows above the centre at (596, 256).
    rectfill(colormapbmp, 150, 250, 162, 262, 222); // 100 cells west of the centre
    rotatethemap(64, 340, 0);
    EXPECT_EQ(getpixel(bmp, 596, 156), 222);
}

TEST_F(Screen, TheResultsMapLeavesRoomForThePanel)
{
    number(colormapbmp);
    clear_to_color(bmp, 200);
    showway(curves, screen2[0]);
    EXPECT_EQ(getpixel(screen, 479, 479), curves[cellindex(479, 479)]);
    // The map takes 480 columns and leaves 640 - 480 = 160 blank ones.
    EXPECT_EQ(countpixels(screen, 0), 160 * 480);
}

TEST_F(Screen, TheDebuggingAidsShowWhatTheyAreGiven)
{
    bytes list = {7, 8};
    skrivsiffror(1, 2, 2, list.data());
    EXPECT_EQ(readtext(bmp, 460, 20, 7), "len = 2");
    EXPECT_EQ(readtext(bmp, 560, 13, 4), " = 8");

    putlengdmap();
    EXPECT_EQ(countpixels(screen, 127), 320 * 480);
    bytes sets(2048);
    // Byte 255 of the second set is the corner (15, 15) of a tile 16 wide. It is expected at x =
    // 35, so the second tile starts at 20.
    sets[1024 + 255] = 9;
    putmini(sets.data(), 2);
    EXPECT_EQ(getpixel(screen, 35, 15), 9);

    int values[] = {12, -3};
    vidpick::copyhalftoscreen(values);
    EXPECT_EQ(readtext(screen, 10, 10, 7) + readtext(screen, 10, 20, 7), ">0 = 12>1 = -3");

    vidpick::putsiffrorhalfscreen(2);
    EXPECT_EQ(readtext(bmp, 10, 10, 7), "       ");
    // The digits stand side by side, 30 pixels wide, so digit 2 is expected from column 30 of the
    // strip.
    for (int y = 0; y < 30; y++)
        ASSERT_EQ(std::memcmp(bmp->line[200 + y] + 155, siffror->line[y] + 30, 30), 0) << y;
}

TEST_F(Screen, EachGameKeyHasItsOwnEntry)
{
    const int keys[] = {KEY_UP, KEY_DOWN,   KEY_LEFT, KEY_RIGHT, KEY_ESC,  KEY_U,
                        KEY_N,  KEY_RSHIFT, KEY_P,    KEY_C,     KEY_SPACE};
    for (int i = 0; i < 11; i++) {
        // The eleven entries hold the numbers 0 and 1, not digit characters. The nine dashes after
        // them show that nothing is written past the last entry.
        std::string state(20, '-'), expected = std::string(11, 0) + "---------";
        key[keys[i]] = expected[i] = 1;
        updatekeys(state.data());
        EXPECT_EQ(state, expected) << i;
        // Released again, so that the next round finds a single key down.
        key[keys[i]] = 0;
    }
}
