// The clipboard on GTK 3: the CLIPBOARD selection, shared as UTF-8 text.
//   [X] text offered under every text target GTK knows (UTF8_STRING, STRING, text/plain, ...)
//   [X] an emptied clipboard is taken over with no targets, so other programs find nothing
//   [X] the same text copied again keeps the offer it has while no other program has
//       copied since (checked with the display server; on Wayland after a roundtrip)
//   [X] Wayland: the selection is set while one of the program's windows has the
//       keyboard, with the serial of its latest input: text copied from a popup menu
//       waits for the keyboard to come back to the window (some compositors refuse a
//       selection from a client without the keyboard), at most CLIPBOARD_FOCUS_WAIT_MS
//   [X] the text stays pasteable after exit where a clipboard manager runs: it may
//       store it, and is asked to at shutdown (SAVE_TARGETS), waiting at most
//       CLIPBOARD_STORE_WAIT_MS for its answer so that the process ends in bounded time
//   [X] text that other programs offer, read through GTK (a nested main-loop wait)
//   [ ] the PRIMARY selection
#include <string>
#include <vector>

#include "platform/linux/user/clipboard.h"
#include "platform/linux/gtk/state.h"
#include "platform/linux/kernel/textconvert.h"

#include <gdk/gdkwayland.h>

namespace {

// The keyboard comes back to the window some tens of milliseconds after a
// popup menu closes; a compositor that never gives it back gets the text anyway.
const guint CLIPBOARD_FOCUS_WAIT_MS = 1000;
// What the process waits at its end for a clipboard manager to take the text:
// short enough that the process is gone within 2.5 s of its window closing, with
// room for its own teardown (the sanitizer build's leak check takes a while).
const guint CLIPBOARD_STORE_WAIT_MS = 1500;

struct GtkClipboardState {
    std::string text;
    // Set while the clipboard shows what the program last published.
    bool owned = false;
    // Wayland: the text waits for the keyboard to come back to a window of the
    // program; the top-levels watched for it, and the timeout that stops waiting.
    bool waiting = false;
    std::vector<GtkWidget *> watched;
    guint waitTimeout = 0;
};

GtkClipboardState &clipboardState() {
    static GtkClipboardState state;
    return state;
}

GtkClipboard *systemClipboard() {
    GdkDisplay *display = gdk_display_get_default();
    return display ? gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD) : nullptr;
}

void serveText(GtkClipboard *, GtkSelectionData *selection, guint, gpointer) {
    const std::string &text = clipboardState().text;
    gtk_selection_data_set_text(selection, text.c_str(), static_cast<gint>(text.size()));
}

// Another program, or the program's next copy, has replaced the contents.
void contentsReplaced(GtkClipboard *, gpointer) {
    clipboardState().owned = false;
}

bool offerText(GtkClipboard *clipboard) {
    GtkTargetList *list = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add_text_targets(list, 0);
    gint count = 0;
    GtkTargetEntry *targets = gtk_target_table_new_from_list(list, &count);
    gboolean offered = gtk_clipboard_set_with_data(clipboard, targets, static_cast<guint>(count), serveText,
                                                   contentsReplaced, nullptr);
    gtk_target_table_free(targets, count);
    gtk_target_list_unref(list);
    return offered;
}

std::vector<GtkWidget *> programTopLevels() {
    std::vector<GtkWidget *> found;
    GList *all = gtk_window_list_toplevels();
    for (GList *item = all; item; item = item->next)
        if (gtk_window_get_window_type(GTK_WINDOW(item->data)) == GTK_WINDOW_TOPLEVEL)
            found.push_back(GTK_WIDGET(item->data));
    g_list_free(all);
    return found;
}

// On Wayland the selection carries the serial of the client's latest input
// event, and the compositor may refuse it unless the client has the keyboard.
bool mustWaitForKeyboard() {
    GdkDisplay *display = gdk_display_get_default();
    if (!display || !GDK_IS_WAYLAND_DISPLAY(display))
        return false;
    for (GtkWidget *window : programTopLevels())
        if (gtk_window_has_toplevel_focus(GTK_WINDOW(window)))
            return false;
    return true;
}

void stopWaiting() {
    GtkClipboardState &state = clipboardState();
    for (GtkWidget *window : state.watched) {
        g_signal_handlers_disconnect_by_data(window, &state);
        g_object_unref(window);
    }
    state.watched.clear();
    if (state.waitTimeout)
        g_source_remove(state.waitTimeout);
    state.waitTimeout = 0;
    state.waiting = false;
}

void offerWaitingText() {
    stopWaiting();
    if (GtkClipboard *clipboard = systemClipboard())
        clipboardState().owned = offerText(clipboard);
}

// The keyboard's enter event has just updated GDK's latest serial.
gboolean keyboardBack(GtkWidget *, GdkEventFocus *, gpointer) {
    offerWaitingText();
    return FALSE;
}

gboolean keyboardNotBack(gpointer) {
    clipboardState().waitTimeout = 0;
    offerWaitingText();
    return G_SOURCE_REMOVE;
}

void waitForKeyboard() {
    GtkClipboardState &state = clipboardState();
    stopWaiting();
    state.waiting = true;
    for (GtkWidget *window : programTopLevels()) {
        state.watched.push_back(GTK_WIDGET(g_object_ref(window)));
        g_signal_connect(window, "focus-in-event", G_CALLBACK(keyboardBack), &state);
    }
    state.waitTimeout = g_timeout_add(CLIPBOARD_FOCUS_WAIT_MS, keyboardNotBack, nullptr);
}

bool gtkCanOpen() {
    return true;
}

// Asks the display server: another program's copy may not have reached the main
// loop yet. X11 answers the question; on Wayland GDK learns of it from an event,
// so what the compositor has sent is taken in first.
bool gtkStillOwned() {
    GdkDisplay *display = gdk_display_get_default();
    const GtkClipboardState &state = clipboardState();
    if (state.waiting)
        return true;
    if (!state.owned || !display)
        return false;
    if (GDK_IS_WAYLAND_DISPLAY(display))
        gdk_display_sync(display);
    return gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD) != nullptr;
}

void gtkPublish(const std::wstring *text) {
    GtkClipboard *clipboard = systemClipboard();
    GtkClipboardState &state = clipboardState();
    if (!clipboard)
        return;
    std::string utf8 = text ? utf8FromWide(*text) : std::string();
    // GTK takes the standing offer away before it makes a new one, and on
    // Wayland a paste that comes in between finds no clipboard at all: the
    // same text again keeps the offer it has.
    if (text && !utf8.empty() && utf8 == state.text && gtkStillOwned())
        return;
    stopWaiting();
    bool offered = false;
    if (text) {
        state.text = utf8;
        if (mustWaitForKeyboard()) {
            waitForKeyboard();
            return;
        }
        offered = offerText(clipboard);
    } else {
        state.text.clear();
        offered = gtk_clipboard_set_with_data(clipboard, nullptr, 0, serveText, contentsReplaced, nullptr);
    }
    // Set only now: replacing the old contents ran their clear callback, which drops it.
    state.owned = offered;
}

bool gtkReadText(std::wstring *text) {
    GtkClipboard *clipboard = systemClipboard();
    gchar *utf8 = clipboard ? gtk_clipboard_wait_for_text(clipboard) : nullptr;
    if (!utf8)
        return false;
    *text = wideFromUtf8(utf8, std::char_traits<char>::length(utf8));
    g_free(utf8);
    return true;
}

gboolean managerAnswered(GtkWidget *, GdkEventSelection *event, gpointer done) {
    if (event->selection == gdk_atom_intern_static_string("CLIPBOARD_MANAGER"))
        *static_cast<bool *>(done) = true;
    return FALSE;
}

// The clipboard manager's SAVE_TARGETS request, answered on a window of our
// own; meanwhile the main loop serves the text the manager asks for.
void askManagerToStore(GdkDisplay *display) {
    GtkWidget *requester = gtk_invisible_new_for_screen(gdk_display_get_default_screen(display));
    gtk_widget_realize(requester);
    bool answered = false;
    g_signal_connect(requester, "selection-notify-event", G_CALLBACK(managerAnswered), &answered);
    gdk_display_store_clipboard(display, gtk_widget_get_window(requester), GDK_CURRENT_TIME, nullptr, 0);
    iterateUntil(answered, CLIPBOARD_STORE_WAIT_MS);
    gtk_widget_destroy(requester);
}

}  // namespace

const ClipboardBackend gtkClipboardBackend = {
    gtkCanOpen,
    gtkPublish,
    gtkStillOwned,
    gtkReadText,
};

void gtkStoreClipboard() {
    GtkClipboardState &state = clipboardState();
    if (state.waiting)
        offerWaitingText();
    GdkDisplay *display = gdk_display_get_default();
    if (display && state.owned && !state.text.empty() && gdk_display_supports_clipboard_persistence(display))
        askManagerToStore(display);
}
