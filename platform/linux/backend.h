// The backend table: what windows, menus, dialogs and the clipboard need from
// the display system, with one implementation on GTK 3 (gtk/) and one with no
// display at all (offscreen/). Everything else in the layer is shared.
//
// Choosing a backend: main (entry.cpp) calls openPlatform; code that runs
// without that main (the test programs) gets one on first use, from
// SWATCHERY_PLATFORM ("offscreen" or "gtk"), falling back to offscreen when
// no display can be opened.
#pragma once

#include "platform/win32.h"

struct WindowRecord;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _GOptionContext GOptionContext;
typedef struct _GError GError;

// Slots for services a backend may provide later. A null slot means the
// service is absent and its calls fail the documented way (0 or FALSE).
// Whoever adds one defines the struct in its own header (user/menus.h,
// user/dialogs.h, user/clipboard.h) and points the slot of gtk/backend.cpp
// and offscreen/backend.cpp at its implementation.
struct MenuBackend;
struct DialogBackend;
struct ClipboardBackend;
struct DesktopColors;

struct Backend {
    const char *name;

    // Windows: the native counterpart of a WindowRecord (gtk/windows.cpp,
    // offscreen/windows.cpp). The record's fields are already set when these run.
    void (*createWindow)(WindowRecord *window);
    void (*destroyWindow)(WindowRecord *window);
    void (*showWindow)(WindowRecord *window, bool visible);
    void (*titleChanged)(WindowRecord *window);
    // The minimum client size or the size lock changed (see WindowRecord).
    void (*sizeLimitsChanged)(WindowRecord *window);
    // Part of the client picture changed outside a native redraw: show it.
    void (*presentPicture)(WindowRecord *window, const RECT &area);
    // SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE from DefWindowProcW.
    void (*systemCommand)(WindowRecord *window, UINT command);
    // Device pixels per logical pixel for a window's client picture.
    int (*deviceScale)(WindowRecord *window);
    // A client picture of the given logical size at the given scale, where the
    // display system keeps it (an X pixmap); null: an image in our memory.
    cairo_surface_t *(*createPicture)(WindowRecord *window, int width, int height, int scale);

    // Messages (gtk/messages.cpp, offscreen/messages.cpp). waitForEvents
    // returns once something may have arrived or timeoutMs has passed
    // (INFINITE_WAIT: no timer is due); pollEvents takes what is already there.
    void (*waitForEvents)(DWORD timeoutMs);
    void (*pollEvents)();

    // System (gtk/system.cpp, offscreen/system.cpp).
    DWORD (*tickCount)();
    void (*localTime)(SYSTEMTIME *time);
    void (*screenArea)(RECT *screen, RECT *workArea);
    bool (*cursorPosition)(POINT *point);

    // Runs once when the program ends (entry.cpp), for services that must
    // hand something over before the process goes. May be null.
    void (*shutdown)();

    // Later services.
    const MenuBackend *menus;
    const DialogBackend *dialogs;
    const ClipboardBackend *clipboard;

    // Where a window's client area starts on the screen, for ClientToScreen; false
    // or a null slot: the window's outer rectangle less the frame metrics.
    bool (*clientOrigin)(WindowRecord *window, POINT *origin);

    // NotifyWinEvent for a window: the accessibility events (gtk/accessibleevents.cpp
    // turns them into ATK signals; offscreen/accessibility.cpp records them).
    void (*winEvent)(WindowRecord *window, DWORD event, LONG objectId, LONG childId);

    // The desktop's colours and high-contrast setting (user/syscolors.h; gtk/contrast.cpp
    // reads the GTK theme, offscreen/contrast.cpp what a test set). A null slot:
    // Windows' default colours, no high contrast.
    void (*desktopColors)(DesktopColors *colors);

    // The monitors beside the primary one (screenArea's) for MonitorFromWindow
    // and GetMonitorInfoW (user/metrics.cpp), from index 1 on; false past the
    // last. A null slot: the primary monitor alone.
    bool (*monitorArea)(int index, RECT *monitor, RECT *workArea);
    // The monitor a window is on where the display system knows it better than
    // the window's rectangle does (on Wayland the rectangle's place is our own
    // guess); -1 or a null slot: the monitor is found from the rectangle.
    int (*windowMonitor)(WindowRecord *window);
};

#define INFINITE_WAIT 0xFFFFFFFFu

extern const Backend gtkBackend;
extern const Backend offscreenBackend;

// The backend in use, chosen on first use when openPlatform did not run.
const Backend &backend();
// Chooses the backend for the program: false (with a line on stderr) when the
// display cannot be opened or SWATCHERY_PLATFORM asks for anything but GTK
// (the offscreen backend needs a test to drive it).
bool openPlatform(int *argc, char ***argv);
void closePlatform();
// Test support: switch to another backend. Only valid with no window open.
void useBackend(const Backend &chosen);

// GTK start-up for the gtk backend (gtk/messages.cpp): false without a display.
bool openGtkDisplay(int *argc, char ***argv);
// Reads the command line with GTK's options added to the context's own and
// takes out what they recognise; GTK starts its part here, before any display
// opens. False (and error set) for an option neither knows or a bad value.
bool parseWithGtkOptions(GOptionContext *context, int *argc, char ***argv, GError **error);
