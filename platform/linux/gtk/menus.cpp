// Popup menus on GTK 3: a GtkMenu popped up at the screen point, run in a
// nested message loop until the user picks an item or dismisses it.
//   [X] MF_STRING items with "&" mnemonics (shown as GTK's "_"), separators
//   [X] top-left corner at the screen point, anchored to the owner's client area
//       (the whole screen while the owner is not shown); GTK keeps it on screen
//   [X] either mouse button picks; Escape, a click elsewhere or losing the grab dismisses
//   [X] a menu opened with an item highlighted (keyboard-opened) starts on it, and is
//       named for assistive technology after the owner's focused accessible object
//       (its name and value: "Blue 500 #2196F3"), the object whose context it is
//   [X] the nested loop dispatches every queued message (the owner's timers and
//       paints go on); WM_QUIT or the owner's destruction dismisses the menu
//   [ ] other alignments and animations of TrackPopupMenu's flags
#include <string>

#include "platform/linux/gtk/state.h"
#include "platform/linux/user/menus.h"
#include "platform/linux/kernel/textconvert.h"
#include "platform/linux/user/windowrecords.h"

namespace {

struct MenuRun {
    UINT_PTR chosen = 0;
    bool done = false;
};

const char ITEM_ID_KEY[] = "swatchery-menu-id";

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

void itemActivated(GtkMenuItem *item, gpointer data) {
    static_cast<MenuRun *>(data)->chosen =
        static_cast<UINT_PTR>(GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(item), ITEM_ID_KEY)));
}

void menuDeactivated(GtkMenuShell *, gpointer data) {
    static_cast<MenuRun *>(data)->done = true;
}

GtkWidget *buildGtkMenu(const MenuRecord &menu, MenuRun *run) {
    GtkWidget *widget = gtk_menu_new();
    for (const MenuItem &item : menu.items) {
        GtkWidget *entry = item.separator ? gtk_separator_menu_item_new()
                                          : gtk_menu_item_new_with_mnemonic(gtkMnemonicText(item.text).c_str());
        if (!item.separator) {
            g_object_set_data(G_OBJECT(entry), ITEM_ID_KEY, GSIZE_TO_POINTER(item.id));
            g_signal_connect(entry, "activate", G_CALLBACK(itemActivated), run);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(widget), entry);
    }
    g_signal_connect(widget, "deactivate", G_CALLBACK(menuDeactivated), run);
    gtk_widget_show_all(widget);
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

void highlight(GtkWidget *widget, int index, HWND owner) {
    GList *items = gtk_container_get_children(GTK_CONTAINER(widget));
    if (GtkWidget *item = static_cast<GtkWidget *>(g_list_nth_data(items, static_cast<guint>(index))))
        gtk_menu_shell_select_item(GTK_MENU_SHELL(widget), item);
    g_list_free(items);
    if (gchar *name = focusedAccessibleLabel(owner)) {
        atk_object_set_name(gtk_widget_get_accessible(widget), name);
        g_free(name);
    }
}

UINT_PTR gtkTrackMenu(const MenuRecord &menu, int x, int y, WindowRecord *owner, int highlighted) {
    if (menu.items.empty())
        return 0;
    MenuRun run;
    HWND ownerHandle = owner->handle;
    GtkWidget *widget = buildGtkMenu(menu, &run);
    popUp(widget, x, y, owner);
    if (highlighted >= 0)
        highlight(widget, highlighted, ownerHandle);
    if (!runMenuLoop(widget, run, ownerHandle)) {
        gtk_menu_shell_cancel(GTK_MENU_SHELL(widget));
        run.chosen = 0;
    }
    UINT_PTR chosen = run.chosen;
    gtk_widget_destroy(widget);
    return chosen;
}

}  // namespace

const MenuBackend gtkMenuBackend = {
    gtkTrackMenu,
};
