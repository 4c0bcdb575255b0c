// Windows on GTK 3: a top-level GtkWindow whose only child, a GtkDrawingArea,
// is the client area and shows the window's client picture.
//   [X] client size = outer size less the frame metrics, placed with gtk_window_move
//       where the display server allows it (X11; Wayland places windows itself)
//   [X] title (UTF-8), resizable with WS_THICKFRAME
//   [X] minimum size from WM_GETMINMAXINFO as geometry hints; while WM_WINDOWPOSCHANGING
//       refuses size changes the window is held at its size, with fixed hints on X11
//       and by sizing it back on Wayland, and refused moves are moved back; the hints
//       hold for the client area under client-side decorations too (Wayland), title
//       bar and shadow added by GTK
//   [X] minimise is not offered while the size is held, and is undone if it happens
//   [X] the close button (delete-event) posts WM_SYSCOMMAND SC_CLOSE and closes nothing itself
//   [X] a window destroyed from outside ends as DestroyWindow ends it (windowend.cpp)
//   [X] minimise, maximise and restore, both ways; IsIconic and IsZoomed follow the window
//       state, and a size given while the size was held is taken once it is free
//   [X] HiDPI: the client picture has the widget's scale factor, coordinates stay logical;
//       a picture the X server refuses is made in the program's memory instead
//   [X] the class icons (large and small) as the window's icon list
//   [X] the window activated (focus-in): WM_SETFOCUS
//   [ ] the window menu, SC_MOVE and SC_SIZE started by the program
#include <string>

#include "platform/linux/gtk/state.h"
#include "platform/linux/kernel/textconvert.h"
#include "platform/linux/user/resources.h"
#include "platform/linux/user/windowrecords.h"

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>

namespace {

// How often a window held at its size asks its procedure whether it may be sized again.
const guint LOCK_PROBE_MS = 100;

gboolean drawPicture(GtkWidget *, cairo_t *cr, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window || !window->picture)
        return FALSE;
    cairo_set_source_surface(cr, window->picture, 0, 0);
    cairo_paint(cr);
    return TRUE;
}

// SWATCHERY_TRACE_CLIENT=1 reports each new client size, and when the size
// starts and stops being held, on standard error: a Wayland compositor sees
// only the whole surface, decorations included, and on Wayland a held size
// shows in no hint, so tests learn both from the program.
bool tracingClient() {
    static const bool tracing = g_strcmp0(g_getenv("SWATCHERY_TRACE_CLIENT"), "1") == 0;
    return tracing;
}

void traceClientSize(int width, int height) {
    if (tracingClient())
        g_printerr("client %d %d\n", width, height);
}

void traceSizeHeld(bool held) {
    if (tracingClient())
        g_printerr("size %s\n", held ? "held" : "free");
}

// A size the window procedure did not accept: back to the size it has. GTK
// sizes the window with its title bar where it draws one (Wayland), so the
// client area's change is applied to the window's size.
void holdNativeSize(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native || (native->allocatedWidth == clientWidth(*window) && native->allocatedHeight == clientHeight(*window)))
        return;
    gint width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(native->window), &width, &height);
    gtk_window_resize(GTK_WINDOW(native->window), width - native->allocatedWidth + clientWidth(*window),
                      height - native->allocatedHeight + clientHeight(*window));
}

void areaAllocated(GtkWidget *, GdkRectangle *allocation, gpointer data) {
    WindowRecord *window = windowOfData(data);
    GtkNativeWindow *native = window ? nativeOf(window) : nullptr;
    if (!native || window->destroying)
        return;
    if (allocation->width == native->allocatedWidth && allocation->height == native->allocatedHeight)
        return;
    native->allocatedWidth = allocation->width;
    native->allocatedHeight = allocation->height;
    traceClientSize(allocation->width, allocation->height);
    if (allocation->width == clientWidth(*window) && allocation->height == clientHeight(*window))
        return;
    HWND hwnd = window->handle;
    deliverResize(window, allocation->width + FRAME_WIDTH, allocation->height + FRAME_HEIGHT);
    if ((window = findWindow(hwnd)))
        holdNativeSize(window);
}

gboolean windowConfigured(GtkWidget *widget, GdkEvent *, gpointer data) {
    WindowRecord *window = windowOfData(data);
    GtkNativeWindow *native = window ? nativeOf(window) : nullptr;
    if (!native || window->destroying)
        return FALSE;
    gint x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(widget), &x, &y);
    if (native->positionKnown && x == native->positionX && y == native->positionY)
        return FALSE;
    bool first = !native->positionKnown;
    native->positionKnown = true;
    native->positionX = x;
    native->positionY = y;
    // The first position is where the window manager put the window: the program's place still holds.
    if (!first) {
        HWND hwnd = window->handle;
        deliverMove(window, x, y);
        if (!(window = findWindow(hwnd)))
            return FALSE;
    }
    if (window->outer.left != x || window->outer.top != y)
        gtk_window_move(GTK_WINDOW(widget), window->outer.left, window->outer.top);
    return FALSE;
}

gboolean deleteRequested(GtkWidget *, GdkEvent *, gpointer data) {
    if (WindowRecord *window = windowOfData(data))
        deliverCloseRequest(window);
    return TRUE;
}

gboolean stateChanged(GtkWidget *, GdkEventWindowState *event, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window || window->destroying)
        return FALSE;
    bool iconified = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    if (iconified && !window->iconic && !nativeOf(window)->minimiseOffered) {
        gtk_window_deiconify(GTK_WINDOW(nativeOf(window)->window));
        return FALSE;
    }
    HWND hwnd = window->handle;
    setMaximized(window, (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0);
    if ((window = findWindow(hwnd)))
        setIconic(window, iconified);
    // A window mapped maximised (a window rule, a tiling layout) may have got its
    // size while the procedure still refused size changes: once the new state
    // lets it accept them, the size the window manager gave is asked for again.
    GtkNativeWindow *native = nativeOf(window = findWindow(hwnd));
    if (native && !window->iconic && !window->sizeLocked && native->allocatedWidth > 0 &&
        (native->allocatedWidth != clientWidth(*window) || native->allocatedHeight != clientHeight(*window)))
        deliverResize(window, native->allocatedWidth + FRAME_WIDTH, native->allocatedHeight + FRAME_HEIGHT);
    if ((window = findWindow(hwnd)) && !window->iconic)
        gtkPresentPicture(window, RECT{0, 0, clientWidth(*window), clientHeight(*window)});
    return FALSE;
}

void scaleChanged(GObject *, GParamSpec *, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window || window->destroying || window->scale == gtkDeviceScale(window))
        return;
    // Without a picture at the new scale the one at the old scale goes on showing.
    if (allocatePicture(window))
        invalidateClient(window, nullptr, true);
}

gboolean probeLock(gpointer data) {
    WindowRecord *window = windowOfData(data);
    GtkNativeWindow *native = window ? nativeOf(window) : nullptr;
    if (!native)
        return G_SOURCE_REMOVE;
    native->lockProbe = 0;
    HWND hwnd = window->handle;
    if (probeSizeLock(window)) {
        native->lockProbe = g_timeout_add(LOCK_PROBE_MS, probeLock, data);
        return G_SOURCE_REMOVE;
    }
    // Released: a size the window manager kept meanwhile is asked for again.
    if ((window = findWindow(hwnd)) && (native->allocatedWidth != clientWidth(*window) ||
                                        native->allocatedHeight != clientHeight(*window)) &&
        native->allocatedWidth > 0)
        deliverResize(window, native->allocatedWidth + FRAME_WIDTH, native->allocatedHeight + FRAME_HEIGHT);
    return G_SOURCE_REMOVE;
}

// GTK applies size hints to the whole window, which under client-side
// decorations includes the title bar and the shadow it draws. The client area
// asks for the content size, and the window's own request, decorations and
// all, becomes the hint; with decorations by the window manager both are equal.
GdkGeometry outerGeometry(GtkNativeWindow *native, int contentWidth, int contentHeight) {
    gtk_widget_realize(native->window);
    gtk_widget_set_size_request(native->area, contentWidth, contentHeight);
    GtkRequisition outer = {};
    gtk_widget_get_preferred_size(native->window, &outer, nullptr);
    GdkGeometry geometry = {};
    geometry.min_width = geometry.max_width = outer.width;
    geometry.min_height = geometry.max_height = outer.height;
    return geometry;
}

// The title bar layout GTK draws under client-side decorations, without the
// minimise button: "menu:minimize,maximize,close" becomes "menu:,maximize,close"
// (GTK skips the empty name).
std::string layoutWithoutMinimise(GtkWidget *widget) {
    gchar *layout = nullptr;
    g_object_get(gtk_widget_get_settings(widget), "gtk-decoration-layout", &layout, nullptr);
    std::string kept, name;
    for (const char *c = layout ? layout : "";; ++c) {
        if (*c && *c != ',' && *c != ':') {
            name += *c;
            continue;
        }
        if (name != "minimize")
            kept += name;
        name.clear();
        if (!*c)
            break;
        kept += *c;
    }
    g_free(layout);
    return kept;
}

void setTitleBarLayout(GtkWidget *child, gpointer layout) {
    if (GTK_IS_HEADER_BAR(child))
        gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(child), static_cast<const gchar *>(layout));
}

// While the window procedure holds the window at its size and place, the
// window is not offered for minimising: the window manager learns it from the
// allowed functions (X11), a title bar GTK draws itself shows no minimise
// button, and a minimise that happens anyway is undone in stateChanged.
void offerMinimise(GtkNativeWindow *native, bool offered) {
    if (native->minimiseOffered == offered)
        return;
    native->minimiseOffered = offered;
    if (GdkWindow *target = gtk_widget_get_window(native->window))
        gdk_window_set_functions(target, offered ? GDK_FUNC_ALL
                                                 : static_cast<GdkWMFunction>(GDK_FUNC_ALL | GDK_FUNC_MINIMIZE));
    std::string layout = layoutWithoutMinimise(native->window);
    gtk_container_forall(GTK_CONTAINER(native->window), setTitleBarLayout,
                         offered ? nullptr : const_cast<char *>(layout.c_str()));
}

// The window manager picks the size it shows from the list.
void setIcons(GtkWindow *top, const WindowRecord &window) {
    GList *icons = nullptr;
    for (HICON icon : {window.icon, window.smallIcon})
        if (GdkPixbuf *picture = pixbufOfIcon(icon))
            icons = g_list_append(icons, picture);
    if (icons)
        gtk_window_set_icon_list(top, icons);
    g_list_free(icons);
}

// After GTK's own handling, so that assistive technology hears of the window
// and the drawing area first and of the element the program focuses last.
gboolean focusGained(GtkWidget *, GdkEventFocus *, gpointer data) {
    if (WindowRecord *window = windowOfData(data))
        deliverFocus(window);
    return FALSE;
}

void connectWindowSignals(GtkNativeWindow *native, HWND hwnd) {
    gpointer data = handleData(hwnd);
    g_signal_connect(native->area, "draw", G_CALLBACK(drawPicture), data);
    g_signal_connect(native->area, "size-allocate", G_CALLBACK(areaAllocated), data);
    g_signal_connect(native->area, "notify::scale-factor", G_CALLBACK(scaleChanged), data);
    g_signal_connect(native->window, "configure-event", G_CALLBACK(windowConfigured), data);
    g_signal_connect(native->window, "delete-event", G_CALLBACK(deleteRequested), data);
    g_signal_connect(native->window, "window-state-event", G_CALLBACK(stateChanged), data);
    g_signal_connect_after(native->window, "focus-in-event", G_CALLBACK(focusGained), data);
    connectInputSignals(native->window, native->area, hwnd);
}

}  // namespace

GtkNativeWindow *nativeOf(WindowRecord *window) {
    return window ? static_cast<GtkNativeWindow *>(window->native) : nullptr;
}

gpointer handleData(HWND hwnd) {
    return static_cast<gpointer>(hwnd);
}

WindowRecord *windowOfData(gpointer data) {
    return findWindow(static_cast<HWND>(data));
}

void gtkCreateWindow(WindowRecord *window) {
    auto *native = new GtkNativeWindow;
    native->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    native->area = createClientArea(window->handle);
    gtk_widget_add_events(native->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    gtk_container_add(GTK_CONTAINER(native->window), native->area);
    gtk_widget_show(native->area);
    GtkWindow *top = GTK_WINDOW(native->window);
    gtk_window_set_title(top, utf8FromWide(window->title).c_str());
    gtk_window_set_resizable(top, (window->style & WS_THICKFRAME) ? TRUE : FALSE);
    gtk_window_set_default_size(top, clientWidth(*window), clientHeight(*window));
    gtk_window_move(top, window->outer.left, window->outer.top);
    setIcons(top, *window);
    window->native = native;
    holdNativeWindow(native, window->handle);
    connectWindowSignals(native, window->handle);
    gtkSizeLimitsChanged(window);
}

void gtkDestroyWindow(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native)
        return;
    window->native = nullptr;
    if (native->lockProbe)
        g_source_remove(native->lockProbe);
    releaseNativeWindow(native, window->handle);
    delete native;
}

void gtkShowWindow(WindowRecord *window, bool visible) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native)
        return;
    if (!visible) {
        gtk_widget_hide(native->window);
        return;
    }
    // The window manager learns the minimum size, and whether the window must
    // keep its size, before the user can first drag it.
    HWND hwnd = window->handle;
    askMinMaxInfo(window);
    if ((window = findWindow(hwnd)))
        probeSizeLock(window);
    if (findWindow(hwnd))
        gtk_widget_show(native->window);
}

void gtkTitleChanged(WindowRecord *window) {
    if (GtkNativeWindow *native = nativeOf(window))
        gtk_window_set_title(GTK_WINDOW(native->window), utf8FromWide(window->title).c_str());
}

// On X11 a held size is told to the window manager as equal minimum and
// maximum sizes. On Wayland the client chooses the size of a floating window
// and the layer holds it itself (areaAllocated): the hints stay as they are,
// as some compositors' title bars lose buttons when a maximum size comes and goes.
void gtkSizeLimitsChanged(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native)
        return;
    if (window->sizeLocked && !native->lockProbe)
        native->lockProbe = g_timeout_add(LOCK_PROBE_MS, probeLock, handleData(window->handle));
    if (!window->sizeLocked && native->lockProbe) {
        g_source_remove(native->lockProbe);
        native->lockProbe = 0;
    }
    bool hintsHold = window->sizeLocked && !GDK_IS_WAYLAND_DISPLAY(gtk_widget_get_display(native->window));
    GdkWindowHints hints =
        hintsHold ? static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE) : GDK_HINT_MIN_SIZE;
    int width = hintsHold ? clientWidth(*window) : window->minClientWidth;
    int height = hintsHold ? clientHeight(*window) : window->minClientHeight;
    GdkGeometry geometry = outerGeometry(native, width, height);
    gtk_window_set_geometry_hints(GTK_WINDOW(native->window), nullptr, &geometry, hints);
    // Minimising is offered exactly while the size is free.
    if (native->minimiseOffered == window->sizeLocked)
        traceSizeHeld(window->sizeLocked);
    offerMinimise(native, !window->sizeLocked);
}

void gtkPresentPicture(WindowRecord *window, const RECT &area) {
    if (GtkNativeWindow *native = nativeOf(window))
        gtk_widget_queue_draw_area(native->area, area.left, area.top, area.right - area.left,
                                   area.bottom - area.top);
}

void gtkSystemCommand(WindowRecord *window, UINT command) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native)
        return;
    GtkWindow *top = GTK_WINDOW(native->window);
    switch (command) {
    case SC_MINIMIZE:
        gtk_window_iconify(top);
        break;
    case SC_MAXIMIZE:
        gtk_window_maximize(top);
        break;
    case SC_RESTORE:
        gtk_window_deiconify(top);
        gtk_window_unmaximize(top);
        break;
    default:
        break;
    }
}

// The client picture lives with the display server where it can (an X
// pixmap): the pixels are wanted there anyway, and the program keeps its own
// copy of the screen in its back buffer. An X server short of memory refuses
// the pixmap (BadAlloc, which GDK would end the process for): the picture is
// then made in our memory.
cairo_surface_t *gtkCreatePicture(WindowRecord *window, int width, int height, int scale) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native)
        return nullptr;
    gtk_widget_realize(native->window);
    GdkWindow *target = gtk_widget_get_window(native->window);
    if (!target || gdk_window_get_scale_factor(target) != scale)
        return nullptr;
    GdkDisplay *display = gdk_window_get_display(target);
    bool x11 = GDK_IS_X11_DISPLAY(display);
    if (x11)
        gdk_x11_display_error_trap_push(display);
    cairo_surface_t *picture = gdk_window_create_similar_surface(target, CAIRO_CONTENT_COLOR, width, height);
    bool refused = x11 && gdk_x11_display_error_trap_pop(display) != 0;
    if (refused || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        if (x11)
            gdk_x11_display_error_trap_push(display);
        cairo_surface_destroy(picture);
        if (x11)
            gdk_x11_display_error_trap_pop_ignored(display);
        return nullptr;
    }
    return picture;
}

int gtkDeviceScale(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    int scale = native ? gtk_widget_get_scale_factor(native->area) : 1;
    return scale > 0 ? scale : 1;
}
