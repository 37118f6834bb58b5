/*
 * Asks for a driver id, stores it in GFXCFG and tries it out on the screen. The id from askdriver
 * passes through savegfxmode to initall, so the setting is already written when the mode is
 * tested, and a failed test leaves it in the file. loadgfxmode reads the setting back.
 */
#include "setup/vidpick.h"

#include "common/fatal.h"
#include "common/gfxcfg.h"
#include "common/rawfile.h"
#include "platform/dos.h"
#include "platform/driver.h"
#include "platform/signals.h"

static const char drivermenu[] = "Choose your videodriver:\n\n"
                                 "0 = autodetect (recommended)\n"
                                 "3 = vesa 1.x \n"
                                 "4 = vbe 2.0 banked moded)\n"
                                 "5 = vbe 2.0 linear framebuffer\n"
                                 "8 = ATI 18800/28800\n"
                                 "9 = ATI mach64\n"
                                 "10 = Cirrus 64xx\n"
                                 "11 = Cirrus 54xx\n"
                                 "12 = Paradise\n"
                                 "13 = S3\n"
                                 "14 = Trident\n"
                                 "15 = Tseng ET3000\n"
                                 "16 = Tseng ET4000\n"
                                 "17 = Video-7\n\n";

static bool listed(int id)
{
    return id == 0 || (id >= 3 && id <= 5) || (id >= 8 && id <= 17);
}

int vidpick::askdriver()
{
    for (;;) {
        conprint(drivermenu);
        int id = 0;
        const conreply reply = conreadint(id);
        if (reply == REPLY_ENDED)
            fatal("The input ended before a driver was chosen.\n");
        // A word, or an unlisted number such as 6, brings the menu up again.
        if (reply == REPLY_NUMBER && listed(id))
            return id;
    }
}

int vidpick::savegfxmode(int g)
{
    // An existing read-only file would otherwise refuse to be opened for writing.
    clearreadonly(GFXCFG);
    conclear();
    const int file = open(GFXCFG, O_OVERWRITE, 0666);
    if (file < 0 || !writevalue(file, g))
        fatal("Error");
    close(file);
    return g;
}

void vidpick::initall(char *, int GFXMODE)
{
    // The library must be running before a mode is set. If it does not start, no mode is tried,
    // and allegro_error still tells of the first failure.
    if (!startlibrary() || !setdrivermode(GFXMODE)) {
        conprint("Wrong driver!\n");
        conprint(allegro_error);
        conprint("\n");
        std::exit(1);
    }
    set_window_title("vidpick");
    textout_ex(screen, font, "It's working!!!!!!!", 100, 200, 1, 0);
    // Twenty short waits make up the two seconds, so that a signal is noticed after about 100 ms,
    // within the watching thread's grace time.
    for (int tenth = 0; tenth < 20; tenth++) {
        delay(100);
        endifsignalled();
    }
}

int vidpick::loadgfxmode()
{
    return readgfxcfg("kör vidpick.exe");
}
