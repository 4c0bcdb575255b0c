// GTK input to window messages: mouse buttons on the client area, keys on the
// window, both handed to the shared input path.
//   [X] buttons 1 and 3 as left and right, client coordinates in logical pixels,
//       MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL as they are after the event
//   [X] GDK's double and triple clicks add nothing: the second press already came
//   [X] keys: a Windows virtual key from the unshifted key (US punctuation keys named as
//       Windows names them), the character from GDK's keyval, so Alt+"?" and Alt+"/"
//       work on any layout that types them; Alt held makes them system keys; Shift held
//       for GetKeyState; the Menu key as VK_APPS
//   [X] every key reaches the window procedure first: Tab, F10 and Shift+F10 never move
//       GTK's own focus or open its menus; the drawing area holds GTK's key focus
//   [X] ClientToScreen: the drawing area's origin on the screen, as popup menus place by it
//   [ ] the middle button, the wheel, pointer motion, input methods
#include <cmath>

#include "platform/linux/gtk/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

struct KeyName {
    guint keyval;
    UINT virtualKey;
};

const KeyName namedKeys[] = {
    {GDK_KEY_BackSpace, 0x08},   {GDK_KEY_Tab, 0x09},          {GDK_KEY_ISO_Left_Tab, 0x09},
    {GDK_KEY_Return, VK_RETURN}, {GDK_KEY_KP_Enter, VK_RETURN}, {GDK_KEY_Shift_L, 0x10},
    {GDK_KEY_Shift_R, 0x10},     {GDK_KEY_Control_L, 0x11},    {GDK_KEY_Control_R, 0x11},
    {GDK_KEY_Alt_L, VK_MENU},    {GDK_KEY_Alt_R, VK_MENU},     {GDK_KEY_Meta_L, VK_MENU},
    {GDK_KEY_Meta_R, VK_MENU},   {GDK_KEY_Pause, 0x13},        {GDK_KEY_Caps_Lock, 0x14},
    {GDK_KEY_Escape, VK_ESCAPE}, {GDK_KEY_space, 0x20},        {GDK_KEY_Page_Up, 0x21},
    {GDK_KEY_Page_Down, 0x22},   {GDK_KEY_End, 0x23},          {GDK_KEY_Home, 0x24},
    {GDK_KEY_Left, 0x25},        {GDK_KEY_Up, 0x26},           {GDK_KEY_Right, 0x27},
    {GDK_KEY_Down, 0x28},        {GDK_KEY_Insert, 0x2D},       {GDK_KEY_Delete, 0x2E},
    {GDK_KEY_semicolon, 0xBA},   {GDK_KEY_equal, 0xBB},        {GDK_KEY_comma, 0xBC},
    {GDK_KEY_minus, 0xBD},       {GDK_KEY_period, 0xBE},       {GDK_KEY_slash, 0xBF},
    {GDK_KEY_grave, 0xC0},       {GDK_KEY_bracketleft, 0xDB},  {GDK_KEY_backslash, 0xDC},
    {GDK_KEY_bracketright, 0xDD}, {GDK_KEY_apostrophe, 0xDE}, {GDK_KEY_Menu, VK_APPS},
};

// The keyval the key gives without Shift or other modifiers.
guint unshiftedKeyval(const GdkEventKey *event) {
    GdkKeymap *keymap = gdk_keymap_get_for_display(gdk_window_get_display(event->window));
    guint keyval = 0;
    if (gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode, static_cast<GdkModifierType>(0),
                                            event->group, &keyval, nullptr, nullptr, nullptr))
        return keyval;
    return event->keyval;
}

UINT virtualKeyOf(const GdkEventKey *event) {
    guint keyval = unshiftedKeyval(event);
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z)
        return 'A' + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z)
        return 'A' + (keyval - GDK_KEY_A);
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return '0' + (keyval - GDK_KEY_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24)
        return 0x70 + (keyval - GDK_KEY_F1);
    for (const KeyName &name : namedKeys)
        if (name.keyval == keyval)
            return name.virtualKey;
    return 0;
}

WCHAR characterOf(const GdkEventKey *event) {
    gunichar character = gdk_keyval_to_unicode(event->keyval);
    // The program's texts stay in the Basic Multilingual Plane; so do the keys it reads.
    return character <= 0xFFFF ? static_cast<WCHAR>(character) : 0;
}

gboolean keyEvent(GtkWidget *, GdkEventKey *event, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window)
        return FALSE;
    bool down = event->type == GDK_KEY_PRESS;
    bool alt = (event->state & GDK_MOD1_MASK) != 0;
    bool control = (event->state & GDK_CONTROL_MASK) != 0;
    bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    deliverKey(window, virtualKeyOf(event), down ? characterOf(event) : 0, alt, control, down, shift);
    return TRUE;
}

WPARAM keyFlagsOf(guint state) {
    WPARAM flags = 0;
    if (state & GDK_BUTTON1_MASK)
        flags |= MK_LBUTTON;
    if (state & GDK_BUTTON3_MASK)
        flags |= MK_RBUTTON;
    if (state & GDK_SHIFT_MASK)
        flags |= LAYER_MK_SHIFT;
    if (state & GDK_CONTROL_MASK)
        flags |= LAYER_MK_CONTROL;
    return flags;
}

gboolean buttonEvent(GtkWidget *, GdkEventButton *event, gpointer data) {
    WindowRecord *window = windowOfData(data);
    if (!window || (event->button != 1 && event->button != 3))
        return FALSE;
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE)
        return TRUE;
    bool down = event->type == GDK_BUTTON_PRESS;
    bool left = event->button == 1;
    WPARAM own = left ? MK_LBUTTON : MK_RBUTTON;
    // GDK reports the state before the event; Windows the state after it.
    WPARAM flags = keyFlagsOf(event->state);
    flags = down ? (flags | own) : (flags & ~own);
    UINT message = left ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
    deliverMouseButton(window, message, static_cast<int>(std::floor(event->x)), static_cast<int>(std::floor(event->y)),
                       flags);
    return TRUE;
}

}  // namespace

void connectInputSignals(GtkWidget *window, GtkWidget *area, HWND hwnd) {
    gpointer data = handleData(hwnd);
    // The handlers on the top-level run before GTK's own key handling, and
    // returning TRUE from them keeps Tab and F10 from GTK's focus chain and menus.
    gtk_widget_set_can_focus(area, TRUE);
    gtk_widget_grab_focus(area);
    g_signal_connect(window, "key-press-event", G_CALLBACK(keyEvent), data);
    g_signal_connect(window, "key-release-event", G_CALLBACK(keyEvent), data);
    g_signal_connect(area, "button-press-event", G_CALLBACK(buttonEvent), data);
    g_signal_connect(area, "button-release-event", G_CALLBACK(buttonEvent), data);
}

// The same origin the popup menus subtract, so a point made here lands where it was meant.
bool gtkClientOrigin(WindowRecord *window, POINT *origin) {
    GtkNativeWindow *native = nativeOf(window);
    GdkWindow *area = native ? gtk_widget_get_window(native->area) : nullptr;
    if (!area)
        return false;
    gint x = 0, y = 0;
    gdk_window_get_origin(area, &x, &y);
    *origin = {x, y};
    return true;
}
