// What the delivered data must look like to a player.
#include "game/cfil.h"
#include "game/course.h"
#include "game/faktload.h"
#include "game/files.h"
#include "game/minne.h"
#include "tests/fixture.h"
#include "tools/toolkit.h"

using Data = Game;

TEST_F(Data, ThePointersOutlineIsNearBlackInTheGameAndInTheMenus)
{
    constexpr int flicpalette = 128 + 16 + 6 + 4; // the first chunk of the first frame
    const std::string grass = readfile("grn0.pcx");
    for (const std::string &palette :
         {grass.substr(grass.size() - 768), readfile("tokarta.fli").substr(flicpalette, 768),
          readfile("kartatoh.fli").substr(flicpalette, 768)})
        for (const unsigned char level : palette.substr(3 * 128, 3))
            EXPECT_LT(level, 32);
}

// The largest difference between the mean colours of two ground pictures, in levels of 255.
static int contrast(const char *one, const char *other)
{
    int sums[3] = {};
    for (const auto &[namn, sign] : {std::pair{one, 1}, {other, -1}}) {
        PALETTE palette;
        const BITMAP *picture = load_pcx(namn, palette);
        for (int i = 0; i < 256; i++) {
            const RGB &c = palette[picture->line[0][i]];
            sums[0] += sign * c.r, sums[1] += sign * c.g, sums[2] += sign * c.b;
        }
    }
    return std::max({std::abs(sums[0]), std::abs(sums[1]), std::abs(sums[2])}) * 255 / 63 / 256;
}

TEST_F(Data, ARoadIsOfOneToneThatStandsOutFromTheGround)
{
    EXPECT_LE(contrast("path1.pcx", "path2.pcx"), 15);
    for (const char *ground : {"grn0.pcx", "sank0.pcx", "sank1.pcx"})
        EXPECT_GT(contrast("path1.pcx", ground), 30) << ground;
}

TEST_F(Data, TheBackdropEndsInOneColourForTheViewToContinue)
{
    const unsigned char *bottom = background->line[SCREENH - 1];
    EXPECT_EQ(bytes(bottom, bottom + VIEWW), bytes(VIEWW, bottom[0]));
}

static bool hilltop(int x, int y)
{
    for (int row = y - 12; row <= y + 12; row++)
        if (*std::max_element(&mapheight[row][x - 12], &mapheight[row][x + 13]) > mapheight[y][x])
            return false;
    return true;
}

// How many cells lie inside the highest contour around a hilltop.
static int ringarea(int x, int y)
{
    const auto level = [](int cell) {
        return (mapheight[0][cell] / 8 + 1000) / int(faktarray[FAKT_CONTOUR]);
    };
    BITMAP *sheet = create_bitmap(WIDTH, WIDTH);
    for (int cell = 0; cell < WIDTH * WIDTH; cell++)
        sheet->line[0][cell] = level(cell) >= level(cellindex(x, y));
    floodfill(sheet, x, y, 2);
    const int area = countpixels(sheet, 2);
    destroy_bitmap(sheet);
    return area;
}

TEST_F(Data, TheContoursLeaveTheMapReadableAndRingEveryControlOnAHilltop)
{
    int hills = 0;
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        makestoredmap(n);
        BITMAP *sheet = create_sub_bitmap(colormapbmp, 0, 0, 472, 480);
        const double percent = (countpixels(sheet, 210) + countpixels(sheet, 217)) / 472.0 / 4.8;
        EXPECT_TRUE(percent >= 9 && percent <= 16) << percent;

        for (const char digit : {'1', '2', '3'}) {
            loadbana(coursefilename(digit).c_str(), kontroller, kontkont);
            for (const int *p = kontroller; p < kontroller + 2 * kontkont; p += 2) {
                if (!hilltop(p[0], p[1]))
                    continue;
                hills++;
                EXPECT_LT(ringarea(p[0], p[1]), 1500) << p[0] << ", " << p[1];
            }
        }
    }
    EXPECT_GT(hills, 0);
}
