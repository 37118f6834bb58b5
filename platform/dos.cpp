/*
 * Wraps the system clock, the console and file modes in small calls that keep no state of their
 * own.
 */
#include "platform/dos.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

daytime timeofday()
{
    timespec now{};
    tm local{};
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, &local);
    return {local.tm_min, local.tm_sec, int(now.tv_nsec / 10000000)};
}

void delay(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void conprint(const char *text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void conclear()
{
    // Output redirected to a file gets no escape codes.
    if (isatty(STDOUT_FILENO))
        conprint("\033[H\033[2J");
}

conreply conreadint(int &number)
{
    if (std::cin >> number)
        return REPLY_NUMBER;
    if (std::cin.eof() || std::cin.bad())
        return REPLY_ENDED;
    // The error state must go first, since ignore skips nothing on a failed stream.
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return REPLY_OTHER;
}

void clearreadonly(const char *namn)
{
    // The mask 07777 drops the file type from the mode, so the other permission bits are kept as
    // they were.
    struct stat status;
    if (stat(namn, &status) == 0)
        chmod(namn, (status.st_mode & 07777) | S_IWUSR);
}
