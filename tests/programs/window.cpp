// Xlib and the game's headers have names in common, so Xlib stays in this file.
#include "tests/programs/window.h"

#include "platform/dos.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdlib>
#include <fstream>

constexpr int HOLD = 250; // milliseconds; the programs poll, and a run only once a frame

static Display *display;
static Window window;
static XImage *picture;

process startdisplay()
{
    const process server = launch("Xvfb -displayfd 1 -noreset -screen 0 1024x768x24");
    std::string number;
    // Xvfb writes the display number it picked to descriptor 1, which launch sends to the log.
    // good() is false when getline stops at the end of the file, so a number still without its
    // newline is read again.
    eventually([&] { return std::getline(std::ifstream(server.log), number).good(); });
    // Children inherit this variable and XOpenDisplay(nullptr) reads it too, so it has to be set
    // before either.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    display = XOpenDisplay(nullptr);
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; }); // a window may have closed
    return server;
}

void stopdisplay(const process &server)
{
    if (display)
        XCloseDisplay(display);
    kill(server.pid, SIGTERM);
    finish(server);
}

bool findwindow(const std::string &title)
{
    const outcome found = execute("xdotool search --sync --onlyvisible --name '^" + title + "$'");
    // A search that ends without output parses as 0, which the next line reports as no window.
    window = std::strtoul(found.console.c_str(), nullptr, 10);
    return display && window;
}

bool pointerarrives(int x, int y)
{
    return eventually([&] {
        Window root, child;
        // A query that fails leaves -1 here, which matches no point inside the window.
        int rootx, rooty, atx = -1, aty = -1;
        unsigned int buttons;
        XQueryPointer(display, window, &root, &child, &rootx, &rooty, &atx, &aty, &buttons);
        return atx == x && aty == y;
    });
}

static void xdotool(const std::string &command)
{
    execute("xdotool " + command);
    delay(HOLD);
}

static void pointat(int x, int y)
{
    xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y));
}

void click(int x, int y, int button)
{
    pointat(x, y);
    xdotool("mousedown " + std::to_string(button));
    xdotool("mouseup " + std::to_string(button));
}

void holdkey(const std::string &name)
{
    xdotool("keydown " + name);
}

void releasekey(const std::string &name)
{
    xdotool("keyup " + name);
}

void tapkey(const std::string &name)
{
    holdkey(name);
    releasekey(name);
}

void capture()
{
    if (picture)
        XDestroyImage(picture);
    // A failed XGetImage gives null, which capturedpixel turns into 0 and the next capture does
    // not try to free.
    picture = XGetImage(display, window, 0, 0, 640, 480, AllPlanes, ZPixmap);
}

int capturedpixel(int x, int y)
{
    return picture ? XGetPixel(picture, x, y) & 0xFFFFFF : 0;
}
