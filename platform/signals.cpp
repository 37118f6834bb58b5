/*
 * Blocks SIGINT and SIGTERM and leaves them to a detached thread, which stores the signal's number
 * in `received`. The program can then end in good order through endifsignalled; if it does not get
 * there within GRACE, the thread ends it.
 */
#include "platform/signals.h"

#include "platform/dos.h"

#include <allegro.h>
#include <atomic>
#include <csignal>
#include <thread>

constexpr int GRACE = 500; // milliseconds for the program to come to endifsignalled

static sigset_t watched;
static std::atomic<int> received;

static void endbysignal()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // While blocked in this thread, the raised signal would stay pending instead of ending the
    // program.
    pthread_sigmask(SIG_UNBLOCK, &watched, nullptr);
    std::raise(received);
}

static void watch()
{
    int number = 0;
    sigwait(&watched, &number);
    received = number;
    delay(GRACE);
    endbysignal();
}

void watchsignals()
{
    sigemptyset(&watched);
    sigaddset(&watched, SIGINT);
    sigaddset(&watched, SIGTERM);
    // Threads inherit the mask of their creator, so this comes before the watching thread starts.
    pthread_sigmask(SIG_BLOCK, &watched, nullptr);
    std::thread(watch).detach();
}

void endifsignalled()
{
    if (!received)
        return;
    allegro_exit();
    endbysignal();
}
