// The view's picture reader, the ground picture sets and the sprite picture memory.
#include "game/cfil.h"
#include "tests/fixture.h"
#include "view/pcxload.h"
#include "view/sprites.h"

using Pictures = Game;

static void writepicture(const bytes &stream, const bytes &palette = {})
{
    // The header is nothing but 0xFF, so a reader that took sizes from it would fail here. Without
    // a palette the file ends with the stream.
    writefile("test.pcx", std::string(128, '\xFF') + raw(stream) + raw(palette));
}

static bytes pixels(std::initializer_list<std::pair<int, int>> runs)
{
    bytes all;
    for (const auto &[count, value] : runs)
        all.insert(all.end(), count, value);
    return all;
}

TEST_F(Pictures, RunsCrossRowsAndStopAtTheLastPixel)
{
    bytes palette(768);
    palette[0] = 255, palette[1] = 4, palette[2] = 3;
    // 0xC0 is a pixel here, not a run of none. 0xC1 makes one pixel of 0xC7, and 0xFF starts a run
    // of 63. After 1 + 1 + 4 * 63 = 254 pixels the last run has room for 2 of its 63, and the 44
    // bytes behind stay 99.
    writepicture({0xC0, 0xC1, 0xC7, 0xFF, 1, 0xFF, 2, 0xFF, 3, 0xFF, 4, 0xFF, 5}, palette);
    bytes image(300, 99);
    loadpcxmini("test.pcx", image.data());
    EXPECT_EQ(image,
              pixels({{1, 0xC0}, {1, 0xC7}, {63, 1}, {63, 2}, {63, 3}, {63, 4}, {2, 5}, {44, 99}}));
    // Palette bytes are cut to six bits: 255 / 4 = 63, 4 / 4 = 1 and 3 / 4 = 0.
    EXPECT_EQ(bytes(pl, pl + 3), (bytes{63, 1, 0}));
    EXPECT_EQ((bytes{temp[0].r, temp[0].g, temp[0].b}), (bytes{63, 1, 0}));
}

TEST_F(Pictures, WhatAShortFileLacksIsZero)
{
    const struct {
        decltype(&loadpcxmini) read;
        int written;
    } readers[] = {{loadpcxscale2, 32768 + 256},
                   {loadpcxscale3, 16384 + 128},
                   {loadpcxscale4, 4096 + 64},
                   {loadpcxmini, 256}};
    // One pixel, then a run whose value is cut off, and no palette at all.
    writepicture({7, 0xC5});
    // loadpcxmini has to come last, as it alone of the four replaces the palette: the check that
    // opens each round would fail after it.
    for (const auto &reader : readers) {
        EXPECT_NE(bytes(pl, pl + 768), bytes(768)) << "a sprite leaves the palette alone";
        bytes image(reader.written + 1, 99);
        reader.read("test.pcx", image.data());
        EXPECT_EQ(image, pixels({{1, 7}, {reader.written - 1, 0}, {1, 99}}));
        EXPECT_ENDS(reader.read("none.pcx", image.data()), 255, "Felaktigt filnamn: none.pcx");
    }
    EXPECT_EQ(bytes(pl, pl + 768), bytes(768));
}

TEST_F(Pictures, TheGrassComesInTenBrightnessesAndFourRotations)
{
    bytes greys(768);
    // Colour i becomes the grey i for the first 64, so a brightness can be read off as a colour
    // number: 60 in set 0, 33 in set 9.
    for (int i = 0; i < 3 * 64; i++)
        greys[i] = i / 3 * 4;
    writepicture(pixels({{1, 60}, {255, 0}}), greys);
    getpicts("test.pcx", bildminne);
    // Where the top left pixel of a 16 by 16 tile lies after each quarter turn: top left, top
    // right, bottom right, bottom left.
    const int corners[] = {0, 15, 255, 240};
    for (int set = 0; set < 10; set++) {
        for (int r = 0; r < 4; r++) {
            bytes expected(256);
            expected[corners[r]] = 60 - 3 * set;
            const unsigned char *tile = bildminne + set * 1024 + r * 256;
            EXPECT_EQ(bytes(tile, tile + 256), expected) << "set " << set << " rotation " << r;
        }
    }
}

TEST_F(Pictures, DarkeningTakesTheLowerOfTwoEquallyNearColours)
{
    std::fill_n(pl, 768, 63);
    for (const auto &[index, grey] : {std::pair{0, 40}, {17, 22}, {40, 18}})
        std::fill_n(pl + 3 * index, 3, grey);
    // Half of 40 is 20, and 22 at index 17 and 18 at index 40 are both two away, so 17 wins. Half
    // of 63 is about 31, no farther from the 40 at index 0 than from the 22.
    bytes source = pixels({{100, 0}, {156, 5}}), dest(256, 99);
    makedarker(source.data(), dest.data(), 50);
    EXPECT_EQ(dest, pixels({{100, 17}, {156, 0}})) << "index 0 as a source and as a result";
}

TEST_F(Pictures, EachDeliveredPictureLiesInItsPlaceAsTheLibraryReadsIt)
{
    const auto expectpicture = [](const char *namn, const unsigned char *place, int w, int h) {
        PALETTE palette;
        const BITMAP *picture = load_pcx(namn, palette);
        ASSERT_EQ((ints{picture->w, picture->h}), (ints{w, h})) << namn;
        EXPECT_TRUE(std::equal(place, place + w * h, picture->line[0])) << namn;
    };
    const std::pair<const char *, int> grounds[] = {{"grn0.pcx", 0},   {"sank0.pcx", 10},
                                                    {"sank1.pcx", 11}, {"steep0.pcx", 12},
                                                    {"path2.pcx", 13}, {"path1.pcx", 14}};
    for (const auto &[namn, set] : grounds)
        expectpicture(namn, bildminne + set * 1024, 16, 16);

    const struct {
        const char *namn;
        int w, h;
        ints descriptor;
    } sprites[] = {{"tall.pcx", 128, 256, {24200, 0, 0, 3}},
                   {"tall2.pcx", 128, 256, {18200, 0, 32896, 2}},
                   {"gran.pcx", 128, 256, {24200, 0, 65792, 2}},
                   {"gran2.pcx", 128, 256, {16200, 0, 98688, 2}},
                   {"sten1.pcx", 128, 128, {8100, 1, 131584, 1}},
                   {"sten2.pcx", 128, 128, {8100, 1, 148096, 1}},
                   {"kontroll.pcx", 64, 64, {3000, 2, 164608, 1}}};
    bytes memory(168768 + 1, 99);
    loadallscaleimages(memory.data(), treedata);
    const t_data *d = treedata;
    for (const auto &sprite : sprites) {
        EXPECT_EQ((ints{d->widthmul, d->scalefunc, d->imoff, d->scalefakt}), sprite.descriptor);
        expectpicture(sprite.namn, &memory[d->imoff], sprite.w, sprite.h);
        // Each picture is followed by one blank row, which is why the second starts at 128 * 256 +
        // 128 = 32896. d moves on here, after its last use for this sprite.
        const unsigned char *row = &memory[d++->imoff + sprite.w * sprite.h];
        EXPECT_EQ(bytes(row, row + sprite.w), bytes(sprite.w)) << sprite.namn;
    }
    EXPECT_EQ(memory.back(), 99);
    EXPECT_EQ((ints{SPRITE_BYTES, antaltree, antalstenar, kontrollpic}), (ints{168768, 4, 2, 7}));
}
