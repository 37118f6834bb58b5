/*
 * Fetches the stored driver id; an absent file, a short one and a stored 1000 all count as none
 * chosen.
 */
#include "common/gfxcfg.h"

#include "common/fatal.h"
#include "common/rawfile.h"

constexpr int NOT_CONFIGURED = 1000;

int readgfxcfg(const char *complaint)
{
    int id = NOT_CONFIGURED;
    const int file = open(GFXCFG, O_RDONLY);
    if (file >= 0) {
        readvalue(file, id);
        close(file);
    }
    if (id == NOT_CONFIGURED)
        fatal(complaint);
    return id;
}
