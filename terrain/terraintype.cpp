/*
 * Loads named whole numbers from a text file into a global table. load_terraintype cuts the file
 * into pieces with readline and offers each piece to readentry once per key. A value is
 * overwritten only when a readable number is found, so absent keys keep what the defaults or an
 * earlier load left there.
 */
#include "terrain/terraintype.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

int parameter[parameters] = {4,  6,  3,  5, 7,  4,  3,  5,  4,   60,  30, 30, 40,
                             10, 16, 50, 6, 75, 17, 14, 10, 100, 100, 3,  1};

// Matched with parameter by index, so both lists must keep the same order.
const char *const parametername[parameters] = {
    "rna1", "rna2",    "rna3",    "rnb1", "rnb2",  "rnb3",  "pipi", "tas", "v",
    "har",  "hpit_pe", "hpit_il", "ako",  "lisko", "mero",  "ph",   "pmk", "jk",
    "jkh",  "jkk",     "mm",      "bush", "open",  "paths", "sup"};

int readline(std::FILE *f, char *s, char end)
{
    int length = 0;
    // The blank lets readentry look at the character before a key that opens the line.
    s[length++] = ' ';
    for (;;) {
        const char c = char(std::getc(f)); // a byte 0xFF ends the file too
        if (c == end || c == '\n' || c == char(EOF)) {
            s[length] = 0;
            return c != char(EOF);
        }
        // Keeps the last byte for the terminator and reads on, so the rest of a long line is not
        // taken for a new one.
        if (length < LINE_BYTES - 1)
            s[length++] = c;
    }
}

static bool inword(unsigned char c)
{
    return std::isalnum(c) || c == '_';
}

// Only the key's first occurrence counts, and only as a whole word.
static void readentry(const char *text, const char *name, int &value)
{
    const char *found = std::strstr(text, name);
    if (!found || inword(found[-1]) || inword(found[std::strlen(name)]))
        return;
    const char *equals = std::strchr(found, '=');
    if (!equals)
        return;
    char *after = nullptr;
    // Without digits `after` stays at the start and the old value is kept; `har = 12x` gives 12.
    const long number = std::strtol(equals + 1, &after, 10);
    if (after != equals + 1 && number >= INT_MIN && number <= INT_MAX)
        value = int(number);
}

int load_terraintype(const char *typefile, int *)
{
    // For hills.dat base is 5, and hills.tt is tried before tt/hills.tt.
    const std::size_t base = std::strcspn(typefile, ".");
    if (std::strlen(typefile) > 16 || base > 13)
        return 0;
    const std::string namn = std::string(typefile, base) + ".tt";
    std::FILE *f = std::fopen(namn.c_str(), "r");
    if (!f)
        f = std::fopen(("tt/" + namn).c_str(), "r");
    if (!f)
        return 0;

    char text[LINE_BYTES];
    for (int more = 1; more;) {
        // The piece that ends the file is still searched, so a last line without a line end
        // counts.
        more = readline(f, text, '!');
        for (int i = 0; i < parameters; i++)
            readentry(text, parametername[i], parameter[i]);
    }
    std::fclose(f);
    return 1;
}
