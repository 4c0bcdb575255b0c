// Accessibility on GTK 3: the client area's IAccessible, asked for with
// WM_GETOBJECT, shown to ATK (and through at-spi2 to Orca) as children of the
// drawing area's accessible, and NotifyWinEvent turned into ATK signals.
//   [X] the drawing area is a GtkDrawingArea subclass whose accessible type (a
//       GtkWidgetAccessible subclass) lists the IAccessible's children 1..N
//   [X] children: name, description, role, states, AtkComponent extents and
//       focus, AtkAction running the default action, AtkText holding the value
//   [X] EVENT_OBJECT_FOCUS as focused state changes; SELECTIONADD and
//       SELECTIONREMOVE as selected state changes; NAMECHANGE and
//       DESCRIPTIONCHANGE as property changes; VALUECHANGE as visible data changes
//   [ ] other events and object ids; hit testing through ATK (ref_accessible_at_point)
#include <cstring>

#include <gtk/gtk-a11y.h>

#include "platform/linux/gtk/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

// The client area's object for one call: asked for with WM_GETOBJECT, released at the end.
struct ClientObject {
    IAccessible *object = nullptr;
    explicit ClientObject(HWND hwnd) {
        LRESULT reference = findWindow(hwnd) ? SendMessageW(hwnd, WM_GETOBJECT, 0, OBJID_CLIENT) : 0;
        void *found = nullptr;
        if (reference > 0 && SUCCEEDED(ObjectFromLresult(reference, IID_IAccessible, 0, &found)))
            object = static_cast<IAccessible *>(found);
    }
    ~ClientObject() {
        if (object)
            object->Release();
    }
    ClientObject(const ClientObject &) = delete;
    ClientObject &operator=(const ClientObject &) = delete;
};

VARIANT childVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A text property as UTF-8 (g_free it); null when the child has none.
typedef HRESULT (STDMETHODCALLTYPE IAccessible::*TextProperty)(VARIANT, BSTR *);

gchar *childText(HWND hwnd, LONG id, TextProperty property) {
    ClientObject client(hwnd);
    BSTR text = nullptr;
    if (!client.object || (client.object->*property)(childVariant(id), &text) != S_OK || !text)
        return nullptr;
    gchar *converted = g_ucs4_to_utf8(reinterpret_cast<const gunichar *>(text), SysStringLen(text), nullptr,
                                      nullptr, nullptr);
    SysFreeString(text);
    return converted;
}

LONG childNumber(HWND hwnd, LONG id, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, VARIANT *)) {
    ClientObject client(hwnd);
    VARIANT result;
    VariantInit(&result);
    if (!client.object || (client.object->*property)(childVariant(id), &result) != S_OK || result.vt != VT_I4)
        return 0;
    return result.lVal;
}

}  // namespace

// ---------------------------------------------------------------------------
// One child: a button, a palette cell or a scheme swatch, known by its id.

struct SwatcheryChild {
    AtkObject parent;
    HWND hwnd;
    LONG id;
    // The last texts handed out, kept because ATK returns them as const strings.
    gchar *name;
    gchar *description;
    gchar *actionName;
};
struct SwatcheryChildClass {
    AtkObjectClass parent;
};

static void childComponentInit(AtkComponentIface *iface);
static void childActionInit(AtkActionIface *iface);
static void childTextInit(AtkTextIface *iface);

G_DEFINE_TYPE_WITH_CODE(SwatcheryChild, swatchery_child, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, childComponentInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, childActionInit)
                                G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, childTextInit))

namespace {

SwatcheryChild *childOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_child_get_type())
               ? reinterpret_cast<SwatcheryChild *>(object)
               : nullptr;
}

const gchar *keepText(gchar **slot, gchar *text) {
    g_free(*slot);
    *slot = text;
    return text;
}

const gchar *childName(AtkObject *object) {
    SwatcheryChild *child = childOf(object);
    return child ? keepText(&child->name, childText(child->hwnd, child->id, &IAccessible::get_accName)) : nullptr;
}

const gchar *childDescription(AtkObject *object) {
    SwatcheryChild *child = childOf(object);
    return child ? keepText(&child->description, childText(child->hwnd, child->id, &IAccessible::get_accDescription))
                 : nullptr;
}

AtkRole childRole(AtkObject *object) {
    SwatcheryChild *child = childOf(object);
    switch (child ? childNumber(child->hwnd, child->id, &IAccessible::get_accRole) : 0) {
    case ROLE_SYSTEM_PUSHBUTTON:
        return ATK_ROLE_PUSH_BUTTON;
    case ROLE_SYSTEM_CELL:
        return ATK_ROLE_TABLE_CELL;
    case ROLE_SYSTEM_STATICTEXT:
        return ATK_ROLE_LABEL;
    default:
        return ATK_ROLE_UNKNOWN;
    }
}

struct StateMapping {
    LONG msaa;
    AtkStateType atk;
};

const StateMapping STATE_MAPPINGS[] = {
    {STATE_SYSTEM_FOCUSABLE, ATK_STATE_FOCUSABLE}, {STATE_SYSTEM_FOCUSED, ATK_STATE_FOCUSED},
    {STATE_SYSTEM_SELECTABLE, ATK_STATE_SELECTABLE}, {STATE_SYSTEM_SELECTED, ATK_STATE_SELECTED},
    {STATE_SYSTEM_PRESSED, ATK_STATE_PRESSED},       {STATE_SYSTEM_READONLY, ATK_STATE_READ_ONLY},
};

AtkStateSet *childStates(AtkObject *object) {
    AtkStateSet *states = atk_state_set_new();
    SwatcheryChild *child = childOf(object);
    if (!child || !findWindow(child->hwnd)) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    LONG msaa = childNumber(child->hwnd, child->id, &IAccessible::get_accState);
    for (AtkStateType always : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SHOWING})
        atk_state_set_add_state(states, always);
    for (const StateMapping &mapping : STATE_MAPPINGS) {
        if (msaa & mapping.msaa)
            atk_state_set_add_state(states, mapping.atk);
    }
    return states;
}

gint childIndex(AtkObject *object) {
    SwatcheryChild *child = childOf(object);
    return child ? child->id - 1 : -1;
}

void childFinalize(GObject *object) {
    SwatcheryChild *child = reinterpret_cast<SwatcheryChild *>(object);
    g_free(child->name);
    g_free(child->description);
    g_free(child->actionName);
    G_OBJECT_CLASS(swatchery_child_parent_class)->finalize(object);
}

// The IAccessible's screen rectangle, moved from the layer's idea of the client
// origin onto the drawing area's extents as ATK reckons them.
void childExtents(AtkComponent *component, gint *x, gint *y, gint *width, gint *height, AtkCoordType type) {
    *x = *y = *width = *height = 0;
    SwatcheryChild *child = childOf(component);
    AtkObject *area = child ? atk_object_get_parent(ATK_OBJECT(child)) : nullptr;
    ClientObject client(child ? child->hwnd : nullptr);
    long left = 0, top = 0, boxWidth = 0, boxHeight = 0;
    if (!area || !client.object ||
        client.object->accLocation(&left, &top, &boxWidth, &boxHeight, childVariant(child->id)) != S_OK)
        return;
    POINT origin = {0, 0};
    ClientToScreen(child->hwnd, &origin);
    gint areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    if (type != ATK_XY_PARENT)
        atk_component_get_extents(ATK_COMPONENT(area), &areaX, &areaY, &areaWidth, &areaHeight, type);
    *x = areaX + static_cast<gint>(left - origin.x);
    *y = areaY + static_cast<gint>(top - origin.y);
    *width = static_cast<gint>(boxWidth);
    *height = static_cast<gint>(boxHeight);
}

gboolean childGrabFocus(AtkComponent *component) {
    SwatcheryChild *child = childOf(component);
    ClientObject client(child ? child->hwnd : nullptr);
    return client.object && client.object->accSelect(SELFLAG_TAKEFOCUS, childVariant(child->id)) == S_OK;
}

gint childActionCount(AtkAction *action) {
    SwatcheryChild *child = childOf(action);
    gchar *name = child ? childText(child->hwnd, child->id, &IAccessible::get_accDefaultAction) : nullptr;
    g_free(name);
    return name ? 1 : 0;
}

const gchar *childActionName(AtkAction *action, gint index) {
    SwatcheryChild *child = childOf(action);
    if (!child || index != 0)
        return nullptr;
    return keepText(&child->actionName, childText(child->hwnd, child->id, &IAccessible::get_accDefaultAction));
}

gboolean childDoAction(AtkAction *action, gint index) {
    SwatcheryChild *child = childOf(action);
    ClientObject client(child ? child->hwnd : nullptr);
    return index == 0 && client.object && client.object->accDoDefaultAction(childVariant(child->id)) == S_OK;
}

// The value (a colour's HTML text) is the child's text.
gchar *childValueText(AtkText *text, gint start, gint end) {
    SwatcheryChild *child = childOf(text);
    gchar *value = child ? childText(child->hwnd, child->id, &IAccessible::get_accValue) : nullptr;
    glong length = value ? g_utf8_strlen(value, -1) : 0;
    if (end < 0 || end > length)
        end = static_cast<gint>(length);
    start = CLAMP(start, 0, end);
    gchar *part = value ? g_utf8_substring(value, start, end) : g_strdup("");
    g_free(value);
    return part;
}

gint childValueLength(AtkText *text) {
    gchar *value = childValueText(text, 0, -1);
    gint length = static_cast<gint>(g_utf8_strlen(value, -1));
    g_free(value);
    return length;
}

}  // namespace

static void childComponentInit(AtkComponentIface *iface) {
    iface->get_extents = childExtents;
    iface->grab_focus = childGrabFocus;
}

static void childActionInit(AtkActionIface *iface) {
    iface->get_n_actions = childActionCount;
    iface->get_name = childActionName;
    iface->get_localized_name = childActionName;
    iface->do_action = childDoAction;
}

static void childTextInit(AtkTextIface *iface) {
    iface->get_text = childValueText;
    iface->get_character_count = childValueLength;
}

static void swatchery_child_class_init(SwatcheryChildClass *childClass) {
    AtkObjectClass *atkClass = ATK_OBJECT_CLASS(childClass);
    atkClass->get_name = childName;
    atkClass->get_description = childDescription;
    atkClass->get_role = childRole;
    atkClass->ref_state_set = childStates;
    atkClass->get_index_in_parent = childIndex;
    G_OBJECT_CLASS(childClass)->finalize = childFinalize;
}

static void swatchery_child_init(SwatcheryChild *) {}

// ---------------------------------------------------------------------------
// The drawing area's accessible: the children, made when first asked for and kept.

struct SwatcheryAreaAccessible {
    GtkWidgetAccessible parent;
    GHashTable *children;
    LONG focusedId;
};
struct SwatcheryAreaAccessibleClass {
    GtkWidgetAccessibleClass parent;
};

G_DEFINE_TYPE(SwatcheryAreaAccessible, swatchery_area_accessible, GTK_TYPE_WIDGET_ACCESSIBLE)

namespace {

const char *HWND_KEY = "swatchery-hwnd";

SwatcheryAreaAccessible *areaAccessibleOf(AtkObject *object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_area_accessible_get_type())
               ? reinterpret_cast<SwatcheryAreaAccessible *>(object)
               : nullptr;
}

HWND hwndOf(AtkObject *area) {
    GtkWidget *widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(area));
    return widget ? static_cast<HWND>(g_object_get_data(G_OBJECT(widget), HWND_KEY)) : nullptr;
}

gint areaChildCount(AtkObject *area) {
    ClientObject client(hwndOf(area));
    long count = 0;
    if (!client.object || client.object->get_accChildCount(&count) != S_OK)
        return 0;
    return static_cast<gint>(count);
}

// The child with id index + 1, with a reference for the caller.
AtkObject *areaChild(AtkObject *area, gint index) {
    SwatcheryAreaAccessible *self = areaAccessibleOf(area);
    if (!self || index < 0 || index >= areaChildCount(area))
        return nullptr;
    gpointer key = GINT_TO_POINTER(index + 1);
    auto *child = static_cast<SwatcheryChild *>(g_hash_table_lookup(self->children, key));
    if (!child) {
        child = static_cast<SwatcheryChild *>(g_object_new(swatchery_child_get_type(), nullptr));
        child->hwnd = hwndOf(area);
        child->id = index + 1;
        atk_object_set_parent(ATK_OBJECT(child), area);
        g_hash_table_insert(self->children, key, child);
    }
    return ATK_OBJECT(g_object_ref(child));
}

void areaFinalize(GObject *object) {
    g_hash_table_destroy(reinterpret_cast<SwatcheryAreaAccessible *>(object)->children);
    G_OBJECT_CLASS(swatchery_area_accessible_parent_class)->finalize(object);
}

}  // namespace

static void swatchery_area_accessible_class_init(SwatcheryAreaAccessibleClass *areaClass) {
    ATK_OBJECT_CLASS(areaClass)->get_n_children = areaChildCount;
    ATK_OBJECT_CLASS(areaClass)->ref_child = areaChild;
    G_OBJECT_CLASS(areaClass)->finalize = areaFinalize;
}

static void swatchery_area_accessible_init(SwatcheryAreaAccessible *area) {
    area->children = g_hash_table_new_full(g_direct_hash, g_direct_equal, nullptr, g_object_unref);
}

// ---------------------------------------------------------------------------
// The drawing area itself: a GtkDrawingArea that names its accessible type.

struct SwatcheryClientArea {
    GtkDrawingArea parent;
};
struct SwatcheryClientAreaClass {
    GtkDrawingAreaClass parent;
};

G_DEFINE_TYPE(SwatcheryClientArea, swatchery_client_area, GTK_TYPE_DRAWING_AREA)

static void swatchery_client_area_class_init(SwatcheryClientAreaClass *areaClass) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(areaClass), swatchery_area_accessible_get_type());
    gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(areaClass), ATK_ROLE_PANEL);
}

static void swatchery_client_area_init(SwatcheryClientArea *) {}

GtkWidget *createClientArea(HWND hwnd) {
    GtkWidget *area = GTK_WIDGET(g_object_new(swatchery_client_area_get_type(), nullptr));
    g_object_set_data(G_OBJECT(area), HWND_KEY, hwnd);
    return area;
}

namespace {

void emitFocus(AtkObject *area, SwatcheryAreaAccessible *self, LONG id) {
    gpointer previousKey = GINT_TO_POINTER(self->focusedId);
    AtkObject *previous = static_cast<AtkObject *>(g_hash_table_lookup(self->children, previousKey));
    if (previous && self->focusedId != id)
        atk_object_notify_state_change(previous, ATK_STATE_FOCUSED, FALSE);
    self->focusedId = id;
    AtkObject *child = areaChild(area, id - 1);
    if (!child)
        return;
    atk_object_notify_state_change(child, ATK_STATE_FOCUSED, TRUE);
    g_object_unref(child);
}

}  // namespace

void gtkWinEvent(WindowRecord *window, DWORD event, LONG objectId, LONG childId) {
    GtkNativeWindow *native = nativeOf(window);
    if (!native || !native->area || objectId != OBJID_CLIENT || childId <= 0)
        return;
    AtkObject *area = gtk_widget_get_accessible(native->area);
    SwatcheryAreaAccessible *self = areaAccessibleOf(area);
    if (!self)
        return;
    if (event == EVENT_OBJECT_FOCUS) {
        emitFocus(area, self, childId);
        return;
    }
    // Other events concern only children an assistive technology has already seen.
    AtkObject *child = static_cast<AtkObject *>(g_hash_table_lookup(self->children, GINT_TO_POINTER(childId)));
    if (!child)
        return;
    if (event == EVENT_OBJECT_SELECTIONADD || event == EVENT_OBJECT_SELECTIONREMOVE)
        atk_object_notify_state_change(child, ATK_STATE_SELECTED, event == EVENT_OBJECT_SELECTIONADD);
    else if (event == EVENT_OBJECT_NAMECHANGE)
        g_object_notify(G_OBJECT(child), "accessible-name");
    else if (event == EVENT_OBJECT_DESCRIPTIONCHANGE)
        g_object_notify(G_OBJECT(child), "accessible-description");
    else if (event == EVENT_OBJECT_VALUECHANGE)
        g_signal_emit_by_name(child, "visible-data-changed");
}
