// The clipboard on GTK 3: the CLIPBOARD selection, shared as UTF-8 text.
//   [X] text offered under every text target GTK knows (UTF8_STRING, STRING, text/plain, ...)
//   [X] an emptied clipboard is taken over with no targets, so other programs find nothing
//   [X] the text stays pasteable after exit where a clipboard manager runs: it may
//       store it, and is asked to at shutdown (gtk_clipboard_store)
//   [X] text that other programs offer, read through GTK (a nested main-loop wait)
//   [ ] the PRIMARY selection
#include <string>

#include "platform/linux/user/clipboard.h"
#include "platform/linux/gtk/state.h"
#include "platform/linux/kernel/textconvert.h"

namespace {

struct GtkClipboardState {
    std::string text;
    // Set while the clipboard shows what the program last published.
    bool owned = false;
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
    if (offered)
        gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    return offered;
}

bool gtkCanOpen() {
    return true;
}

void gtkPublish(const std::wstring *text) {
    GtkClipboard *clipboard = systemClipboard();
    GtkClipboardState &state = clipboardState();
    if (!clipboard)
        return;
    bool offered = false;
    if (text) {
        state.text = utf8FromWide(*text);
        offered = offerText(clipboard);
    } else {
        state.text.clear();
        offered = gtk_clipboard_set_with_data(clipboard, nullptr, 0, serveText, contentsReplaced, nullptr);
    }
    // Set only now: replacing the old contents ran their clear callback, which drops it.
    state.owned = offered;
}

// Asks the display server: another program's copy may not have reached the main loop yet.
bool gtkStillOwned() {
    GdkDisplay *display = gdk_display_get_default();
    return clipboardState().owned && display &&
           gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD) != nullptr;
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

}  // namespace

const ClipboardBackend gtkClipboardBackend = {
    gtkCanOpen,
    gtkPublish,
    gtkStillOwned,
    gtkReadText,
};

void gtkStoreClipboard() {
    GtkClipboard *clipboard = systemClipboard();
    if (clipboard && clipboardState().owned && !clipboardState().text.empty())
        gtk_clipboard_store(clipboard);
}
