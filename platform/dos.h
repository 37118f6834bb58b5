// What the programs used to get from DOS: the clock, the console and file attributes.
#pragma once

struct daytime {
    int minutes, seconds, hundredths;
};

enum conreply { REPLY_NUMBER, REPLY_OTHER, REPLY_ENDED };

// The time within the current hour.
daytime timeofday();

void delay(int milliseconds);

// Writes text to the console at once.
void conprint(const char *text);

// Clears the console, if it is a terminal.
void conclear();

// Reads a decimal number from the console. Anything else is skipped to the end of its line.
conreply conreadint(int &number);

// Gives the owner of a file the right to write it. A missing file is no error.
void clearreadonly(const char *namn);
