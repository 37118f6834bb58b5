// The reader of terrain-type files: text with `key = number` entries, cut into logical lines
// at every '!' and line end. The generator does not use what is read.
#pragma once

#include <cstdio>

constexpr int parameters = 25;  // entries of the table
constexpr int LINE_BYTES = 200; // a leading blank, 198 characters and the terminator

extern int parameter[parameters];                   // the values, at first their defaults
extern const char *const parametername[parameters]; // their keys

// Reads a logical line into s, after a blank; what does not fit LINE_BYTES is dropped.
// Returns 0 at the end of the file, else 1.
int readline(std::FILE *f, char *s, char end);

// Reads NAME.tt, or else tt/NAME.tt, into `parameter`; NAME is `typefile` up to its first dot.
// Returns 0 if neither opens, or if the name is longer than 16 characters or NAME than 13.
int load_terraintype(const char *typefile, int *tt);
