/*
 * Settings and courses are stored as raw ints and pictures as plain bytes, with no header, so each
 * reader must take the values in the order its writer put them. Writers hand the whole content to
 * writeordie in one call.
 */
#include "game/files.h"

#include "common/fatal.h"
#include "common/rawfile.h"
#include "game/course.h"
#include "game/minne.h"
#include "game/nyol.h"

#include <algorithm>
#include <cstdint>
#include <vector>

void load(const char *namn, int *inst, int &seed)
{
    const int file = openordie(namn, O_RDWR, "Felaktigt filnamn: ");
    for (int i = 0; i < SETTINGS; i++)
        readvalue(file, inst[i]);
    readvalue(file, seed);
    close(file);
}

void save(const char *namn, int *inst, long seed)
{
    // The seed is narrowed to int because load reads it back as one, right after the settings.
    int values[SETTINGS + 1];
    std::copy_n(inst, SETTINGS, values);
    values[SETTINGS] = int(seed);
    writeordie(namn, values, sizeof values, "Fel filnamn: ");
}

void loaddefault(int *inst, int &seed)
{
    load("default.map", inst, seed);
    // This has to follow load, which writes the stored seed into the same variable.
    seed = setslump();
}

void loadraw(const char *namn, unsigned char *curv)
{
    const int file = openordie(namn, O_RDWR, "Fel loadraw filnamn: ");
    [[maybe_unused]] const ssize_t got = read(file, curv, WIDTH * WIDTH);
    close(file);
}

void saveraw(const char *namn, unsigned char *curv)
{
    writeordie(namn, curv, WIDTH * WIDTH, "Fel saveraw filnamn: ");
}

void loadbana(const char *namn, int *inst, int &antal)
{
    const int file = openordie(namn, O_RDWR, "Fel filnamn: ");
    readvalue(file, antal);
    // The count is judged before any point is read: kontroller, for one, has room for MAXPOINTS
    // pairs, and a larger count would write past it.
    const bool fits = antal >= 0 && antal <= MAXPOINTS;
    for (int i = 0; fits && i < 2 * antal; i++)
        readvalue(file, inst[i]);
    close(file);

    if (!fits)
        fatal("Damaged course file (it must hold 0 to 40 points): ", namn);
    for (int k = 0; k < antal; k++)
        if (!ongrid(inst[2 * k], inst[2 * k + 1]))
            fatal("Damaged course file (a point lies outside the map): ", namn);
}

void savebana(const char *namn, int *inst, int antal)
{
    std::vector<int> values{antal};
    // A negative antal is written as it stands but without points, since the range must not run
    // backwards; loadbana then refuses the file.
    values.insert(values.end(), inst, inst + 2 * std::max(antal, 0));
    writeordie(namn, values.data(), values.size() * sizeof(int), "Fel filnamn: ");
}

void loadmap(unsigned int *mh, int *)
{
    constexpr int side = 478; // rows and columns 1..478 of the grid
    std::vector<unsigned char> bytes(3 * side * side);
    const int file = openordie("ut.map", O_RDONLY, "Felaktigt filnamn: ");
    const ssize_t got = read(file, bytes.data(), bytes.size());
    close(file);

    const unsigned char *classes = &bytes[2 * side * side];
    // Height i ends at byte 2 * i + 1, so a short file stops the loop at its last whole height,
    // and a failed read, with got at -1, stops it at once.
    for (int i = 0; i < side * side && 2 * i + 1 < got; i++) {
        const int cell = (1 + i / side) * WIDTH + 1 + i % side;
        // Low byte first, then times 4: the bytes 16 and 1 give (16 + 256) * 4 = 1088.
        mh[cell] = (bytes[2 * i] | bytes[2 * i + 1] << 8) * 4;
        // The vector starts zeroed, so classes that a short file lacks count as 0 and make no
        // marsh.
        if (classes[i] == 14 || classes[i] == 15)
            colormap1[cell] = GROUND_MARSH;
    }
}

void readint(unsigned int *, int *ta, int x, int y)
{
    const int file = openordie("ut2.map", O_RDONLY, "Felaktigt filnamn: ");
    std::uint16_t record = 0;
    if (lseek(file, off_t(1440) * x + y, SEEK_SET) >= 0 && readvalue(file, record)) {
        ta[7] = record & 0xFF;
        ta[8] = record >> 8;
    }
    close(file);
}
