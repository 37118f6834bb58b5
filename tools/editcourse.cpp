// editcourse N: lay a course on stored map N with the mouse, and save it with its fastest routes.
#include "common/fatal.h"
#include "game/cfil.h"
#include "game/course.h"
#include "game/input.h"
#include "game/minne.h"
#include "game/nyol.h"
#include "game/results.h"
#include "tools/toolkit.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        fatal("Usage: editcourse N\n");
    const int n = numberarg(argv[1], 1, 3);
    initgrids();
    initall(argv[0], 0);
    initgame();

    turnoffmouse();
    makestoredmap(n);
    kontkont = laycourse(curves, screen2[0], mebak, kontroller, treemap);

    SAVEBANA = editedcourse;
    const int lost = savecourse();
    std::printf("Wrote %s and %s; %d legs have no route.\n", coursefilename(SAVEBANA).c_str(),
                fastestfilename().c_str(), lost);
    return 0;
}
