/*
 * Wraps open and write so that a failure, a short write or a failed close included, ends the
 * program with the file named.
 */
#include "common/rawfile.h"

#include "common/fatal.h"

int openordie(const char *namn, int flags, const char *complaint)
{
    const int file = open(namn, flags, 0666);
    if (file < 0)
        fatal(complaint, namn);
    return file;
}

void writeordie(const char *namn, const void *bytes, std::size_t count, const char *complaint)
{
    const int file = openordie(namn, O_OVERWRITE, complaint);
    if (write(file, bytes, count) != ssize_t(count) || close(file) != 0)
        fatal(complaint, namn);
}
