#include "platform/driver.h"

#include "common/types.h"
#include "platform/signals.h"

#include <cstdio>

constexpr int NO_SUCH_DRIVER = 8; // a chip driver that the library has only on DOS

bool startlibrary()
{
    watchsignals();
    if (allegro_init() == 0)
        return true;
    if (!allegro_error[0])
        std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "Unable to open the display");
    return false;
}

static bool trymode(int driver)
{
    return set_gfx_mode(driver, SCREENW, SCREENH, 0, 0) == 0;
}

bool setdrivermode(int id)
{
    set_color_depth(8);
    if (id == 0)
        return trymode(GFX_AUTODETECT_WINDOWED) || trymode(GFX_AUTODETECT);
    if (id >= 3 && id <= 5)
        return trymode(GFX_AUTODETECT_FULLSCREEN);
    // Never passed on as it is: the library takes -1 for text mode, which leaves no screen.
    return trymode(NO_SUCH_DRIVER);
}
