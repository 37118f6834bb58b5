// viewframe DIR X Y HEADING OUT.pcx: the runner's view from a cell of the grids in DIR.
#include "common/fatal.h"
#include "common/rawfile.h"
#include "game/cfil.h"
#include "game/minne.h"
#include "game/run.h"
#include "tools/toolkit.h"
#include "view/sprites.h"

#include <algorithm>

// The grid must have room for WIDTH * WIDTH cells of cellbytes each. A shorter file ends the
// program; bytes beyond the grid are ignored.
static void loadgrid(const std::string &namn, void *grid, int cellbytes)
{
    const int file = openordie(namn.c_str(), O_RDONLY, "Cannot read ");
    if (read(file, grid, WIDTH * WIDTH * cellbytes) != WIDTH * WIDTH * cellbytes)
        fatal("Too short for a grid: ", namn.c_str());
    close(file);
}

int main(int argc, char **argv)
{
    if (argc != 6)
        fatal("Usage: viewframe DIR X Y HEADING OUT.pcx\n");
    const std::string folder = argv[1];
    // Arguments are checked before start-up, so a bad one fails at once.
    const int x = numberarg(argv[2], 0, WIDTH - 1), y = numberarg(argv[3], 0, WIDTH - 1);
    const int heading = numberarg(argv[4], 0, TURN - 1);

    startheadless();
    loadgrid(folder + "/mapheight.raw", mapheight[0], sizeof(unsigned int));
    loadgrid(folder + "/colormap1.raw", colormap1, 1);
    loadgrid(folder + "/treemap.raw", treemap, 1);
    if (*std::max_element(treemap, treemap + WIDTH * WIDTH) > SPRITE_CODES)
        fatal("treemap.raw holds a sprite code that does not exist.\n");

    // A cell is 16 position units wide and + 8 is its middle: x = 3 gives 56, and 56 >> 4 is 3
    // again. The eye stands melangd above the ground of that cell.
    drawscene({x * 16 + 8, y * 16 + 8, int(mapheight[y][x] + melangd)}, runstate().rikt, heading);
    savepicture(argv[5], halfscreen);
    return 0;
}
