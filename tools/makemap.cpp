// makemap N DIR: makes stored map N without a display and writes its grids and picture to DIR.
#include "common/fatal.h"
#include "tools/toolkit.h"

int main(int argc, char **argv)
{
    if (argc != 3)
        fatal("Usage: makemap N DIR\n");
    const int n = numberarg(argv[1], 1, 3);
    startheadless();
    makestoredmap(n);
    savegrids(argv[2]);
    return 0;
}
