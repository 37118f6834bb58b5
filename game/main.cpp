// kvistra: start up, then menu, runs and results until the menu's exit button ends it all.
#include "game/cfil.h"
#include "game/meny.h"
#include "game/nyol.h"
#include "game/run.h"

int main(int, char **argv)
{
    GFXMODE = loadgfxmode();
    const int seed = setslump();
    initgrids();
    initall(argv[0], GFXMODE);
    inittimer();
    initgame();

    int nbrplayers = 1;
    for (;;) {
        const int antalkontroller = meny(nbrplayers, seed);
        runcourse(nbrplayers, antalkontroller);
        showresults(antalkontroller);
    }
}
