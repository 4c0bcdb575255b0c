// The end of a native window that the program did not ask for. Another X
// client may destroy the top-level (XDestroyWindow, "xdotool windowclose"),
// and GTK destroys a top-level on its own when that happens; either way the
// window layer takes it as the window's end and runs DestroyWindow, so the
// program sees WM_DESTROY and ends through its own path, clipboard hand-over
// and exit code included.
//   [X] the native widgets held by reference: nothing the layer keeps points at freed memory
//   [X] X11 DestroyNotify for a top-level the layer did not destroy: DestroyWindow at
//       once, GDK's own tidying up of the gone window with its X errors ignored, and
//       none of GDK's warnings about a window destroyed behind its back
//   [X] GTK's "destroy" of a top-level the layer did not destroy (any display): DestroyWindow
//   [X] a DestroyNotify another client forged (XSendEvent): dropped before GDK sees it, as
//       the window lives on
//   [ ] a lost X connection (xkill): GDK ends the process itself (exit code 1)
#include "platform/linux/gtk/state.h"
#include "platform/linux/user/windowrecords.h"

#include <gdk/gdkx.h>

namespace {

WindowRecord *windowOfXid(Window xid) {
    for (auto &record : windowLayer().windows) {
        GtkNativeWindow *native = nativeOf(record.get());
        GdkWindow *top = native ? gtk_widget_get_window(native->window) : nullptr;
        if (top && GDK_IS_X11_WINDOW(top) && GDK_WINDOW_XID(top) == xid)
            return record.get();
    }
    return nullptr;
}

// Runs before GDK sees the event. GDK still takes the window for alive, so
// destroying it the usual way makes it send requests for a window that is
// gone; their errors are expected and ignored.
GdkFilterReturn destroyedByAnotherClient(GdkXEvent *native, GdkEvent *, gpointer) {
    auto *event = static_cast<XEvent *>(native);
    if (event->type != DestroyNotify)
        return GDK_FILTER_CONTINUE;
    // The server never sends this event on a client's behalf: GDK would take
    // a forged one for the truth and drop the window that still exists.
    if (event->xany.send_event)
        return GDK_FILTER_REMOVE;
    WindowRecord *window = windowOfXid(event->xdestroywindow.window);
    if (!window || window->destroying)
        return GDK_FILTER_CONTINUE;
    GdkDisplay *display = gdk_window_get_display(gtk_widget_get_window(nativeOf(window)->window));
    gdk_x11_display_error_trap_push(display);
    DestroyWindow(window->handle);
    gdk_x11_display_error_trap_pop_ignored(display);
    return GDK_FILTER_REMOVE;
}

void watchX11(GdkDisplay *display) {
    static bool watching = false;
    if (watching || !GDK_IS_X11_DISPLAY(display))
        return;
    watching = true;
    gdk_window_add_filter(nullptr, destroyedByAnotherClient, nullptr);
}

// GTK has destroyed the top-level itself: the widgets stay allocated while the
// layer holds them, and are not destroyed a second time.
void topLevelDestroyed(GtkWidget *, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window || window->destroying)
        return;
    nativeOf(window)->destroyedByGtk = true;
    DestroyWindow(window->handle);
}

}  // namespace

void holdNativeWindow(GtkNativeWindow *native, HWND hwnd) {
    g_object_ref(native->window);
    g_object_ref(native->area);
    g_signal_connect(native->window, "destroy", G_CALLBACK(topLevelDestroyed), handleData(hwnd));
    watchX11(gtk_widget_get_display(native->window));
}

void releaseNativeWindow(GtkNativeWindow *native, HWND hwnd) {
    gpointer data = handleData(hwnd);
    g_signal_handlers_disconnect_by_data(native->area, data);
    g_signal_handlers_disconnect_by_data(native->window, data);
    if (!native->destroyedByGtk)
        gtk_widget_destroy(native->window);
    g_object_unref(native->area);
    g_object_unref(native->window);
}
