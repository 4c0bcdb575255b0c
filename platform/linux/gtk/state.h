// Inside the GTK backend only: the native side of a window and the entries
// of the backend table.
#pragma once

// First, so that its TRUE and FALSE come before GLib's guarded ones.
#include "platform/win32.h"

#include <gtk/gtk.h>

struct WindowRecord;

struct GtkNativeWindow {
    GtkWidget *window = nullptr;
    // The client area: a drawing area that shows the client picture.
    GtkWidget *area = nullptr;
    // The last size and position GTK reported (the position as the outer
    // rectangle's corner), so that each change is handled once.
    int allocatedWidth = -1;
    int allocatedHeight = -1;
    int positionX = 0;
    int positionY = 0;
    bool positionKnown = false;
    // Where an X11 window manager's frame sits against the outer rectangle
    // (windows.cpp, placeFrame); settled by the frame of the mapped window.
    int frameShiftX = 0;
    int frameShiftY = 0;
    bool frameSettled = false;
    // While the window procedure refuses size changes, this timeout asks it
    // again now and then, and lets the window be sized once it agrees.
    guint lockProbe = 0;
    // Whether the window manager and the title bar offer minimising, and the
    // window manager resizing and maximising (not while the size is held).
    bool minimiseOffered = true;
    // GTK destroyed the top-level itself (windowend.cpp): it is not destroyed again.
    bool destroyedByGtk = false;
    // The monitor the compositor last showed the window on (Wayland), -1 before it said.
    int shownOnMonitor = -1;
};

GtkNativeWindow *nativeOf(WindowRecord *window);
// The handle travels as the signal handlers' user data: a stale one finds nothing.
gpointer handleData(HWND hwnd);
WindowRecord *windowOfData(gpointer data);

// The widgets' lifetime (windowend.cpp): held by reference from creation on,
// with a window destroyed from outside taken as the window's end; released
// (and destroyed, unless GTK did) with the window record.
void holdNativeWindow(GtkNativeWindow *native, HWND hwnd);
void releaseNativeWindow(GtkNativeWindow *native, HWND hwnd);

// Sizes the native window so that its client area is the record's: a size the
// window procedure refused, or one it chose itself (windows.cpp).
void holdNativeSize(WindowRecord *window);

// The desktop's settings (settings.cpp): from GTK's start on, the system DPI
// follows the desktop's text DPI, and a change reaches every window.
void watchDesktopSettings();

// Input (input.cpp): mouse buttons on the client area, keys on the window.
void connectInputSignals(GtkWidget *window, GtkWidget *area, HWND hwnd);
bool gtkClientOrigin(WindowRecord *window, POINT *origin);

// The backend table's entries (windows.cpp, messages.cpp, system.cpp).
void gtkCreateWindow(WindowRecord *window);
void gtkDestroyWindow(WindowRecord *window);
void gtkShowWindow(WindowRecord *window, bool visible);
void gtkTitleChanged(WindowRecord *window);
void gtkSizeLimitsChanged(WindowRecord *window);
void gtkPresentPicture(WindowRecord *window, const RECT &area);
void gtkSystemCommand(WindowRecord *window, UINT command);
int gtkDeviceScale(WindowRecord *window);
cairo_surface_t *gtkCreatePicture(WindowRecord *window, int width, int height, int scale);
void gtkWaitForEvents(DWORD timeoutMs);
void gtkPollEvents();
// Runs GTK's main loop until done is set by what it dispatches, for at most limitMs.
void iterateUntil(const bool &done, guint limitMs);
// Runs GTK's pending idle work (its accessibility's focus reports among it), for
// at most 200 ms: before a menu or dialog takes the focus from the main window.
void finishIdleWork();
DWORD gtkTickCount();
void gtkLocalTime(SYSTEMTIME *time);
void gtkScreenArea(RECT *screen, RECT *workArea);
// Device pixels per logical pixel of the primary monitor (or the first one).
int gtkDisplayScale();
bool gtkCursorPosition(POINT *point);
// The monitors, the primary one first, and the one a window is on (Wayland).
bool gtkMonitorArea(int index, RECT *monitor, RECT *workArea);
int gtkWindowMonitor(WindowRecord *window);
// Accessibility: the client area, a drawing area whose accessible shows the
// window's IAccessible to ATK (accessibility.cpp), and NotifyWinEvent
// (accessibleevents.cpp).
GtkWidget *createClientArea(HWND hwnd);
void gtkWinEvent(WindowRecord *window, DWORD event, LONG objectId, LONG childId);
// "Blue 500 # 2, 1, 9, 6, F, 3": the name of the object that has the focus in a
// window's client area and its value, unless the name says it already
// ("Accent Light # 8, 4, F, F, F, F"); g_free it; null when there is none.
gchar *focusedAccessibleLabel(HWND hwnd);
