// Ctrl-C and SIGTERM.
//
// The graphics library's own handler shuts the library down in the middle of whatever it was
// doing, and often aborts. So the two signals are blocked, and a thread waits for them instead.
#pragma once

// Call before the library or any other thread starts. From then on either signal ends the
// program within half a second, wherever it is.
void watchsignals();

// If a signal has come: gives the desktop its screen mode back, and ends the program by it.
void endifsignalled();
