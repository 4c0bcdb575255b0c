// System information on GTK: the primary monitor, the real clocks, the pointer.
//   [X] screen and work area of the primary monitor (or the first one), in logical pixels;
//       its device scale, for what has no window of its own (the screen's DC, dialogs)
//   [X] GetTickCount: the monotonic clock in milliseconds
//   [X] GetLocalTime: the local wall-clock time, past the year 9999 too; the last one
//       read while the C library cannot break the clock down
//   [X] GetCursorPos: the pointer in logical screen coordinates (X11; Wayland tells
//       applications little about the pointer outside their windows)
//   [X] the other monitors, each with its work area; on Wayland the monitor a window
//       is on is the compositor's word (the window's place there is our own guess)
#include "platform/linux/gtk/state.h"

#include <gdk/gdkwayland.h>
#include <time.h>

namespace {

// What a display without monitor information is taken to be.
const RECT FALLBACK_SCREEN = {0, 0, 1920, 1080};

GdkMonitor *primaryMonitor() {
    GdkDisplay *display = gdk_display_get_default();
    if (!display)
        return nullptr;
    GdkMonitor *monitor = gdk_display_get_primary_monitor(display);
    return monitor ? monitor : gdk_display_get_monitor(display, 0);
}

// The monitors in the layer's order: the primary one first, then the others as GDK lists them.
GdkMonitor *monitorAtIndex(int index) {
    GdkDisplay *display = gdk_display_get_default();
    GdkMonitor *primary = primaryMonitor();
    if (index == 0 || !primary)
        return index == 0 ? primary : nullptr;
    const int count = gdk_display_get_n_monitors(display);
    for (int i = 0, others = 0; i < count; i++) {
        GdkMonitor *monitor = gdk_display_get_monitor(display, i);
        if (monitor != primary && ++others == index)
            return monitor;
    }
    return nullptr;
}

RECT rectOf(const GdkRectangle &area) {
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

void readMonitor(GdkMonitor *monitor, RECT *area, RECT *workArea) {
    GdkRectangle geometry = {}, work = {};
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    *area = rectOf(geometry);
    *workArea = rectOf(work);
}

}  // namespace

DWORD gtkTickCount() {
    return static_cast<DWORD>(g_get_monotonic_time() / 1000);
}

// From the C library rather than GLib, whose dates end with the year 9999: a
// wall clock set past that still shows its time. A clock beyond what even the
// C library can break down keeps the last time it gave.
void gtkLocalTime(SYSTEMTIME *time) {
    static SYSTEMTIME last = {};
    timespec now = {};
    tm local = {};
    if (clock_gettime(CLOCK_REALTIME, &now) == 0 && localtime_r(&now.tv_sec, &local)) {
        last.wYear = static_cast<WORD>(local.tm_year + 1900);
        last.wMonth = static_cast<WORD>(local.tm_mon + 1);
        last.wDayOfWeek = static_cast<WORD>(local.tm_wday);
        last.wDay = static_cast<WORD>(local.tm_mday);
        last.wHour = static_cast<WORD>(local.tm_hour);
        last.wMinute = static_cast<WORD>(local.tm_min);
        last.wSecond = static_cast<WORD>(local.tm_sec);
        last.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
    }
    *time = last;
}

void gtkScreenArea(RECT *screen, RECT *workArea) {
    GdkMonitor *monitor = primaryMonitor();
    if (!monitor) {
        *screen = FALLBACK_SCREEN;
        *workArea = FALLBACK_SCREEN;
        return;
    }
    readMonitor(monitor, screen, workArea);
}

bool gtkMonitorArea(int index, RECT *monitor, RECT *workArea) {
    GdkMonitor *found = monitorAtIndex(index);
    if (!found)
        return false;
    readMonitor(found, monitor, workArea);
    return true;
}

int gtkWindowMonitor(WindowRecord *window) {
    GdkDisplay *display = gdk_display_get_default();
    GtkNativeWindow *native = nativeOf(window);
    GdkWindow *shown = native && native->window ? gtk_widget_get_window(native->window) : nullptr;
    if (!display || !GDK_IS_WAYLAND_DISPLAY(display) || !shown)
        return -1;
    GdkMonitor *monitor = gdk_display_get_monitor_at_window(display, shown);
    for (int index = 0; GdkMonitor *listed = monitorAtIndex(index); index++)
        if (listed == monitor)
            return index;
    return -1;
}

int gtkDisplayScale() {
    GdkMonitor *monitor = primaryMonitor();
    return monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
}

bool gtkCursorPosition(POINT *point) {
    *point = {0, 0};
    GdkDisplay *display = gdk_display_get_default();
    GdkSeat *seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice *pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer)
        return false;
    gint x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    *point = {x, y};
    return true;
}
