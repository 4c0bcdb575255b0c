// Popup menus on GTK 3: one GtkMenu, made on first use and kept for the life
// of the process, its items brought in line with each menu shown (GTK keeps
// memory for every menu ever built, so building one per TrackPopupMenu grew
// the process with every right click). It pops up at the screen point and
// runs in a nested message loop until the user picks an item or dismisses it.
// GTK's accessibility would keep a little for every use of a kept menu (a
// handler for each show of its window, a weak pointer for each focus report
// it drops when the focus moves on too soon): the handlers are dropped, and
// GTK's pending idle work runs before each menu opens.
//   [X] MF_STRING items with "&" mnemonics (shown as GTK's "_"), separators;
//       items that stay the same between menus are kept, relabelled where needed
//   [X] top-left corner at the screen point, anchored to the owner's client area
//       (the whole screen while the owner is not shown); GTK keeps it on screen
//   [X] either mouse button picks; Escape, a click elsewhere or losing the grab dismisses;
//       a menu the compositor closes at once, before any key or button reached it (a
//       Wayland grab refused for a key released meanwhile), pops up again, up to 3 times
//   [X] a menu opened with an item highlighted (keyboard-opened) starts on it, and is
//       named for assistive technology after the owner's focused accessible object
//       (its name, and its value unless the name says it: "Blue 500 # 2, 1, 9, 6, F, 3"),
//       the object whose context it is
//   [X] the nested loop dispatches every queued message (the owner's timers and
//       paints go on); WM_QUIT or the owner's destruction dismisses the menu
//   [ ] other alignments and animations of TrackPopupMenu's flags
#include <string>
#include <vector>

#include "platform/linux/gtk/state.h"
#include "platform/linux/user/menus.h"
#include "platform/linux/kernel/textconvert.h"
#include "platform/linux/user/windowrecords.h"

namespace {

struct MenuRun {
    UINT_PTR chosen = 0;
    bool done = false;
    // Whether a key or button reached the menu since it last popped up, and when that was.
    bool touched = false;
    gint64 shownAt = 0;
};

// The one native menu, its entries in order, and the tracking it serves now.
struct ReusedMenu {
    GtkWidget *widget = nullptr;
    std::vector<GtkWidget *> entries;
    MenuRun *run = nullptr;
};

ReusedMenu &reusedMenu() {
    static ReusedMenu menu;
    return menu;
}

const char ITEM_ID_KEY[] = "swatchery-menu-id";
// A menu closed this soon after it popped up, with no key or button on it, was
// closed by the compositor. It pops up again, so many times: each key of a
// shortcut (Shift, F10) is released on its own and may come first once.
const gint64 AT_ONCE_US = 150 * 1000;
const int REOPEN_LIMIT = 3;

// "&x" marks a mnemonic in Windows, "_x" in GTK; "&&" is a plain "&".
std::string gtkMnemonicText(const std::wstring &text) {
    std::wstring converted;
    for (size_t i = 0; i < text.size(); i++) {
        bool ampersandFollows = i + 1 < text.size() && text[i + 1] == L'&';
        if (text[i] == L'&' && ampersandFollows) {
            converted += L'&';
            i++;
        } else if (text[i] == L'&' && i + 1 < text.size()) {
            converted += L'_';
        } else if (text[i] == L'_') {
            converted += L"__";
        } else {
            converted += text[i];
        }
    }
    return utf8FromWide(converted);
}

void itemActivated(GtkMenuItem *item, gpointer) {
    if (MenuRun *run = reusedMenu().run)
        run->chosen = static_cast<UINT_PTR>(GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(item), ITEM_ID_KEY)));
}

void menuDeactivated(GtkMenuShell *, gpointer) {
    if (MenuRun *run = reusedMenu().run)
        run->done = true;
}

gboolean inputReached(GtkWidget *, GdkEvent *, gpointer) {
    if (MenuRun *run = reusedMenu().run)
        run->touched = true;
    return FALSE;
}

GtkWidget *nativeMenu() {
    ReusedMenu &menu = reusedMenu();
    if (!menu.widget) {
        menu.widget = GTK_WIDGET(g_object_ref_sink(gtk_menu_new()));
        g_signal_connect(menu.widget, "deactivate", G_CALLBACK(menuDeactivated), nullptr);
        for (const char *input : {"key-press-event", "button-press-event", "button-release-event"})
            g_signal_connect(menu.widget, input, G_CALLBACK(inputReached), nullptr);
    }
    return menu.widget;
}

// GTK's accessibility lists each unattached top-level window while it is shown,
// and on every show connects a "destroy" handler (data: the accessible root) so
// that a destroyed window leaves the list; hiding takes the window off the list
// but leaves the handler. On a window shown again and again, as this menu's is,
// they pile up: about 0.2 kB a menu, and GLib's table of all handlers doubles
// now and then as they grow (jumps of 100 kB and more). While the window is
// hidden it is on no list, so none of them has anything left to do.
void dropStaleAccessibilityHandlers(GtkWidget *menu) {
    GtkWidget *window = gtk_widget_get_toplevel(menu);
    AtkObject *root = atk_get_root();
    if (!GTK_IS_WINDOW(window) || gtk_widget_get_visible(window) || !root)
        return;
    g_signal_handlers_disconnect_matched(window, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                         g_signal_lookup("destroy", GTK_TYPE_WIDGET), 0, nullptr, nullptr, root);
}

GtkWidget *newEntry(const MenuItem &item) {
    if (item.separator)
        return gtk_separator_menu_item_new();
    GtkWidget *entry = gtk_menu_item_new_with_mnemonic(gtkMnemonicText(item.text).c_str());
    g_signal_connect(entry, "activate", G_CALLBACK(itemActivated), nullptr);
    return entry;
}

// The entry at a place takes the item if it is of the same kind.
bool reuseEntry(GtkWidget *entry, const MenuItem &item) {
    if (item.separator != GTK_IS_SEPARATOR_MENU_ITEM(entry))
        return false;
    if (item.separator)
        return true;
    std::string label = gtkMnemonicText(item.text);
    if (label != gtk_menu_item_get_label(GTK_MENU_ITEM(entry)))
        gtk_menu_item_set_label(GTK_MENU_ITEM(entry), label.c_str());
    return true;
}

// Brings the native menu's entries in line with the menu's items: entries of
// the right kind stay, from the first that differs on they are made anew.
GtkWidget *prepareGtkMenu(const MenuRecord &menu) {
    GtkWidget *widget = nativeMenu();
    std::vector<GtkWidget *> &entries = reusedMenu().entries;
    size_t kept = 0;
    while (kept < entries.size() && kept < menu.items.size() && reuseEntry(entries[kept], menu.items[kept]))
        kept++;
    for (size_t i = kept; i < entries.size(); i++)
        gtk_widget_destroy(entries[i]);
    entries.resize(kept);
    for (size_t i = kept; i < menu.items.size(); i++) {
        entries.push_back(newEntry(menu.items[i]));
        gtk_menu_shell_append(GTK_MENU_SHELL(widget), entries.back());
        gtk_widget_show(entries.back());
    }
    for (size_t i = 0; i < menu.items.size(); i++)
        g_object_set_data(G_OBJECT(entries[i]), ITEM_ID_KEY, GSIZE_TO_POINTER(menu.items[i].id));
    gtk_menu_shell_deselect(GTK_MENU_SHELL(widget));
    dropStaleAccessibilityHandlers(widget);
    return widget;
}

// The owner's client area when it is on screen, otherwise the whole screen.
GdkWindow *anchorWindow(WindowRecord *owner) {
    GtkNativeWindow *native = nativeOf(owner);
    GdkWindow *area = native ? gtk_widget_get_window(native->area) : nullptr;
    if (area && gdk_window_is_viewable(area))
        return area;
    return gdk_get_default_root_window();
}

// GTK wants the event that opened a menu, for the pointer it grabs and the
// time; the menu opens after the click's messages were handled, so one is made.
GdkEvent *triggerEvent(GdkWindow *anchor) {
    GdkEvent *event = gdk_event_new(GDK_BUTTON_RELEASE);
    event->button.window = GDK_WINDOW(g_object_ref(anchor));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.button = 3;
    GdkSeat *seat = gdk_display_get_default_seat(gdk_window_get_display(anchor));
    if (GdkDevice *pointer = seat ? gdk_seat_get_pointer(seat) : nullptr)
        gdk_event_set_device(event, pointer);
    return event;
}

void popUp(GtkWidget *widget, int x, int y, WindowRecord *owner) {
    GdkWindow *anchor = anchorWindow(owner);
    gint originX = 0, originY = 0;
    gdk_window_get_origin(anchor, &originX, &originY);
    GdkRectangle point = {x - originX, y - originY, 1, 1};
    GdkEvent *trigger = triggerEvent(anchor);
    gtk_menu_popup_at_rect(GTK_MENU(widget), anchor, &point, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           trigger);
    gdk_event_free(trigger);
}

// Dispatches messages until the menu is done; false when it has to be dismissed.
bool runMenuLoop(GtkWidget *widget, const MenuRun &run, HWND owner) {
    while (!run.done && gtk_widget_get_visible(widget)) {
        if (!findWindow(owner))
            return false;
        MSG msg = {};
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            backend().waitForEvents(millisecondsToNextTimer());
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The outer loop still has to see it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// The kept menu carries the name of the last keyboard-opened one until it is renamed.
void nameMenu(GtkWidget *widget, bool byKeyboard, HWND owner) {
    gchar *name = byKeyboard ? focusedAccessibleLabel(owner) : nullptr;
    atk_object_set_name(gtk_widget_get_accessible(widget), name ? name : "");
    g_free(name);
}

void highlight(GtkWidget *widget, int index) {
    const std::vector<GtkWidget *> &entries = reusedMenu().entries;
    if (index >= 0 && index < static_cast<int>(entries.size()))
        gtk_menu_shell_select_item(GTK_MENU_SHELL(widget), entries[static_cast<size_t>(index)]);
}

// Pops the menu up and dispatches messages until it is done; false when it has to be dismissed.
bool showMenu(GtkWidget *widget, MenuRun &run, int x, int y, HWND owner, int highlighted) {
    WindowRecord *window = findWindow(owner);
    if (!window)
        return false;
    run.done = false;
    run.touched = false;
    run.shownAt = g_get_monotonic_time();
    popUp(widget, x, y, window);
    highlight(widget, highlighted);
    return runMenuLoop(widget, run, owner);
}

// A Wayland compositor grants a popup's grab only for the serial of the last
// input event it sent (weston does): a key released before the menu asks for
// its grab (a quick key press, or the first menu, which takes longer to build)
// gets the menu closed at once. By then the release has arrived, and the next
// request carries its serial.
bool closedByCompositor(const MenuRun &run) {
    return !run.chosen && !run.touched && g_get_monotonic_time() - run.shownAt < AT_ONCE_US;
}

UINT_PTR gtkTrackMenu(const MenuRecord &menu, int x, int y, WindowRecord *owner, int highlighted) {
    if (menu.items.empty())
        return 0;
    MenuRun run;
    HWND ownerHandle = owner->handle;
    finishIdleWork();
    // The owner may have ended meanwhile.
    if (!findWindow(ownerHandle))
        return 0;
    GtkWidget *widget = prepareGtkMenu(menu);
    reusedMenu().run = &run;
    nameMenu(widget, highlighted >= 0, ownerHandle);
    bool running = showMenu(widget, run, x, y, ownerHandle, highlighted);
    for (int reopened = 0; running && closedByCompositor(run) && reopened < REOPEN_LIMIT; reopened++) {
        // GTK finishes taking the closed one down first, or it takes the new one down with it.
        finishIdleWork();
        running = showMenu(widget, run, x, y, ownerHandle, highlighted);
    }
    if (!running) {
        gtk_menu_shell_cancel(GTK_MENU_SHELL(widget));
        run.chosen = 0;
    }
    reusedMenu().run = nullptr;
    return run.chosen;
}

}  // namespace

const MenuBackend gtkMenuBackend = {
    gtkTrackMenu,
};
