// Ending the program with a word on the console.
#pragma once

#include <cstddef>
#include <cstdlib>

// Prints text and name, without a line end, and exits with status -1.
[[noreturn]] void fatal(const char *text, const char *name = "");

// Zero-filled memory; without it the program exits with status -1 after printing `complaint`.
template <class Item> Item *zeroed(std::size_t count, const char *complaint = "")
{
    void *memory = std::calloc(count, sizeof(Item));
    if (!memory)
        fatal(complaint);
    return static_cast<Item *>(memory);
}
