// The DOS video driver ids on this platform, and the memory lock of interrupt handlers.
#pragma once

#include <allegro.h>

// Keeps a timer handler and the variable it touches in memory.
#define LOCK_HANDLER(handler, variable)                                                            \
    do {                                                                                           \
        LOCK_FUNCTION(handler);                                                                    \
        LOCK_VARIABLE(variable);                                                                   \
    } while (0)

// Starts the graphics library. On failure the result is false and allegro_error says why.
bool startlibrary();

// Sets the 640x480 mode with 256 colours: id 0 gives a window and the VESA ids 3 to 5 the full
// screen. For any other id, or on failure, the result is false and allegro_error says why.
bool setdrivermode(int id);
