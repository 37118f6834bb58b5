/*
 * Reads PCX pictures into plain byte arrays and builds the ground picture sets from them. A ground
 * picture goes through loadpcxmini, which also replaces pl and the screen's palette; darkening
 * then matches colours against pl, so it must follow the load of its own picture. Sprites take
 * only their pixels and leave both palettes alone.
 */
#include "view/pcxload.h"

#include "common/fatal.h"
#include "game/cfil.h"

#include <algorithm>
#include <cstdio>

constexpr int HEADER_BYTES = 128;
constexpr int RUN_MARK = 0xC0; // a byte above it is a count; the byte itself is a pixel
constexpr int GRASS_SETS = 10;

unsigned char *bildminne;
unsigned char pl[768];

static std::FILE *openpicture(const char *filnamn)
{
    std::FILE *file = std::fopen(filnamn, "rb");
    if (!file)
        fatal("Felaktigt filnamn: ", filnamn);
    return file;
}

static void decode(std::FILE *file, unsigned char *image, int pixels)
{
    // Clearing first lets the loop stop at the end of the file and still leave defined pixels.
    std::fill_n(image, pixels, 0);
    std::fseek(file, HEADER_BYTES, SEEK_SET);
    for (int n = 0; n < pixels;) {
        int value = std::getc(file), count = 1;
        if (value > RUN_MARK) {
            // A run is cut at the end of the picture, so it cannot write past image. The bytes
            // 0xC5, 7 give five pixels of colour 7.
            count = std::min(value - RUN_MARK, pixels - n);
            value = std::getc(file);
        }
        if (value == EOF)
            return;
        std::fill_n(image + n, count, value);
        n += count;
    }
}

static void readpalette(std::FILE *file)
{
    // The palette is the last 768 bytes of the file, so it is found without regard to where decode
    // stopped. The shift turns 0..255 into 0..63: 255 becomes 63.
    const bool present = std::fseek(file, -long(sizeof pl), SEEK_END) == 0 &&
                         std::fread(pl, sizeof pl, 1, file) == 1;
    for (unsigned char &component : pl)
        component = present ? component >> 2 : 0;
}

void loadpcxmini(const char *filnamn, unsigned char *image)
{
    std::FILE *file = openpicture(filnamn);
    decode(file, image, TILE_BYTES);
    readpalette(file);
    std::fclose(file);
    setpal(pl);
}

// The buffer needs room for pixels + cleared bytes. The cleared part is the transparent row that
// the scaler may read below the picture.
static void loadsprite(const char *filnamn, unsigned char *image, int pixels, int cleared)
{
    std::FILE *file = openpicture(filnamn);
    decode(file, image, pixels);
    std::fclose(file);
    std::fill_n(image + pixels, cleared, 0);
}

void loadpcxscale2(const char *filnamn, unsigned char *image)
{
    loadsprite(filnamn, image, 128 * 256, 256);
}

void loadpcxscale3(const char *filnamn, unsigned char *image)
{
    loadsprite(filnamn, image, 128 * 128, 128);
}

void loadpcxscale4(const char *filnamn, unsigned char *image)
{
    loadsprite(filnamn, image, 64 * 64, 64);
}

void rotmini(unsigned char *source, unsigned char *dest)
{
    // Row a becomes column 15 - a, so the top row ends up at the right edge. The two pictures must
    // not overlap, or texels would be overwritten before they are read.
    for (int a = 0; a < 16; a++)
        for (int b = 0; b < 16; b++)
            dest[b * 16 + 15 - a] = source[a * 16 + b];
}

// Of equally near entries the lowest wins.
static int nearestdarker(int colour, int percent)
{
    // Three components of 0..63 differ by 189 at most, so the first entry always beats 10000.
    int best = 0, bestdistance = 10000;
    for (int i = 0; i < PAL_SIZE; i++) {
        int distance = 0;
        for (int part = 0; part < 3; part++)
            distance += std::abs(pl[3 * colour + part] * percent / 100 - pl[3 * i + part]);
        if (distance < bestdistance) {
            best = i;
            bestdistance = distance;
        }
    }
    return best;
}

void makedarker(unsigned char *source, unsigned char *dest, int colminsk)
{
    unsigned char cache[PAL_SIZE] = {};
    for (int a = 0; a < TILE_BYTES; a++) {
        // 0 stands for not yet looked up. A colour whose match really is 0 is searched for again
        // each time, with the same result.
        if (!cache[source[a]])
            cache[source[a]] = nearestdarker(source[a], colminsk);
        dest[a] = cache[source[a]];
    }
}

static void makerotations(unsigned char *set)
{
    // Each turn starts from the one before, so the first tile must be filled and the order kept.
    for (int r = 0; r < 3; r++)
        rotmini(set + r * TILE_BYTES, set + (r + 1) * TILE_BYTES);
}

void loadsingle(const char *filnamn, unsigned char *image)
{
    loadpcxmini(filnamn, image);
    makerotations(image);
}

void getpicts(const char *filnamn, unsigned char *image)
{
    loadsingle(filnamn, image);
    for (int s = 1; s < GRASS_SETS; s++) {
        // Every set is darkened from the original, not from the set before, so rounding to palette
        // colours does not add up. Set 3 has 85 %.
        makedarker(image, image + s * SET_BYTES, 100 - 5 * s);
        makerotations(image + s * SET_BYTES);
    }
}

void restoregamepalette()
{
    // Besides the palette this rewrites the first ten sets in bildminne.
    getpicts("grn0.pcx", bildminne);
}
