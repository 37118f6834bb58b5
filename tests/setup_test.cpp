// The driver setup's menu and its file.
#include "setup/vidpick.h"
#include "tests/fixture.h"

#include <iostream>
#include <set>
#include <sys/stat.h>

using DriverSetup = Game;

// Feeds the typed text to askdriver() through std::cin. The old buffer must go back before the
// local stream dies, or later reads would use a destroyed buffer.
static int answer(const std::string &typed)
{
    std::istringstream input(typed);
    std::streambuf *console = std::cin.rdbuf(input.rdbuf());
    testing::internal::CaptureStdout();
    const int id = vidpick::askdriver();
    testing::internal::GetCapturedStdout();
    std::cin.rdbuf(console);
    return id;
}

TEST_F(DriverSetup, AcceptsExactlyTheListedIds)
{
    const std::set<int> refused = {-1, 1, 2, 6, 7, 18};
    // The second line, 4, is an accepted id. A refused first line such as 6 makes askdriver() read
    // on and return 4, while 5 comes back at once.
    for (int id = -1; id <= 18; id++)
        EXPECT_EQ(answer(std::to_string(id) + "\n4\n"), refused.count(id) ? 4 : id);
    EXPECT_EQ(answer("vesa 3\n99999999999 5\n\n  17"), 17) << "the rest of a bad line is skipped";
}

static void overwritereadonly()
{
    becomeuser();
    writefile("gfx.cfg", raw({1000}) + "tail");
    chmod("gfx.cfg", 0444);
    vidpick::savegfxmode(5);
    std::exit(0);
}

TEST_F(DriverSetup, OverwritesAReadOnlyFileAndKeepsItsTail)
{
    EXPECT_ENDS(overwritereadonly(), 0, "");
    EXPECT_EQ(readfile("gfx.cfg"), raw({5}) + "tail");

    std::remove("gfx.cfg");
    // A directory of that name cannot be opened for writing, which forces the failing branch.
    mkdir("gfx.cfg", 0777);
    EXPECT_ENDS(vidpick::savegfxmode(5), 255, "Error");
}
