// Opens and closes a program's popup menu or About box many times, as fast as
// the program answers, for the end-to-end test of the memory each one costs:
//   escape  a right click at a client point of a window, then Escape once the
//           menu is mapped
//   arrows  the same right click, then Down and Return once the menu is mapped
//           (the first entry chosen by keys)
//   about   Alt+/ to the window, then Escape to the dialog once it is mapped
// and the next one once the menu or dialog is unmapped again. Input goes
// through XTest, and the menu is seen as an override-redirect window mapped on
// the root window that can be drawn on: GTK maps an input-only one for its
// grab first, and Escape sent then would dismiss a menu that is not on screen
// yet. No window manager runs, so the driver gives the keyboard focus itself.
//
// Usage: menu_driver MODE WINDOW X Y COUNT. Prints "opened N menus in S s"
// (or dialogs); exits 1 when one does not open or close within WAIT_MS.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

const int WAIT_MS = 5000;

enum class Mode { Escape, Arrows, About };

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

// A menu is an override-redirect window, a dialog a managed one; both can be drawn on.
bool isAwaitedWindow(Display *display, const XMapEvent &map, bool dialog) {
    XWindowAttributes attributes;
    return map.override_redirect != dialog && XGetWindowAttributes(display, map.window, &attributes) &&
           attributes.c_class == InputOutput;
}

// The next map of a menu or dialog window (its id in shown) or unmap of shown, or false on timeout.
bool waitForWindow(Display *display, bool mapping, bool dialog, Window *shown) {
    long long deadline = nowMs() + WAIT_MS;
    while (nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (mapping && event.type == MapNotify && isAwaitedWindow(display, event.xmap, dialog)) {
                *shown = event.xmap.window;
                return true;
            }
            if (!mapping && event.type == UnmapNotify && event.xunmap.window == *shown)
                return true;
        }
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    return false;
}

// Presses the keys in order and lets them go in reverse order.
void pressKeys(Display *display, std::initializer_list<KeySym> keys) {
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *key), False, CurrentTime);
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

void focus(Display *display, Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XFlush(display);
}

// Opens one menu or dialog and closes it again; false when either does not happen.
bool openAndClose(Display *display, Mode mode, Window window, int x, int y) {
    bool dialog = mode == Mode::About;
    Window shown = 0;
    if (dialog) {
        focus(display, window);
        pressKeys(display, {XK_Alt_L, XK_slash});
    } else {
        rightClick(display, window, x, y);
    }
    if (!waitForWindow(display, true, dialog, &shown))
        return false;
    if (dialog)
        focus(display, shown);
    if (mode == Mode::Arrows) {
        pressKeys(display, {XK_Down});
        pressKeys(display, {XK_Return});
    } else {
        pressKeys(display, {XK_Escape});
    }
    return waitForWindow(display, false, dialog, &shown);
}

bool modeNamed(const char *name, Mode *mode) {
    const struct {
        const char *name;
        Mode mode;
    } modes[] = {{"escape", Mode::Escape}, {"arrows", Mode::Arrows}, {"about", Mode::About}};
    for (const auto &entry : modes) {
        if (std::strcmp(entry.name, name) == 0) {
            *mode = entry.mode;
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    Mode mode = Mode::Escape;
    if (argc != 6 || !modeNamed(argv[1], &mode)) {
        std::fprintf(stderr, "usage: menu_driver escape|arrows|about WINDOW X Y COUNT\n");
        return 2;
    }
    Window window = std::strtoul(argv[2], nullptr, 0);
    int x = std::atoi(argv[3]), y = std::atoi(argv[4]), count = std::atoi(argv[5]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "menu_driver: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const char *what = mode == Mode::About ? "dialogs" : "menus";
    long long started = nowMs();
    for (int i = 0; i < count; i++) {
        if (!openAndClose(display, mode, window, x, y)) {
            std::fprintf(stderr, "menu_driver: %s %d did not open or close\n", what, i + 1);
            return 1;
        }
    }
    std::printf("opened %d %s in %.1f s\n", count, what, (nowMs() - started) / 1000.0);
    XCloseDisplay(display);
    return 0;
}
