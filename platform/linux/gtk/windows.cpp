// Windows on GTK 3: a top-level GtkWindow whose only child, a GtkDrawingArea,
// is the client area and shows the window's client picture.
//   [X] client size = outer size less the frame metrics, placed with gtk_window_move
//       where the display server allows it (X11; Wayland places windows itself)
//   [X] X11: the window manager's frame centred where the outer rectangle is, whatever
//       its size (_NET_FRAME_EXTENTS, asked for before the first map where the window
//       manager answers _NET_REQUEST_FRAME_EXTENTS, else as soon as it tells them)
//   [X] title (UTF-8), resizable with WS_THICKFRAME
//   [X] minimum size from WM_GETMINMAXINFO as geometry hints; while WM_WINDOWPOSCHANGING
//       refuses size changes the window is sized back to its size, and refused moves are
//       moved back; the hints hold for the client area under client-side decorations too
//       (Wayland), title bar and shadow added by GTK; asked for again when the window
//       moves (X11) or GDK reports it on another monitor at a configure or focus (Wayland)
//   [ ] a maximum size hint, also while the size is held: KWin's title bar loses its
//       close button for good when one comes and goes
//   [X] maximising and minimising are not offered while the size is held, and a minimise
//       that happens anyway is undone; resizing stays offered and is sized back
//   [X] the close button (delete-event) posts WM_SYSCOMMAND SC_CLOSE and closes nothing itself
//   [X] a window destroyed from outside ends as DestroyWindow ends it (windowend.cpp)
//   [X] minimise, maximise and restore, both ways; IsIconic and IsZoomed follow the window
//       state, and a size given while the size was held is taken once it is free
//   [X] HiDPI: the client picture has the widget's scale factor, coordinates stay logical;
//       a picture the X server refuses is made in the program's memory instead; a new
//       scale factor is a new device scale for the program (WM_DPICHANGED, metrics.cpp)
//   [X] the class icon's group at 16, 24, 32, 48, 64, 128 and 256 pixels as the window's icon list
//   [X] the window activated (focus-in): WM_SETFOCUS
//   [ ] the window menu, SC_MOVE and SC_SIZE started by the program
#include <cstring>
#include <string>

#include "platform/linux/gtk/state.h"
#include "platform/linux/kernel/textconvert.h"
#include "platform/linux/user/resources.h"
#include "platform/linux/user/windowrecords.h"

#include <gdk/gdkx.h>

namespace {

// How often a window held at its size asks its procedure whether it may be sized again.
const guint LOCK_PROBE_MS = 100;
// How long a window about to be shown waits for the window manager's frame
// extents, and how often it looks.
const gint64 FRAME_EXTENTS_WAIT_US = 100000;
const gulong FRAME_EXTENTS_POLL_US = 1000;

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
// only the whole surface, decorations included, and a held size shows in no
// hint, so tests learn both from the program.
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

// Where the frame goes for the outer rectangle's corner, and the reverse. As
// with sizes, GTK asks an X11 window manager only for a place other than the
// one it asked for last, so a mapped window is moved on the X window too: a
// place the window manager chose (KWin keeping a grown window on the screen)
// is left again.
void moveFrame(GtkNativeWindow *native, const RECT &outer) {
    int x = outer.left + native->frameShiftX;
    int y = outer.top + native->frameShiftY;
    gtk_window_move(GTK_WINDOW(native->window), x, y);
    GdkWindow *target = gtk_widget_get_window(native->window);
    if (target && GDK_IS_X11_WINDOW(target) && gtk_widget_get_mapped(native->window))
        gdk_window_move(target, x, y);
}

void outerCorner(GtkNativeWindow *native, gint *x, gint *y) {
    gtk_window_get_position(GTK_WINDOW(native->window), x, y);
    *x -= native->frameShiftX;
    *y -= native->frameShiftY;
}

// Whether the client area GTK allocated last has the size the record has.
bool hasRecordSize(const GtkNativeWindow *native, const WindowRecord &window) {
    return native->allocatedWidth == clientWidth(window) && native->allocatedHeight == clientHeight(window);
}

}  // namespace

// A size the window procedure did not accept, or one it set itself: the
// native window takes the size the record has. GTK sizes the window with its
// title bar where it draws one (Wayland), so the client area's change is
// applied to the window's size. On X11 GTK asks the window manager only for a
// size other than the one it asked for last, which the window manager's own
// sizing leaves as it was: the X window itself is sized too, by what the
// top-level has around the client area.
void holdNativeSize(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native || hasRecordSize(native, *window))
        return;
    gint width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(native->window), &width, &height);
    gtk_window_resize(GTK_WINDOW(native->window), width - native->allocatedWidth + clientWidth(*window),
                      height - native->allocatedHeight + clientHeight(*window));
    GdkWindow *target = gtk_widget_get_window(native->window);
    if (target && GDK_IS_X11_WINDOW(target))
        gdk_window_resize(target,
                          clientWidth(*window) + gtk_widget_get_allocated_width(native->window) -
                              gtk_widget_get_allocated_width(native->area),
                          clientHeight(*window) + gtk_widget_get_allocated_height(native->window) -
                              gtk_widget_get_allocated_height(native->area));
}

namespace {

// Back at the size the window procedure holds: a place the window manager
// chose for the other size (KWin keeps a grown window on the screen, and
// turns down the way back while it is grown) is left for the window's own.
// Once per size, so a window manager that keeps refusing is not asked again
// and again.
void keepPlace(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    gint x = 0, y = 0;
    outerCorner(native, &x, &y);
    if (native->positionKnown && !window->maximized && (x != window->outer.left || y != window->outer.top))
        moveFrame(native, window->outer);
}

// The size the window manager gave the client area, where the window
// procedure has another: asked for again, as a user's sizing would.
void askForGivenSize(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native || native->allocatedWidth <= 0 || hasRecordSize(native, *window))
        return;
    const FrameMetrics frame = frameOf(*window);
    deliverResize(window, native->allocatedWidth + frame.width(), native->allocatedHeight + frame.height());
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
    if (hasRecordSize(native, *window)) {
        keepPlace(window);
        return;
    }
    HWND hwnd = window->handle;
    askForGivenSize(window);
    if ((window = findWindow(hwnd)))
        holdNativeSize(window);
}

// The frame an X11 window manager puts around the window (_NET_FRAME_EXTENTS:
// left, right, top, bottom), once it has said; false until then, and without
// a window manager. GDK hands 32-bit items over as longs.
bool frameExtents(GdkWindow *target, glong extents[4]) {
    GdkAtom type = GDK_NONE;
    gint format = 0, length = 0;
    guchar *data = nullptr;
    bool found = gdk_property_get(target, gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"),
                                  gdk_atom_intern_static_string("CARDINAL"), 0, 4 * 4, FALSE, &type, &format,
                                  &length, &data) &&
                 format == 32 && length == 4 * sizeof(glong);
    if (found)
        memcpy(extents, data, 4 * sizeof(glong));
    g_free(data);
    return found;
}

// The program centres its outer rectangle with the layer's frame metrics, and
// the window manager's frame has a size of its own: the frame goes where it
// has the outer rectangle's centre, half their difference from its corner.
// Every position is told and taken with that shift. An answer before the
// first map is the window manager's estimate (mutter's leaves out its title
// bar once the window has Motif hints); the frame it gives the mapped window
// settles the shift. False while the window manager has told no extents.
bool placeFrame(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    GdkWindow *target = gtk_widget_get_window(native->window);
    glong extents[4] = {};
    if (native->frameSettled)
        return true;
    if (!target || !GDK_IS_X11_WINDOW(target) || !frameExtents(target, extents))
        return false;
    native->frameSettled = gtk_widget_get_mapped(native->window);
    const FrameMetrics frame = frameOf(*window);
    int shiftX = static_cast<int>((frame.width() - extents[0] - extents[1]) / 2);
    int shiftY = static_cast<int>((frame.height() - extents[2] - extents[3]) / 2);
    if (shiftX != native->frameShiftX || shiftY != native->frameShiftY) {
        native->frameShiftX = shiftX;
        native->frameShiftY = shiftY;
        moveFrame(native, window->outer);
    }
    return true;
}

// Before the window is first shown, an X11 window manager that answers
// _NET_REQUEST_FRAME_EXTENTS (openbox, xfwm4, mutter) is asked for the frame
// it will give it, so that the window appears where it belongs; it answers
// within milliseconds. KWin does not answer, and tells the extents as it
// frames the window, which is then moved (frameChanged).
void requestFrameExtents(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    gtk_widget_realize(native->window);
    GdkWindow *target = gtk_widget_get_window(native->window);
    if (native->frameSettled || !GDK_IS_X11_WINDOW(target) ||
        !gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(target),
                                             gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS")))
        return;
    GdkDisplay *display = gdk_window_get_display(target);
    XEvent request = {};
    request.xclient.type = ClientMessage;
    request.xclient.window = GDK_WINDOW_XID(target);
    request.xclient.message_type = gdk_x11_get_xatom_by_name_for_display(display, "_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    Display *xdisplay = GDK_DISPLAY_XDISPLAY(display);
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(xdisplay, GDK_WINDOW_XID(target), &root, &x, &y, &width, &height, &border, &depth);
    XSendEvent(xdisplay, GDK_WINDOW_XID(gdk_screen_get_root_window(gdk_window_get_screen(target))), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    gint64 deadline = g_get_monotonic_time() + FRAME_EXTENTS_WAIT_US;
    while (!placeFrame(window) && g_get_monotonic_time() < deadline)
        g_usleep(FRAME_EXTENTS_POLL_US);
    // openbox estimates by managing the window for a moment, rules and all: one
    // that maximises leaves the unmapped window at the maximised size, which
    // openbox then keeps as the size to restore. It gets its own size back.
    unsigned widthNow = 0, heightNow = 0;
    XGetGeometry(xdisplay, GDK_WINDOW_XID(target), &root, &x, &y, &widthNow, &heightNow, &border, &depth);
    if (widthNow != width || heightNow != height)
        XResizeWindow(xdisplay, GDK_WINDOW_XID(target), width, height);
}

gboolean frameChanged(GtkWidget *, GdkEventProperty *event, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (window && !window->destroying && event->atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"))
        placeFrame(window);
    return FALSE;
}

// A Wayland compositor tells no positions, so a move to another monitor shows
// only as the monitor GDK reports for the window, read at its next configure
// or focus: the limits (the monitor's work area) are asked for again, as after
// a move on X11, before the user can size the window there.
void followMonitor(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    const int monitor = gtkWindowMonitor(window);
    if (!native || monitor < 0 || monitor == native->shownOnMonitor)
        return;
    native->shownOnMonitor = monitor;
    askMinMaxInfo(window);
}

gboolean windowConfigured(GtkWidget *, GdkEvent *, gpointer data) {
    WindowRecord *window = windowOfData(data);
    GtkNativeWindow *native = window ? nativeOf(window) : nullptr;
    if (!native || window->destroying)
        return FALSE;
    HWND hwnd = window->handle;
    followMonitor(window);
    if (!(window = findWindow(hwnd)))
        return FALSE;
    gint x = 0, y = 0;
    outerCorner(native, &x, &y);
    if (native->positionKnown && x == native->positionX && y == native->positionY)
        return FALSE;
    bool first = !native->positionKnown;
    native->positionKnown = true;
    native->positionX = x;
    native->positionY = y;
    // The first position is where the window manager put the window: the program's place still holds.
    if (!first) {
        deliverMove(window, x, y);
        if (!(window = findWindow(hwnd)))
            return FALSE;
    }
    if (window->outer.left != x || window->outer.top != y)
        moveFrame(native, window->outer);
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
    if ((window = findWindow(hwnd)) && !window->iconic && !window->sizeLocked)
        askForGivenSize(window);
    if ((window = findWindow(hwnd)) && !window->iconic)
        gtkPresentPicture(window, RECT{0, 0, clientWidth(*window), clientHeight(*window)});
    return FALSE;
}

void scaleChanged(GObject *, GParamSpec *, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (window && !window->destroying && window->scale != gtkDeviceScale(window))
        deliverDeviceScaleChange(window);
}

gboolean probeLock(gpointer data) {
    WindowRecord *window = windowOfData(data);
    GtkNativeWindow *native = window ? nativeOf(window) : nullptr;
    if (!native)
        return G_SOURCE_REMOVE;
    native->lockProbe = 0;
    HWND hwnd = window->handle;
    if (probeSizeLock(window)) {
        // Still held: a size the window manager kept (mutter and KWin while the
        // user drags a border) is sized back again.
        holdNativeSize(window);
        native->lockProbe = g_timeout_add(LOCK_PROBE_MS, probeLock, data);
        return G_SOURCE_REMOVE;
    }
    // Released: a size the window manager kept meanwhile is asked for again.
    if ((window = findWindow(hwnd)))
        askForGivenSize(window);
    return G_SOURCE_REMOVE;
}

// GTK applies size hints to the whole window, which under client-side
// decorations includes the title bar and the shadow it draws. The client area
// asks for the content size, and the window's own request, decorations and
// all, becomes the hint; with decorations by the window manager both are equal.
GdkGeometry minimumGeometry(GtkNativeWindow *native, int contentWidth, int contentHeight) {
    gtk_widget_realize(native->window);
    gtk_widget_set_size_request(native->area, contentWidth, contentHeight);
    GtkRequisition outer = {};
    gtk_widget_get_preferred_size(native->window, &outer, nullptr);
    GdkGeometry geometry = {};
    geometry.min_width = outer.width;
    geometry.min_height = outer.height;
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
// window is offered for neither maximising nor minimising: an X11 window
// manager learns it from the functions the window allows, named one by one
// (openbox and KWin ignore the form "all but these"; openbox, xfwm4 and mutter
// follow the list, KWin not even that). Resizing stays in the list, as openbox
// would take the frame's resize handle away meanwhile and the frame would
// change its size when the handle comes back; a size the user drags is sized
// back (areaAllocated). A title bar GTK draws itself shows no minimise button,
// and a minimise that happens anyway is undone in stateChanged.
void offerSizing(GtkNativeWindow *native, bool offered) {
    if (native->minimiseOffered == offered)
        return;
    native->minimiseOffered = offered;
    auto held = static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_RESIZE | GDK_FUNC_CLOSE);
    if (GdkWindow *target = gtk_widget_get_window(native->window))
        gdk_window_set_functions(target, offered ? GDK_FUNC_ALL : held);
    std::string layout = layoutWithoutMinimise(native->window);
    gtk_container_forall(GTK_CONTAINER(native->window), setTitleBarLayout,
                         offered ? nullptr : const_cast<char *>(layout.c_str()));
}

// The window manager picks the size it shows from the list: the class icon's
// group at every size of the desktop's icon theme, each drawn for its size.
void setIcons(GtkWindow *top, const WindowRecord &window) {
    const int themeSizes[] = {16, 24, 32, 48, 64, 128, 256};
    HICON icon = window.icon ? window.icon : window.smallIcon;
    GList *icons = nullptr;
    for (int size : themeSizes)
        if (GdkPixbuf *picture = iconGroupPixbuf(icon, size))
            icons = g_list_append(icons, picture);
    if (icons)
        gtk_window_set_icon_list(top, icons);
    g_list_free_full(icons, g_object_unref);
}

// After GTK's own handling, so that assistive technology hears of the window
// and the drawing area first and of the element the program focuses last.
gboolean focusGained(GtkWidget *, GdkEventFocus *, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window)
        return FALSE;
    HWND hwnd = window->handle;
    followMonitor(window);
    if ((window = findWindow(hwnd)))
        deliverFocus(window);
    return FALSE;
}

void connectWindowSignals(GtkNativeWindow *native, HWND hwnd) {
    gpointer data = handleData(hwnd);
    g_signal_connect(native->area, "draw", G_CALLBACK(drawPicture), data);
    g_signal_connect(native->area, "size-allocate", G_CALLBACK(areaAllocated), data);
    g_signal_connect(native->area, "notify::scale-factor", G_CALLBACK(scaleChanged), data);
    g_signal_connect(native->window, "configure-event", G_CALLBACK(windowConfigured), data);
    g_signal_connect(native->window, "property-notify-event", G_CALLBACK(frameChanged), data);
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
    // The window manager tells the frame's extents in a property of the window.
    gtk_widget_add_events(native->window, GDK_PROPERTY_CHANGE_MASK);
    moveFrame(native, window->outer);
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
    // keep its size, before the user can first drag it; it is asked for the
    // frame before that, as mutter's answer leaves out the title bar once the
    // window has Motif hints (offerSizing).
    HWND hwnd = window->handle;
    requestFrameExtents(window);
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

// A held size is never told to the window manager as equal minimum and
// maximum sizes: KWin's title bar (X11 and Wayland alike) loses its close
// button for good when a maximum size comes and goes. The layer holds the size
// itself (areaAllocated), and maximising and minimising are not offered meanwhile.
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
    GdkGeometry geometry = minimumGeometry(native, window->minClientWidth, window->minClientHeight);
    gtk_window_set_geometry_hints(GTK_WINDOW(native->window), nullptr, &geometry, GDK_HINT_MIN_SIZE);
    // Maximising and minimising are offered exactly while the size is free.
    if (native->minimiseOffered == window->sizeLocked)
        traceSizeHeld(window->sizeLocked);
    offerSizing(native, !window->sizeLocked);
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

// Dialogs and the screen have no client picture of their own: the display's scale.
int gtkDeviceScale(WindowRecord *window) {
    GtkNativeWindow *native = nativeOf(window);
    int scale = native ? gtk_widget_get_scale_factor(native->area) : gtkDisplayScale();
    return scale > 0 ? scale : 1;
}
