/*
 * Prints both strings in turn, then leaves through std::exit, so atexit handlers still run.
 */
#include "common/fatal.h"

#include "platform/dos.h"

void fatal(const char *text, const char *name)
{
    conprint(text);
    conprint(name);
    std::exit(-1);
}
