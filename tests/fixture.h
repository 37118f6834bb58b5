// What the tests share: a scratch folder with the data, the game without a display, and a
// scripted player. The tests are linked so that the library's rest() and play_fli() come here.
#pragma once

#include "common/types.h"

#include <allegro.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using bytes = std::vector<unsigned char>;
using ints = std::vector<int>;
using step = std::function<void()>;

// Runs in a fresh copy of the data folder, with the game started up on level, empty ground.
class Game : public testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::string folder;
};

// Each time the game idles one tick passes and the player takes his next step. A game that
// goes on waiting long after the last step fails the test.
void then(step next);
void thenwait(int ticks);
void thenclick(int x, int y, int button = 1);
void thenkey(int librarykey, bool held);
bool scriptdone();

void setmouse(int x, int y, int buttons);

extern std::vector<std::string> played; // the animations asked for so far

// Expects `statement` to end the program with this status and exactly this on the console.
#define EXPECT_ENDS(statement, status, text)                                                       \
    EXPECT_EXIT((dup2(STDERR_FILENO, STDOUT_FILENO), statement), testing::ExitedWithCode(status),  \
                testing::Matcher<const std::string &>(text))

// Root may write anything; after this, write protection holds. For a child process only.
void becomeuser();

std::string readfile(const std::string &namn);
void writefile(const std::string &namn, const std::string &content);

// Values as they lie in a data file.
template <class Value = int> std::string raw(const std::vector<Value> &values)
{
    return std::string(reinterpret_cast<const char *>(values.data()),
                       values.size() * sizeof(Value));
}

// `length` characters of the library's font; '?' for a cell that holds something else.
std::string readtext(BITMAP *picture, int x, int y, int length);

// How many pixels have this colour.
int countpixels(BITMAP *picture, int colour);

// Fills a rectangle of the ground codes, corners included.
void paintground(int x, int y, int xto, int yto, int code);

inline int cellindex(int x, int y)
{
    return y * WIDTH + x;
}

// A fingerprint (FNV-1a) of a block of memory.
unsigned int fingerprint(const void *block, std::size_t count);
