// The driver setting file, which vidpick writes and kvistra reads: one int, the driver id.
#pragma once

constexpr char GFXCFG[] = "gfx.cfg";

// The chosen driver id. When none has been chosen the program ends with `complaint`.
int readgfxcfg(const char *complaint);
