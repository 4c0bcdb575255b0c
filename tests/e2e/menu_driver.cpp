// Opens and closes a program's popup menu many times, as fast as the program
// answers, for the end-to-end test of the memory each menu costs: a right
// click at a client point of a window, then Escape once the menu is mapped,
// then the next click once it is unmapped again. Input goes through XTest, and
// the menu is seen as an override-redirect window mapped on the root window
// that can be drawn on: GTK maps an input-only one for its grab first, and
// Escape sent then would dismiss a menu that is not on screen yet.
//
// Usage: menu_driver WINDOW X Y COUNT. Prints "opened N menus in S s"; exits 1
// when a menu does not open or close within MENU_WAIT_MS.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

const int MENU_WAIT_MS = 5000;

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A window may be gone by the time it is asked about (GTK destroys its grab
// window when the menu closes): the request then fails, and nothing else.
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

bool isMenuWindow(Display *display, const XMapEvent &map) {
    XWindowAttributes attributes;
    return map.override_redirect && XGetWindowAttributes(display, map.window, &attributes) &&
           attributes.c_class == InputOutput;
}

// The next map of a menu window (its id in menu) or unmap of menu, or false on timeout.
bool waitForMenu(Display *display, bool mapping, Window *menu) {
    long long deadline = nowMs() + MENU_WAIT_MS;
    while (nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (mapping && event.type == MapNotify && isMenuWindow(display, event.xmap)) {
                *menu = event.xmap.window;
                return true;
            }
            if (!mapping && event.type == UnmapNotify && event.xunmap.window == *menu)
                return true;
        }
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    return false;
}

void pressKey(Display *display, KeySym key) {
    KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void rightClick(Display *display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    XFlush(display);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: menu_driver WINDOW X Y COUNT\n");
        return 2;
    }
    Window window = std::strtoul(argv[1], nullptr, 0);
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]), count = std::atoi(argv[4]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "menu_driver: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    long long started = nowMs();
    for (int i = 0; i < count; i++) {
        Window menu = 0;
        rightClick(display, window, x, y);
        if (!waitForMenu(display, true, &menu)) {
            std::fprintf(stderr, "menu_driver: menu %d did not open\n", i + 1);
            return 1;
        }
        pressKey(display, XK_Escape);
        if (!waitForMenu(display, false, &menu)) {
            std::fprintf(stderr, "menu_driver: menu %d did not close\n", i + 1);
            return 1;
        }
    }
    std::printf("opened %d menus in %.1f s\n", count, (nowMs() - started) / 1000.0);
    XCloseDisplay(display);
    return 0;
}
