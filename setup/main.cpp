// vidpick: choose the graphics driver, store the choice, then try it.
#include "platform/dos.h"
#include "setup/vidpick.h"

#include <allegro.h>

int main(int, char **argv)
{
    const int id = vidpick::savegfxmode(vidpick::askdriver());
    conprint("\nNow, there will be a test. Is there no blue text you have choosen wrong.\n\n");
    delay(2000);
    vidpick::initall(argv[0], id);
    allegro_exit();
    conprint("\nFollow the instructions in readme.txt to run the game.\n");
    return 0;
}
