// The map settings, the picture cache, the courses and the importers.
#include "game/course.h"
#include "game/files.h"
#include "game/kartmeny.h"
#include "game/minne.h"
#include "game/results.h"
#include "tests/fixture.h"

#include <sys/stat.h>

using Files = Game;

TEST_F(Files, WritersKeepTheTailOfALongerFile)
{
    ints settings = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    writefile("a", std::string(60, 'x'));
    save("a", settings.data(), -2);
    EXPECT_EQ(readfile("a"), raw(settings) + raw({-2}) + "xxxx");

    writefile("a", std::string(24, 'x'));
    savebana("a", settings.data(), 2);
    EXPECT_EQ(readfile("a"), raw({2, 1, 2, 3, 4}) + "xxxx");
    loadbana("a", kontroller, kontkont);
    EXPECT_EQ(ints(kontroller, kontroller + 2 * kontkont), (ints{1, 2, 3, 4}));

    writefile("a", std::string(WIDTH * WIDTH + 1, 'x'));
    curves[WIDTH * WIDTH - 1] = '\n';
    saveraw("a", curves);
    EXPECT_EQ(readfile("a").substr(WIDTH * WIDTH - 2), std::string("\0\nx", 3));
    loadraw("a", treemap);
    EXPECT_TRUE(std::equal(curves, curves + WIDTH * WIDTH, treemap));
}

TEST_F(Files, WhatAShortFileLacksKeepsItsOldValue)
{
    writefile("a", raw({2, 50, 60}) + "\1\1");
    ints values(SETTINGS, 9);
    int seed = 9;
    load("a", values.data(), seed);
    EXPECT_EQ(ints(&values[0], &values[5]), (ints{2, 50, 60, 9, 9}));
    EXPECT_EQ(seed, 9);

    values.assign(4, 9);
    loadbana("a", values.data(), kontkont);
    EXPECT_EQ(values, (ints{50, 60, 9, 9}));

    curves[14] = 9;
    loadraw("a", curves);
    EXPECT_EQ(bytes(curves + 12, curves + 15), (bytes{1, 1, 9}));
}

TEST_F(Files, AWriteProtectedFileIsReportedLikeAMissingOne)
{
    int values[SETTINGS] = {}, number = 0;
    const std::pair<std::string, std::function<void(const char *)>> cases[] = {
        {"Felaktigt filnamn: ", [&](auto namn) { load(namn, values, number); }},
        {"Fel filnamn: ", [&](auto namn) { save(namn, values, 1); }},
        {"Fel filnamn: ", [&](auto namn) { loadbana(namn, values, number); }},
        {"Fel filnamn: ", [&](auto namn) { savebana(namn, values, 1); }},
        {"Fel loadraw filnamn: ", [](auto namn) { loadraw(namn, curves); }},
        {"Fel saveraw filnamn: ", [](auto namn) { saveraw(namn, curves); }}};
    writefile("locked", raw({0}));
    chmod("locked", 0444);
    for (const auto &c : cases)
        for (const char *namn : {"locked", "no/such"})
            EXPECT_ENDS((becomeuser(), c.second(namn)), 255, c.first + namn);
    EXPECT_EQ(readfile("locked"), raw({0}));

    EXPECT_ENDS(saveraw("/dev/full", curves), 255, "Fel saveraw filnamn: /dev/full");
    EXPECT_ENDS(loadmap(mapheight[0], values), 255, "Felaktigt filnamn: ut.map");
    EXPECT_ENDS(readint(mapheight[0], values, 0, 0), 255, "Felaktigt filnamn: ut2.map");
}

TEST_F(Files, ACourseThatIsTooLongOrLeavesTheMapIsRefused)
{
    const char *count = "Damaged course file (it must hold 0 to 40 points): a";
    const char *place = "Damaged course file (a point lies outside the map): a";
    const std::pair<ints, const char *> cases[] = {
        {ints(83, 41), count}, {{-1}, count}, {{1, 512, 0}, place}, {{2, 5, 5, 5, -1}, place}};
    for (const auto &c : cases) {
        writefile("a", raw(c.first));
        EXPECT_ENDS(loadbana("a", kontroller, kontkont), 255, c.second);
    }
    writefile("a", raw(ints(81, 40)));
    loadbana("a", kontroller, kontkont);
    EXPECT_EQ(kontkont, 40);
}

TEST_F(Files, ForeignTerrainIsImportedIntoTheInnerGrid)
{
    std::vector<std::uint16_t> heights(478 * 478, 1);
    bytes classes(478 * 478, 13);
    heights[478] = 65535;
    classes[1] = 14, classes.back() = 15;
    writefile("ut.map", raw(heights) + raw(classes));
    loadmap(mapheight[0], nullptr);
    EXPECT_EQ(ints(mapheight[2], mapheight[2] + 3), (ints{0, 262140, 4}));
    EXPECT_EQ(ints(mapheight[478] + 478, mapheight[478] + 480), (ints{4, 0}));
    EXPECT_EQ((ints{colormap1[cellindex(1, 1)], colormap1[cellindex(2, 1)],
                    colormap1[cellindex(478, 478)]}),
              (ints{0, 64, 64}));

    writefile("ut.map", std::string("\2\0\3", 3));
    loadmap(mapheight[0], nullptr);
    EXPECT_EQ(ints(mapheight[1] + 1, mapheight[1] + 3), (ints{8, 4})) << "a short file";

    writefile("ut2.map", std::string(1440 + 3, 0) + "\xFE\x07");
    int ta[9] = {};
    for (const int y : {3, 4, -5000}) { // the last two lie outside and change nothing
        readint(nullptr, ta, 1, y);
        EXPECT_EQ(ints(ta + 7, ta + 9), (ints{254, 7})) << y;
    }
}

// Reads a leg of a fastest-route file and checks that it leads step by step from one point of
// the course to the next.
static void expectleg(const std::uint16_t *&word, const int *leg)
{
    EXPECT_EQ(ints(word, word + 2), ints(leg + 2, leg + 4));
    for (; word[0] != LEG_END; word += 2) {
        const ints next = word[2] == LEG_END ? ints(leg, leg + 2) : ints(word + 2, word + 4);
        ASSERT_EQ(std::max(std::abs(word[0] - next[0]), std::abs(word[1] - next[1])), 1);
    }
    word += 3;
}

TEST_F(Files, TheStoredCoursesLieInsideTheirMapsAndHaveTheirRoutes)
{
    for (kartnr = '1'; kartnr <= '3'; kartnr++) {
        for (SAVEBANA = '1'; SAVEBANA <= '3'; SAVEBANA++) {
            SCOPED_TRACE(coursefilename(SAVEBANA));
            loadbana(coursefilename(SAVEBANA).c_str(), kontroller, kontkont);
            EXPECT_GE(kontkont, 6 + 2);
            EXPECT_LE(kontkont, 14 + 1) << "the results have room for 14 legs";
            EXPECT_GT(*std::min_element(kontroller, kontroller + 2 * kontkont), 8);
            EXPECT_LE(*std::max_element(kontroller, kontroller + 2 * kontkont), 472);

            const std::string file = readfile(fastestfilename());
            const auto *word = reinterpret_cast<const std::uint16_t *>(file.data());
            for (int i = 0; i < kontkont - 1; i++)
                ASSERT_NO_FATAL_FAILURE(expectleg(word, kontroller + 2 * i));
            EXPECT_EQ(reinterpret_cast<const char *>(word) - file.data(), long(file.size()));
        }
    }
}
