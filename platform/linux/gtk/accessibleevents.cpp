// Accessibility events on GTK 3: NotifyWinEvent for a window's client area
// turned into the ATK signals Orca listens to, the focus handed from the
// drawing area to the focused node, and the focused object's name and value
// that a keyboard-opened menu is named by.
//   [X] EVENT_OBJECT_FOCUS as focused state changes, the drawing area's own focus
//       given to that node (GTK's "gail-focus-object")
//   [X] SELECTIONADD and SELECTIONREMOVE as selected state changes; NAMECHANGE,
//       DESCRIPTIONCHANGE and VALUECHANGE as property changes (a notification's
//       NAMECHANGE as its description's, where its name is shown)
//   [X] EVENT_SYSTEM_ALERT on an alert (ATK_ROLE_NOTIFICATION) as it being shown,
//       which Orca reads out, and hidden again
//   [X] child ids that name a deeper object (a cell's event id) are found in the tree
//   [X] the menu's label: the focused node's name, and its value unless the name says it already
//   [ ] other events and object ids
#include "platform/linux/gtk/accessibility.h"

#include <cstring>

#include "platform/linux/user/windowrecords.h"

namespace {

// Where in the tree a child id of the client area leads: its own id, or, for an
// id that names a deeper object, the ids down to the object that is the same
// COM object as the one the client area gives for it.
bool findObject(IAccessible *parent, IUnknown *wanted, LONG *path, int depth, int *found) {
    long count = 0;
    if (depth >= NODE_PATH_CAPACITY || parent->get_accChildCount(&count) != S_OK)
        return false;
    for (LONG id = 1; id <= count; ++id) {
        IAccessible *child = childObject(parent, id);
        if (!child)
            continue;
        void *identity = nullptr;
        child->QueryInterface(IID_IUnknown, &identity);
        path[depth] = id;
        bool match = identity == wanted;
        if (identity)
            static_cast<IUnknown *>(identity)->Release();
        if (match)
            *found = depth + 1;
        else if (findObject(child, wanted, path, depth + 1, found))
            match = true;
        child->Release();
        if (match)
            return true;
    }
    return false;
}

// The child ids down from an object to one of its descendants, the same COM
// object as object; 0 when it is not there.
int pathOfObject(IAccessible *from, IUnknown *object, LONG *path) {
    void *identity = nullptr;
    if (!object || FAILED(object->QueryInterface(IID_IUnknown, &identity)) || !identity)
        return 0;
    int depth = 0;
    if (!findObject(from, static_cast<IUnknown *>(identity), path, 0, &depth))
        depth = 0;
    static_cast<IUnknown *>(identity)->Release();
    return depth;
}

// A simple child of the client area is its own path; an object is looked for.
int pathOfChild(HWND hwnd, LONG childId, LONG *path) {
    NodeTarget client(hwnd, nullptr, 0);
    IAccessible *wanted = client.object ? childObject(client.object, childId) : nullptr;
    int depth = wanted ? pathOfObject(client.object, wanted, path) : 0;
    if (wanted)
        wanted->Release();
    if (depth == 0 && childId > 0) {
        path[0] = childId;
        depth = 1;
    }
    return depth;
}

// GTK's widget accessibles give their focus events to this object when there is one.
const char FOCUS_OBJECT_KEY[] = "gail-focus-object";

// Orca reads a notification when it is shown; it is hidden again at once, as
// its state says, so that clients which keep the states do not find it on screen.
void flashNotification(AtkObject *notification) {
    atk_object_notify_state_change(notification, ATK_STATE_SHOWING, TRUE);
    atk_object_notify_state_change(notification, ATK_STATE_SHOWING, FALSE);
}

void emitFocus(AtkObject *area, AtkObject *child) {
    AtkObject *previous = areaAccessibleOf(area)->focused;
    if (previous && previous != child)
        atk_object_notify_state_change(previous, ATK_STATE_FOCUSED, FALSE);
    holdFocus(area, child);
    atk_object_notify_state_change(child, ATK_STATE_FOCUSED, TRUE);
}

}  // namespace

int pathOfFound(IAccessible *from, const VARIANT &found, LONG *path) {
    if (found.vt == VT_I4 && found.lVal != CHILDID_SELF) {
        path[0] = found.lVal;
        return 1;
    }
    return found.vt == VT_DISPATCH ? pathOfObject(from, found.pdispVal, path) : 0;
}

void holdFocus(AtkObject *area, AtkObject *child) {
    if (SwatcheryAreaAccessible *self = areaAccessibleOf(area)) {
        self->focused = child;
        g_object_set_data(G_OBJECT(self), FOCUS_OBJECT_KEY, child);
    }
}

AtkObject *focusedNode(AtkObject *area) {
    HWND hwnd = hwndOf(area);
    NodeTarget client(hwnd, nullptr, 0);
    VARIANT focus;
    VariantInit(&focus);
    if (!client.object || client.object->get_accFocus(&focus) != S_OK)
        return nullptr;
    LONG path[NODE_PATH_CAPACITY] = {};
    int depth = pathOfFound(client.object, focus, path);
    VariantClear(&focus);
    return depth > 0 ? nodeOfPath(area, path, depth, true) : nullptr;
}

gchar *focusedAccessibleLabel(HWND hwnd) {
    NodeTarget client(hwnd, nullptr, 0);
    VARIANT focus;
    VariantInit(&focus);
    if (!client.object || client.object->get_accFocus(&focus) != S_OK)
        return nullptr;
    void *found = nullptr;
    if (focus.vt == VT_DISPATCH && focus.pdispVal)
        focus.pdispVal->QueryInterface(IID_IAccessible, &found);
    NodeTarget target(found ? static_cast<IAccessible *>(found) : client.object,
                      focus.vt == VT_I4 ? focus.lVal : CHILDID_SELF);
    if (found)
        static_cast<IAccessible *>(found)->Release();
    VariantClear(&focus);
    gchar *name = nodeText(target, &IAccessible::get_accName);
    gchar *value = nodeText(target, &IAccessible::get_accValue);
    bool said = name && value && strstr(name, value);
    gchar *label = name && value && !said ? g_strconcat(name, " ", value, nullptr) : g_strdup(name);
    g_free(name);
    g_free(value);
    return label;
}

void gtkWinEvent(WindowRecord *window, DWORD event, LONG objectId, LONG childId) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native || !native->area || objectId != OBJID_CLIENT || childId == CHILDID_SELF)
        return;
    AtkObject *area = gtk_widget_get_accessible(native->area);
    SwatcheryAreaAccessible *self = areaAccessibleOf(area);
    if (!self)
        return;
    LONG path[NODE_PATH_CAPACITY] = {};
    int depth = pathOfChild(window->handle, childId, path);
    // Focus and alerts must reach Orca; other events concern only nodes it has already seen.
    bool make = event == EVENT_OBJECT_FOCUS || event == EVENT_SYSTEM_ALERT;
    AtkObject *child = depth > 0 ? nodeOfPath(area, path, depth, make) : nullptr;
    if (!child)
        return;
    if (event == EVENT_OBJECT_FOCUS)
        emitFocus(area, child);
    else if (event == EVENT_SYSTEM_ALERT)
        flashNotification(child);
    else if (event == EVENT_OBJECT_SELECTIONADD || event == EVENT_OBJECT_SELECTIONREMOVE)
        atk_object_notify_state_change(child, ATK_STATE_SELECTED, event == EVENT_OBJECT_SELECTIONADD);
    else if (event == EVENT_OBJECT_NAMECHANGE)
        g_object_notify(G_OBJECT(child), isNotification(child) ? "accessible-description" : "accessible-name");
    else if (event == EVENT_OBJECT_DESCRIPTIONCHANGE || event == EVENT_OBJECT_VALUECHANGE)
        g_object_notify(G_OBJECT(child), "accessible-description");
}
