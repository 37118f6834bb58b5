// The data files are raw little-endian values, read and written by descriptor.
#pragma once

#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "values are stored as they lie in memory");

// How the programs open what they write: a longer old file keeps its tail.
constexpr int O_OVERWRITE = O_RDWR | O_CREAT;

// Opens a file, or ends the program with `complaint` and the name.
int openordie(const char *namn, int flags, const char *complaint);

// Makes `bytes` the start of a file, or ends the program with `complaint` and the name.
void writeordie(const char *namn, const void *bytes, std::size_t count, const char *complaint);

// Reads one value. At the end of the file `value` is left as it was and the result is false.
template <class Value> bool readvalue(int file, Value &value)
{
    Value got;
    if (read(file, &got, sizeof got) != sizeof got)
        return false;
    value = got;
    return true;
}

template <class Value> bool writevalue(int file, Value value)
{
    return write(file, &value, sizeof value) == sizeof value;
}
