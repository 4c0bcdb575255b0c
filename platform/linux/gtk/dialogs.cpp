// Dialogs on GTK 3: a GtkWindow, modal and transient for its owner, whose
// client area is a GtkLayout holding one widget per control at its box.
//   [X] caption (UTF-8), no resizing, dialog type hint, a frame that only moves and
//       closes, placed where the records say; a dialog to assistive technology
//       (ATK_ROLE_DIALOG) described by its static texts and link lines (ATK description
//       and described-by relations), which Orca reads with its title when it opens;
//       each link named by its text; GTK's pending idle work (its focus reports) done
//       before the dialog takes the focus; nothing of a dialog kept once it is gone
//   [X] static text: a GtkLabel; buttons: a GtkButton, the default one drawn as such;
//       SS_BITMAP pictures: a GtkImage at the bitmap's own size, clipped by the client
//       area, showing whatever STM_SETIMAGE gives it
//   [X] link controls: a GtkLabel with the anchors as links to their addresses, set once
//       the label is in its place (GTK makes the links' accessible objects anew at each
//       change of its setting or place); a click
//       posts the anchor's index to the control, and the label never opens the address
//       itself; anchors that share one address are told apart by the first of them
//   [X] Escape and Enter go to the dialog manager as keys, but Enter or Space on a
//       focused link goes to its link control; the close button as a close request;
//       Tab and Space stay GTK's otherwise (focus moves, the focused button presses)
//   [X] the template font: its family as the layer's fonts map it, at its points on a
//       screen of the dialog's DPI (12 pixels for 9 points at 96 DPI)
//   [X] the dialog and its controls placed anew by the records (SetWindowPos, STM_SETIMAGE)
//   [ ] tab order follows the controls' places, not the template; no mnemonics;
//       moving the dialog is not reported to its record
#include <string>

#include "platform/linux/user/dialogs.h"
#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gtk/state.h"
#include "platform/linux/kernel/textconvert.h"
#include "platform/linux/user/windowrecords.h"

namespace {

// The family the layer's fonts give every Windows face, the template's "宋体"
// included, at the template font's pixel height. Pixels, not points: GTK would
// turn points into pixels at its own DPI, which the dialog's need not be.
std::string dialogStyle(const DialogRecord &dialog) {
    return "* { font-family: \"WenQuanYi Micro Hei\"; font-size: " + std::to_string(dialog.fontHeight) + "px; }";
}

struct GtkDialogNative {
    GtkWidget *window = nullptr;
    GtkWidget *layout = nullptr;
    GtkCssProvider *style = nullptr;
};

GtkDialogNative *nativeOf(DialogRecord *dialog) {
    return dialog ? static_cast<GtkDialogNative *>(dialog->native) : nullptr;
}

GtkWidget *widgetOf(DialogControl *control) {
    return control ? static_cast<GtkWidget *>(control->native) : nullptr;
}

std::string escaped(const std::wstring &text) {
    std::string plain = utf8FromWide(text);
    gchar *markup = g_markup_escape_text(plain.c_str(), static_cast<gssize>(plain.size()));
    std::string result = markup;
    g_free(markup);
    return result;
}

// Each anchor links to its address, which screen readers report; one without
// an address links to its index.
std::string pangoMarkupOf(const std::vector<LinkPiece> &pieces) {
    std::string markup;
    int index = 0;
    for (const LinkPiece &piece : pieces) {
        if (!piece.anchor) {
            markup += escaped(piece.text);
            continue;
        }
        std::string target = piece.url.empty() ? std::to_string(index) : escaped(piece.url);
        markup += "<a href=\"" + target + "\">" + escaped(piece.text) + "</a>";
        ++index;
    }
    return markup;
}

// The anchor a link of the label stands for: the first with its address, or the index it links to.
int anchorIndexOf(HWND control, const gchar *uri) {
    const DialogControl *link = uri ? findDialogControl(control, nullptr) : nullptr;
    if (!link)
        return -1;
    int index = 0;
    for (const LinkPiece &piece : link->pieces) {
        if (!piece.anchor)
            continue;
        if (!piece.url.empty() && utf8FromWide(piece.url) == uri)
            return index;
        ++index;
    }
    gchar *end = nullptr;
    guint64 number = g_ascii_strtoull(uri, &end, 10);
    return end && end != uri && *end == '\0' && number < static_cast<guint64>(index) ? static_cast<int>(number) : -1;
}

std::wstring textOf(const DialogControl &control) {
    const WindowRecord *window = findWindow(control.handle);
    return window ? window->title : std::wstring();
}

// The font is inherited, so a button's label follows its button.
void applyStyle(GtkWidget *widget, GtkCssProvider *style) {
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(style),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void buttonClicked(GtkButton *, gpointer data) {
    PostMessageW(static_cast<HWND>(data), LAYER_BM_CLICK, 0, 0);
}

gboolean linkActivated(GtkLabel *, const gchar *uri, gpointer data) {
    HWND control = static_cast<HWND>(data);
    int index = anchorIndexOf(control, uri);
    if (index >= 0)
        PostMessageW(control, LAYER_LM_ACTIVATE, static_cast<WPARAM>(index), 0);
    return TRUE;
}

// GTK's link objects have no names of their own, and GTK makes them afresh now
// and then: each gets its anchor's text as it is added.
void linkAdded(AtkObject *, guint index, AtkObject *link, gpointer data) {
    const DialogControl *control = findDialogControl(static_cast<HWND>(data), nullptr);
    const LinkPiece *anchor = control && link ? findAnchor(control->pieces, static_cast<int>(index)) : nullptr;
    if (anchor)
        atk_object_set_name(link, utf8FromWide(anchor->text).c_str());
}

void setLinkMarkup(GtkWidget *label, const DialogControl &control) {
    gtk_label_set_markup(GTK_LABEL(label), pangoMarkupOf(control.pieces).c_str());
}

GtkWidget *makeLabel(const DialogControl &control) {
    GtkWidget *label = gtk_label_new(nullptr);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_yalign(GTK_LABEL(label), 0);
    if (control.kind == DialogControlKind::Link) {
        g_signal_connect(gtk_widget_get_accessible(label), "children-changed::add", G_CALLBACK(linkAdded),
                         handleData(control.handle));
        gtk_label_set_track_visited_links(GTK_LABEL(label), FALSE);
        g_signal_connect(label, "activate-link", G_CALLBACK(linkActivated), handleData(control.handle));
    } else {
        gtk_label_set_text(GTK_LABEL(label), utf8FromWide(textOf(control)).c_str());
    }
    return label;
}

GtkWidget *makeWidget(const DialogControl &control) {
    switch (control.kind) {
    case DialogControlKind::Button: {
        GtkWidget *button = gtk_button_new_with_label(utf8FromWide(textOf(control)).c_str());
        g_signal_connect(button, "clicked", G_CALLBACK(buttonClicked), handleData(control.handle));
        return button;
    }
    case DialogControlKind::Picture: {
        cairo_surface_t *surface = surfaceOfBitmap(control.bitmap);
        return surface ? gtk_image_new_from_surface(surface) : gtk_image_new();
    }
    case DialogControlKind::Text:
    case DialogControlKind::Link:
    default:
        return makeLabel(control);
    }
}

void placeControl(GtkDialogNative *native, DialogControl &control) {
    GtkWidget *widget = makeWidget(control);
    control.native = widget;
    const RECT &box = control.box;
    gtk_widget_set_size_request(widget, box.right - box.left, box.bottom - box.top);
    gtk_layout_put(GTK_LAYOUT(native->layout), widget, box.left, box.top);
    if (control.kind == DialogControlKind::Link)
        setLinkMarkup(widget, control);
    applyStyle(widget, native->style);
    const WindowRecord *window = findWindow(control.handle);
    gtk_widget_set_visible(widget, window && window->visible);
    if (control.defaultButton) {
        gtk_widget_set_can_default(widget, TRUE);
        gtk_widget_grab_default(widget);
    }
}

gboolean closeRequested(GtkWidget *, GdkEvent *, gpointer data) {
    if (WindowRecord *window = windowOfData(data))
        deliverCloseRequest(window);
    return TRUE;
}

// The link control whose focused anchor Enter or Space activates, if the focus is on one.
bool pressedOnLink(GtkWidget *top, const GdkEventKey *event, gpointer data) {
    bool activating = event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter ||
                      event->keyval == GDK_KEY_space;
    GtkWidget *focus = activating ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    DialogRecord *dialog = focus ? findDialog(static_cast<HWND>(data)) : nullptr;
    if (!dialog)
        return false;
    for (DialogControl &control : dialog->controls) {
        if (control.kind != DialogControlKind::Link || widgetOf(&control) != focus)
            continue;
        int index = anchorIndexOf(control.handle, gtk_label_get_current_uri(GTK_LABEL(focus)));
        if (index >= 0 && event->type == GDK_KEY_PRESS)
            PostMessageW(control.handle, LAYER_LM_RETURN, static_cast<WPARAM>(index), 0);
        return index >= 0;
    }
    return false;
}

// Escape and Enter belong to the dialog manager; every other key stays GTK's.
gboolean keyEvent(GtkWidget *top, GdkEventKey *event, gpointer data) {
    if (pressedOnLink(top, event, data))
        return TRUE;
    UINT key = 0;
    WCHAR character = 0;
    if (event->keyval == GDK_KEY_Escape) {
        key = VK_ESCAPE;
        character = 0x1B;
    } else if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter) {
        key = VK_RETURN;
        character = L'\r';
    }
    WindowRecord *window = windowOfData(data);
    if (!key || !window)
        return FALSE;
    bool down = event->type == GDK_KEY_PRESS;
    bool alt = (event->state & GDK_MOD1_MASK) != 0;
    bool control = (event->state & GDK_CONTROL_MASK) != 0;
    deliverKey(window, key, down ? character : 0, alt, control, down);
    return TRUE;
}

GtkWindow *ownerWindow(HWND owner) {
    GtkNativeWindow *native = nativeOf(findWindow(owner));
    return native ? GTK_WINDOW(native->window) : nullptr;
}

// What the dialog says besides its controls' own work: its static texts and link
// lines, in template order, as its description, each related to it. Orca reads a
// dialog's description when it opens; without the relations it would read only
// the lines of three words or more.
void describeDialog(DialogRecord *dialog) {
    GtkDialogNative *native = nativeOf(dialog);
    if (!native)
        return;
    AtkObject *accessible = gtk_widget_get_accessible(native->window);
    std::string description;
    for (DialogControl &control : dialog->controls) {
        GtkWidget *widget = widgetOf(&control);
        if (!widget || (control.kind != DialogControlKind::Text && control.kind != DialogControlKind::Link))
            continue;
        std::wstring text = control.kind == DialogControlKind::Link ? shownLinkText(control.pieces) : textOf(control);
        if (text.empty())
            continue;
        description += (description.empty() ? "" : ". ") + utf8FromWide(text);
        AtkObject *line = gtk_widget_get_accessible(widget);
        atk_object_add_relationship(accessible, ATK_RELATION_DESCRIBED_BY, line);
        atk_object_add_relationship(line, ATK_RELATION_DESCRIPTION_FOR, accessible);
    }
    atk_object_set_description(accessible, description.c_str());
}

void createDialog(DialogRecord *dialog) {
    const WindowRecord *window = findWindow(dialog->handle);
    if (!window)
        return;
    auto *native = new GtkDialogNative;
    native->style = gtk_css_provider_new();
    gtk_css_provider_load_from_data(native->style, dialogStyle(*dialog).c_str(), -1, nullptr);
    native->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow *top = GTK_WINDOW(native->window);
    gtk_window_set_title(top, utf8FromWide(window->title).c_str());
    gtk_window_set_resizable(top, FALSE);
    gtk_window_set_type_hint(top, GDK_WINDOW_TYPE_HINT_DIALOG);
    atk_object_set_role(gtk_widget_get_accessible(native->window), ATK_ROLE_DIALOG);
    native->layout = gtk_layout_new(nullptr, nullptr);
    gtk_widget_set_size_request(native->layout, dialog->clientWidth, dialog->clientHeight);
    gtk_container_add(GTK_CONTAINER(native->window), native->layout);
    applyStyle(native->window, native->style);
    gtk_widget_show(native->layout);
    dialog->native = native;
    for (DialogControl &control : dialog->controls)
        placeControl(native, control);
    describeDialog(dialog);
    gpointer data = handleData(dialog->handle);
    g_signal_connect(native->window, "delete-event", G_CALLBACK(closeRequested), data);
    g_signal_connect(native->window, "key-press-event", G_CALLBACK(keyEvent), data);
    g_signal_connect(native->window, "key-release-event", G_CALLBACK(keyEvent), data);
}

void showDialog(DialogRecord *dialog, DialogControl *focus) {
    finishIdleWork();
    GtkDialogNative *native = nativeOf(dialog);
    const WindowRecord *window = findWindow(dialog->handle);
    if (!native || !window)
        return;
    GtkWindow *top = GTK_WINDOW(native->window);
    if (GtkWindow *owner = ownerWindow(dialog->owner))
        gtk_window_set_transient_for(top, owner);
    gtk_window_set_modal(top, TRUE);
    gtk_window_move(top, window->outer.left, window->outer.top);
    if (GtkWidget *widget = widgetOf(focus))
        gtk_widget_grab_focus(widget);
    // A modal frame: it moves and closes, nothing else.
    gtk_widget_realize(native->window);
    gdk_window_set_functions(gtk_widget_get_window(native->window),
                             static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
    gtk_widget_show(native->window);
}

// A label's accessible object and the ones of its links hold each other (each
// link's parent is the label's, taken with a reference) until the label gets
// other text, so a label destroyed with its links kept all of them, and the
// relations they were in, for the life of the process. Plain text drops them.
void releaseLinks(DialogControl &control, GtkWidget *label) {
    g_signal_handlers_disconnect_by_data(gtk_widget_get_accessible(label), handleData(control.handle));
    gtk_label_set_text(GTK_LABEL(label), "");
}

void destroyDialog(DialogRecord *dialog) {
    GtkDialogNative *native = nativeOf(dialog);
    if (!native)
        return;
    dialog->native = nullptr;
    // Hidden first, so that what the links' release reports is about a dialog already gone.
    gtk_widget_hide(native->window);
    for (DialogControl &control : dialog->controls) {
        GtkWidget *widget = widgetOf(&control);
        if (widget)
            g_signal_handlers_disconnect_by_data(widget, handleData(control.handle));
        if (widget && control.kind == DialogControlKind::Link)
            releaseLinks(control, widget);
        control.native = nullptr;
    }
    g_signal_handlers_disconnect_by_data(native->window, handleData(dialog->handle));
    gtk_widget_destroy(native->window);
    g_object_unref(native->style);
    delete native;
}

void captionChanged(DialogRecord *dialog) {
    GtkDialogNative *native = nativeOf(dialog);
    const WindowRecord *window = findWindow(dialog->handle);
    if (native && window)
        gtk_window_set_title(GTK_WINDOW(native->window), utf8FromWide(window->title).c_str());
}

void controlChanged(DialogRecord *dialog, DialogControl *control) {
    GtkWidget *widget = widgetOf(control);
    if (!widget)
        return;
    switch (control->kind) {
    case DialogControlKind::Button:
        gtk_button_set_label(GTK_BUTTON(widget), utf8FromWide(textOf(*control)).c_str());
        break;
    case DialogControlKind::Link:
        setLinkMarkup(widget, *control);
        break;
    case DialogControlKind::Text:
        gtk_label_set_text(GTK_LABEL(widget), utf8FromWide(textOf(*control)).c_str());
        break;
    case DialogControlKind::Picture:
        gtk_image_set_from_surface(GTK_IMAGE(widget), surfaceOfBitmap(control->bitmap));
        break;
    default:
        break;
    }
    describeDialog(dialog);
}

// The records were placed anew (the dialog procedure fitting the dialog to
// its contents): the client area and each widget follow, and a shown dialog moves.
void placementChanged(DialogRecord *dialog) {
    GtkDialogNative *native = nativeOf(dialog);
    const WindowRecord *window = findWindow(dialog->handle);
    if (!native || !window)
        return;
    gtk_widget_set_size_request(native->layout, dialog->clientWidth, dialog->clientHeight);
    for (DialogControl &control : dialog->controls) {
        GtkWidget *widget = widgetOf(&control);
        if (!widget)
            continue;
        const RECT &box = control.box;
        gtk_widget_set_size_request(widget, box.right - box.left, box.bottom - box.top);
        gtk_layout_move(GTK_LAYOUT(native->layout), widget, box.left, box.top);
    }
    if (gtk_widget_get_visible(native->window))
        gtk_window_move(GTK_WINDOW(native->window), window->outer.left, window->outer.top);
}

}  // namespace

const DialogBackend gtkDialogBackend = {
    createDialog, showDialog, destroyDialog, captionChanged, controlChanged, placementChanged,
};
