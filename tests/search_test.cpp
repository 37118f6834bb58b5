// The route search and its open list.
#include "game/cfil.h"
#include "game/faktload.h"
#include "game/minne.h"
#include "game/openlist.h"
#include "game/results.h"
#include "game/search.h"
#include "terrain/paths.h"
#include "tests/fixture.h"

#include <cmath>
#include <fcntl.h>
#include <random>

constexpr int WALL = 9; // an impassable ground code

class Search : public Game
{
  protected:
    // 777 marks the words that makepath has not written; the tests look for it to see where a
    // record ends or that there is none.
    std::vector<unsigned int> record = std::vector<unsigned int>(PATH_RECORD, 777);

    void SetUp() override
    {
        Game::SetUp();
        std::fill_n(faktarray, 256, 0);
        faktarray[WALL] = 100;
        faktarray[FAKT_SLOPE] = 1;
    }

    void lay(int x, int y, int xto, int yto)
    {
        makepath(mapheight[0], colormap1, pm, x, y, xto, yto, record.data());
    }

    // What the search of one leg writes to the file.
    std::string fastest(int x, int y, int xto, int yto, int &row)
    {
        // The file is emptied on each call, so the text returned is the work of this one search.
        const int file = open("leg.vvl", O_WRONLY | O_CREAT | O_TRUNC, 0666);
        makefastest(mapheight[0], colormap1, pm, x, y, xto, yto, record.data(), row, file);
        close(file);
        return readfile("leg.vvl");
    }
};

// The list's discipline in its plainest form: the cell taken, or -1.
static int scan(ints &list)
{
    // Starting at UNREACHED with a strict comparison means that an impassable cell is not taken,
    // and that the earliest in the list wins a tie.
    float best = UNREACHED;
    int *taken = nullptr;
    for (int &cell : list) {
        if (pm[cell].totkost < best) {
            best = pm[cell].totkost;
            taken = &cell;
        }
    }
    if (!taken)
        return -1;
    // The last cell fills the gap. The real list has to keep the very same order, since the caller
    // compares the two element by element and ties depend on it.
    const int cell = *taken;
    *taken = list.back();
    list.pop_back();
    return cell;
}

// Small whole costs make ties the rule; a step in eight is impassable.
static void searchbesidescan(std::mt19937 &dice)
{
    constexpr int side = 16;
    for (int y = 0; y < side; y++)
        std::fill_n(pm + y * WIDTH, side, pathmem{UNREACHED, CELL_UNREACHED, 0});
    int x = dice() % side, y = dice() % side, count = 0;
    pm[cellindex(x, y)] = {0, CELL_DONE, 0};
    for (ints list;;) {
        for (int i = 0; i < 9; i++) {
            const int nx = x + i % 3 - 1, ny = y + i / 3 - 1, cell = cellindex(nx, ny);
            // The bounds come first in this condition because cell is no valid index when nx or ny
            // is outside; pm may be read only after them.
            if (nx < 0 || ny < 0 || nx >= side || ny >= side || pm[cell].visited == CELL_DONE)
                continue;
            const float cost = pm[cellindex(x, y)].totkost + (dice() % 8 ? dice() % 4 : INFINITY);
            // A cell enters the list even at infinite cost. A later, finite offer then reaches it
            // through cheapencell.
            if (pm[cell].visited == CELL_UNREACHED) {
                pm[cell] = {cost, CELL_OPEN, 0};
                list.push_back(cell);
                opencell(pm, cell, count);
            } else if (cost < pm[cell].totkost) {
                pm[cell].totkost = cost;
                cheapencell(pm, cell);
            }
        }
        // The scan runs first, on the costs as they stand, before set_cheapest_visited_done marks
        // a cell and moves x and y to it. A result of -1 from both ends the search: the list is
        // empty or holds nothing but impassable cells.
        const int expected = scan(list);
        ASSERT_EQ(set_cheapest_visited_done(pm, x, y, count) ? cellindex(x, y) : -1, expected);
        ASSERT_EQ(ints(maptemp[0], maptemp[0] + count), list);
        if (expected < 0)
            return;
    }
}

TEST_F(Search, TheHeapChoosesAsAPlainScanDoes)
{
    // The fixed seed repeats the same searches in every run, so a reported search number can be
    // found again.
    std::mt19937 dice(1);
    // An ASSERT in a helper leaves the helper alone; this wrapper makes the test stop too.
    for (int i = 0; i < 5000; i++)
        ASSERT_NO_FATAL_FAILURE(searchbesidescan(dice)) << "search " << i;
}

TEST_F(Search, AFullOpenListStopsShortOfThePathRecords)
{
    initpathmem(pm);
    pathrecord(0)[0] = 777;
    int count = 0;
    // This leaves one place in the list. Expanding (300, 300), whose neighbours are still
    // unopened, fills it and then has to give up, and the 777 in the first path record must
    // survive.
    for (int cell = 0; cell < 29999; cell++)
        opencell(pm, cell, count);
    pm[cellindex(300, 300)] = {0, CELL_DONE, 0};
    EXPECT_FALSE(mark_neighbor_visited(300, 300, pm, mapheight[0], colormap1, count));
    EXPECT_EQ(count, 30000);
    EXPECT_EQ(pathrecord(0)[0], 777u);
}

TEST_F(Search, AnExpansionDrawsOncePerPassableNeighbourRowByRow)
{
    setrond();
    // setrond starts the sequence over, so the costs below can be computed from these same draws.
    for (const int expected : {2, 1, 8, 8, 7, 3, 9, 9})
        EXPECT_EQ(rond(10), expected);

    setrond();
    initpathmem(pm);
    pm[cellindex(100, 100)] = {10, CELL_DONE, 0};
    colormap1[cellindex(100, 100)] = GROUND_PATH;
    colormap1[cellindex(101, 99)] = WALL;
    mapheight[100][101] = 40;
    int count = 0;
    mark_neighbor_visited(100, 100, pm, mapheight[0], colormap1, count);

    // A path trebles the speed, so a level step costs 5 / (10 + the draw).
    const struct {
        // The wall at (101, 99) uses no draw, so (99, 100) gets the third one, 8, and costs 5 /
        // 18. A diagonal step counts 1.41 times. The from codes fall from 12 to 4 row by row, with
        // 8 left out for the cell itself.
        int x, y, from;
        float cost;
    } steps[] = {{99, 99, 12, 1.41f * 5 / 12},  {100, 99, 11, 5.0f / 11},
                 {101, 99, 10, INFINITY},       {99, 100, 9, 5.0f / 18},
                 {101, 100, 7, 4.28f * 5 / 18}, {99, 101, 6, 1.41f * 5 / 17},
                 {100, 101, 5, 5.0f / 13},      {101, 101, 4, 1.41f * 5 / 19}};
    ASSERT_EQ(count, 8);
    for (int i = 0; i < 8; i++) {
        const int cell = cellindex(steps[i].x, steps[i].y);
        EXPECT_EQ(int(maptemp[0][i]), cell);
        EXPECT_EQ(pm[cell].from, steps[i].from);
        EXPECT_FLOAT_EQ(pm[cell].totkost, 10 + steps[i].cost) << i;
    }
}

TEST_F(Search, TheCorridorExcludesItsBorderAndIsOpenBeyondTheTarget)
{
    // The line runs from (100, 100) to (200, 100). Its corridor reaches 4 cells to the side, 14
    // behind the start, and has no end past the target.
    const int cases[][3] = {{150, 104, 1}, {150, 105, 0}, {86, 100, 1}, {85, 100, 0}, {400, 96, 1}};
    for (const auto &[x, y, inside] : cases)
        EXPECT_EQ(maxlen_to_line(x, y, 100, 100, 200, 100, 25), bool(inside)) << x << ", " << y;
}

TEST_F(Search, APathIsListedBackwardAndLayingItAgainTogglesRoad)
{
    paintground(90, 90, 200, 110, WALL);
    // The lane steps down one row between x = 130 and 131, so one diagonal move makes the route 60
    // steps long.
    paintground(100, 100, 130, 100, 0);
    paintground(131, 101, 160, 101, 0);
    for (const int code : {GROUND_PATH, GROUND_ROAD, GROUND_PATH}) {
        lay(100, 100, 160, 101);
        EXPECT_EQ(countpixels(realcolormap, code), 60);
    }
    // The count comes first, then x, y pairs from the target back. The sixtieth pair is (101,
    // 100), since the start is not listed, and the 777 after it shows that nothing more was
    // written.
    EXPECT_EQ(ints(&record[0], &record[5]), (ints{60, 160, 101, 159, 101}));
    EXPECT_EQ(ints(&record[119], &record[122]), (ints{101, 100, 777}));
    EXPECT_EQ(countpixels(screen, 55), 60);
}

TEST_F(Search, WithoutARouteNothingIsLaid)
{
    colormap1[cellindex(150, 100)] = WALL;
    paintground(0, 310, 511, 310, WALL);
    // A target on a wall; a start 7 cells from the left edge; one 475 rows down; and a wall across
    // the whole grid between start and target.
    const int cases[][4] = {
        {100, 100, 150, 100}, {7, 50, 60, 50}, {60, 475, 60, 400}, {60, 300, 60, 350}};
    for (const auto &[x, y, xto, yto] : cases) {
        lay(x, y, xto, yto);
        EXPECT_EQ(record[0], 777u) << x << ", " << y;
    }
    lay(50, 50, 50, 50);
    // A route of no steps does write its count, unlike the failures above, which leave the record
    // untouched.
    EXPECT_EQ(record[0], 0u);
    EXPECT_EQ(countpixels(realcolormap, GROUND_PATH) + countpixels(screen, 55), 0);
}

TEST_F(Search, AWindingRouteIsLaidOnlyIfItFitsItsRecord)
{
    // A lane one cell wide: along row 200, with a detour that adds 60 cells.
    for (const auto &[xto, laid] : {std::pair{466, 516}, {467, 0}}) {
        // Painting everything over also wipes out the path laid in the round before.
        paintground(0, 0, 511, 511, WALL);
        paintground(10, 200, xto, 200, 0);
        paintground(200, 200, 210, 200, WALL);
        paintground(200, 201, 200, 231, 0);
        paintground(201, 232, 209, 232, 0);
        paintground(210, 201, 210, 231, 0);
        record[0] = 0;
        lay(10, 200, xto, 200);
        EXPECT_EQ(int(record[0]), laid);
        EXPECT_EQ(countpixels(realcolormap, GROUND_PATH), laid);
    }
}

TEST_F(Search, TheFastestRouteGoesRoundSlowGround)
{
    faktarray[GROUND_MARSH] = 50;
    paintground(110, 90, 130, 110, GROUND_MARSH);
    int row = 2;
    const std::string leg = fastest(100, 100, 140, 100, row);
    // Four bytes for each cell, then two for the mark and four for the cost.
    ASSERT_EQ(leg.size(), 4 * record[0] + 6);
    const auto *words = reinterpret_cast<const std::uint16_t *>(leg.data());
    EXPECT_EQ(ints(words, words + 2), (ints{140, 100}));
    for (unsigned int i = 0; i < record[0]; i++)
        EXPECT_EQ(colormap1[cellindex(words[2 * i], words[2 * i + 1])], 0);
    EXPECT_EQ(leg.substr(leg.size() - 6),
              raw<std::uint16_t>({10000}) + raw<float>({pm[cellindex(140, 100)].totkost}));
    EXPECT_NEAR(pm[cellindex(140, 100)].totkost, 47, 3);
    // Costs from 44 to 50 give times in the twenties of seconds, so the last digit is left out.
    // Row 2 of the table is at y = 340 + 2 * 10.
    EXPECT_EQ(readtext(bmp, 520, 360, 3), "0.2");
    EXPECT_EQ(row, 3);
}

TEST_F(Search, AnEmptyLegHasItsMarkAndEscWritesNothing)
{
    int row = 0;
    // The two zero words after the mark are the four bytes of a cost of 0.0.
    EXPECT_EQ(fastest(50, 50, 50, 50, row), raw<std::uint16_t>({10000, 0, 0}));
    key[KEY_ESC] = 1;
    EXPECT_EQ(fastest(50, 50, 60, 50, row), "");
    // The empty leg moved the row on to 1; the interrupted one leaves it there.
    EXPECT_EQ(row, 1);
}
