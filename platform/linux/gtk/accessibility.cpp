// Accessibility on GTK 3: the client area's IAccessible, asked for with
// WM_GETOBJECT, shown to ATK (and through at-spi2 to Orca) as a tree of ATK
// objects under the drawing area's accessible.
//   [X] the drawing area is a GtkDrawingArea subclass whose accessible type (a
//       GtkWidgetAccessible subclass) lists the IAccessible's children; children
//       that are objects list theirs in turn
//   [X] each node: name; the value (unless the name says it already) and the
//       description together as its ATK description (Orca reads that after the
//       name, and it reads an ATK text in place of the name); role, states,
//       AtkComponent extents and focus, AtkAction running the default action
//       ("click", with the default action's own name as the localized name)
//   [X] ROLE_SYSTEM_ALERT as a notification whose name is its ATK description,
//       and its static texts as labels with an AtkText and no name: Orca says a
//       notification's name and its labels' names, and brailles (and keeps in
//       its notification history) its labels' texts only, so the alert's name
//       is said once and its text shown to braille as it is. The notification
//       is not showing but while its alert is raised (accessibleevents.cpp):
//       it is not part of the screen, and flat review would read its last
//       text at the window's corner
//   [X] ROLE_SYSTEM_GRAPHIC as an image
//   [X] hit testing (ref_accessible_at_point) through accHitTest, which knows
//       what lies on top where boxes overlap (the tint area in the table's box)
//   [X] ROLE_SYSTEM_TABLE as an AtkTable in a spreadsheet, listing its cells
//       directly, the cells as AtkTableCell (accessibletable.cpp)
//   [X] the drawing area hands its focus to the focused child (GTK's "gail-focus-object"),
//       so Orca hears of the cell, not of a panel, whenever the window comes back
//   [X] NotifyWinEvent as ATK signals (accessibleevents.cpp)
//   [ ] AtkText beyond a notification's texts, AtkValue, relations
#include "platform/linux/gtk/accessibility.h"

#include <cstring>

#include "platform/linux/kernel/textconvert.h"

IAccessible *childObject(IAccessible *parent, LONG id) {
    IDispatch *dispatch = nullptr;
    if (parent->get_accChild(childVariant(id), &dispatch) != S_OK || !dispatch)
        return nullptr;
    void *found = nullptr;
    dispatch->QueryInterface(IID_IAccessible, &found);
    dispatch->Release();
    return static_cast<IAccessible *>(found);
}

gchar *nodeText(const NodeTarget &target, TextProperty property) {
    BSTR text = nullptr;
    if (!target.object || (target.object->*property)(childVariant(target.id), &text) != S_OK || !text)
        return nullptr;
    gchar *converted = g_strdup(utf8FromWide(text, SysStringLen(text)).c_str());
    SysFreeString(text);
    return converted;
}

LONG nodeNumber(const NodeTarget &target, NumberProperty property) {
    VARIANT result;
    VariantInit(&result);
    if (!target.object || (target.object->*property)(childVariant(target.id), &result) != S_OK || result.vt != VT_I4)
        return 0;
    return result.lVal;
}

namespace {

const gchar *keepText(gchar **slot, gchar *text) {
    g_free(*slot);
    *slot = text;
    return text;
}

}  // namespace

VARIANT childVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// Down the path from the client area's object (asked for with WM_GETOBJECT for
// this call): every step but the last must be an object.
NodeTarget::NodeTarget(HWND hwnd, const LONG *path, int depth) {
    void *client = nullptr;
    AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &client);
    object = static_cast<IAccessible *>(client);
    for (int step = 0; object && step < depth; ++step) {
        IAccessible *next = childObject(object, path[step]);
        if (next) {
            object->Release();
            object = next;
        } else if (step == depth - 1) {
            id = path[step];
        } else {
            object->Release();
            object = nullptr;
        }
    }
}

NodeTarget::NodeTarget(const SwatcheryNode *node) : NodeTarget(node ? node->hwnd : nullptr, node ? node->path : nullptr,
                                                                node ? node->depth : 0) {}

NodeTarget::NodeTarget(IAccessible *holder, LONG child) : object(holder), id(child) {
    if (object)
        object->AddRef();
}

NodeTarget::~NodeTarget() {
    if (object)
        object->Release();
}

// ---------------------------------------------------------------------------
// One node: a button, the table, a row, a cell, a swatch or the alert.

static void nodeComponentInit(AtkComponentIface *iface);
static void nodeActionInit(AtkActionIface *iface);

G_DEFINE_TYPE_WITH_CODE(SwatcheryNode, swatchery_node, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, nodeComponentInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, nodeActionInit))

SwatcheryNode *nodeOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_node_get_type()) ? reinterpret_cast<SwatcheryNode *>(object)
                                                                         : nullptr;
}

LONG nodeRole(AtkObject *object) {
    SwatcheryNode *node = nodeOf(object);
    return node ? nodeNumber(NodeTarget(node), &IAccessible::get_accRole) : 0;
}

bool isNotification(AtkObject *object) {
    SwatcheryNode *node = nodeOf(object);
    return node && node->role == ROLE_SYSTEM_ALERT;
}

namespace {

bool isNotificationText(AtkObject *object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_notification_text_get_type());
}

const gchar *nodeName(AtkObject *object) {
    SwatcheryNode *node = nodeOf(object);
    if (!node || isNotification(object) || isNotificationText(object))
        return nullptr;
    return keepText(&node->name, nodeText(NodeTarget(node), &IAccessible::get_accName));
}

// "# 2, 1, 9, 6, F, 3, Primary Shade": the value, then what describes it; a
// value the name already says ("Primary Shade # 2, 1, 9, 6, F, 3") is not said
// twice. A notification's description is its name.
const gchar *nodeDescription(AtkObject *object) {
    SwatcheryNode *node = nodeOf(object);
    if (!node)
        return nullptr;
    NodeTarget target(node);
    if (isNotification(object))
        return keepText(&node->description, nodeText(target, &IAccessible::get_accName));
    gchar *value = nodeText(target, &IAccessible::get_accValue);
    gchar *name = value ? nodeText(target, &IAccessible::get_accName) : nullptr;
    if (name && strstr(name, value)) {
        g_free(value);
        value = nullptr;
    }
    g_free(name);
    gchar *description = nodeText(target, &IAccessible::get_accDescription);
    gchar *joined = value && description ? g_strconcat(value, ", ", description, nullptr)
                                         : g_strdup(value ? value : description);
    g_free(value);
    g_free(description);
    return keepText(&node->description, joined);
}

struct RoleMapping {
    LONG msaa;
    AtkRole atk;
};

const RoleMapping ROLE_MAPPINGS[] = {
    {ROLE_SYSTEM_PUSHBUTTON, ATK_ROLE_PUSH_BUTTON},       {ROLE_SYSTEM_CELL, ATK_ROLE_TABLE_CELL},
    {ROLE_SYSTEM_ROWHEADER, ATK_ROLE_ROW_HEADER},         {ROLE_SYSTEM_COLUMNHEADER, ATK_ROLE_COLUMN_HEADER},
    {ROLE_SYSTEM_ROW, ATK_ROLE_TABLE_ROW},                {ROLE_SYSTEM_TABLE, ATK_ROLE_TABLE},
    {ROLE_SYSTEM_STATICTEXT, ATK_ROLE_LABEL},             {ROLE_SYSTEM_ALERT, ATK_ROLE_NOTIFICATION},
    {ROLE_SYSTEM_GRAPHIC, ATK_ROLE_IMAGE},
};

AtkRole atkRoleOf(LONG msaa) {
    for (const RoleMapping &mapping : ROLE_MAPPINGS) {
        if (mapping.msaa == msaa)
            return mapping.atk;
    }
    return ATK_ROLE_UNKNOWN;
}

AtkRole nodeAtkRole(AtkObject *object) {
    return atkRoleOf(nodeRole(object));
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

AtkStateSet *nodeStates(AtkObject *object) {
    AtkStateSet *states = atk_state_set_new();
    SwatcheryNode *node = nodeOf(object);
    NodeTarget target(node);
    if (!target.object) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    LONG msaa = nodeNumber(target, &IAccessible::get_accState);
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    if (!(msaa & STATE_SYSTEM_INVISIBLE) && !isNotification(object)) {
        atk_state_set_add_state(states, ATK_STATE_VISIBLE);
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    for (const StateMapping &mapping : STATE_MAPPINGS) {
        if (msaa & mapping.msaa)
            atk_state_set_add_state(states, mapping.atk);
    }
    return states;
}

gint childCount(const NodeTarget &target) {
    long count = 0;
    if (!target.object || target.id != CHILDID_SELF || target.object->get_accChildCount(&count) != S_OK)
        return 0;
    return static_cast<gint>(count);
}

gint nodeChildCount(AtkObject *object) {
    return childCount(NodeTarget(nodeOf(object)));
}

// The child at an index of a node or of the drawing area's accessible, with a reference for ATK.
AtkObject *refChildAt(AtkObject *parent, gint index) {
    bool listed = index >= 0 && index < atk_object_get_n_accessible_children(parent);
    AtkObject *child = listed ? childNode(parent, index + 1) : nullptr;
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint nodeIndex(AtkObject *object) {
    SwatcheryNode *node = nodeOf(object);
    return node ? node->index : -1;
}

void nodeFinalize(GObject *object) {
    SwatcheryNode *node = reinterpret_cast<SwatcheryNode *>(object);
    g_hash_table_destroy(node->children);
    g_free(node->name);
    g_free(node->description);
    g_free(node->actionName);
    G_OBJECT_CLASS(swatchery_node_parent_class)->finalize(object);
}

// The drawing area's accessible that a node hangs from (an object that is no node itself).
AtkObject *areaAbove(AtkObject *object) {
    while (object && nodeOf(object))
        object = atk_object_get_parent(object);
    return object;
}

// The IAccessible's screen rectangle, moved from the layer's idea of the client
// origin onto the drawing area's extents as ATK reckons them.
void nodeExtents(AtkComponent *component, gint *x, gint *y, gint *width, gint *height, AtkCoordType type) {
    *x = *y = *width = *height = 0;
    SwatcheryNode *node = nodeOf(component);
    AtkObject *area = areaAbove(ATK_OBJECT(component));
    NodeTarget target(node);
    long left = 0, top = 0, boxWidth = 0, boxHeight = 0;
    if (!area || !target.object ||
        target.object->accLocation(&left, &top, &boxWidth, &boxHeight, childVariant(target.id)) != S_OK)
        return;
    POINT origin = {0, 0};
    ClientToScreen(node->hwnd, &origin);
    gint areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    atk_component_get_extents(ATK_COMPONENT(area), &areaX, &areaY, &areaWidth, &areaHeight,
                              type == ATK_XY_PARENT ? ATK_XY_WINDOW : type);
    *x = areaX + static_cast<gint>(left - origin.x);
    *y = areaY + static_cast<gint>(top - origin.y);
    *width = static_cast<gint>(boxWidth);
    *height = static_cast<gint>(boxHeight);
    if (type == ATK_XY_PARENT) {
        AtkObject *parent = atk_object_get_parent(ATK_OBJECT(component));
        gint parentX = areaX, parentY = areaY, parentWidth = 0, parentHeight = 0;
        if (nodeOf(parent))
            atk_component_get_extents(ATK_COMPONENT(parent), &parentX, &parentY, &parentWidth, &parentHeight,
                                      ATK_XY_WINDOW);
        *x -= parentX;
        *y -= parentY;
    }
}

// The layer's screen point for a point ATK gives relative to object, the inverse of nodeExtents.
POINT layerPoint(AtkObject *object, HWND hwnd, gint x, gint y, AtkCoordType type) {
    AtkObject *area = areaAbove(object);
    if (type == ATK_XY_PARENT) {
        AtkObject *parent = atk_object_get_parent(object);
        gint parentX = 0, parentY = 0, parentWidth = 0, parentHeight = 0;
        if (parent && ATK_IS_COMPONENT(parent))
            atk_component_get_extents(ATK_COMPONENT(parent), &parentX, &parentY, &parentWidth, &parentHeight,
                                      ATK_XY_WINDOW);
        x += parentX;
        y += parentY;
        type = ATK_XY_WINDOW;
    }
    gint areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    if (area)
        atk_component_get_extents(ATK_COMPONENT(area), &areaX, &areaY, &areaWidth, &areaHeight, type);
    POINT point = {x - areaX, y - areaY};
    ClientToScreen(hwnd, &point);
    return point;
}

// The child of the node or the drawing area's accessible that holds the
// deepest object accHitTest finds at the point, with a reference for ATK.
AtkObject *refChildAtPoint(AtkComponent *component, gint x, gint y, AtkCoordType type) {
    AtkObject *self = ATK_OBJECT(component);
    SwatcheryNode *node = nodeOf(self);
    HWND hwnd = node ? node->hwnd : areaAccessibleOf(self) ? hwndOf(self) : nullptr;
    NodeTarget target = node ? NodeTarget(node) : NodeTarget(hwnd, nullptr, 0);
    if (!target.object || target.id != CHILDID_SELF)
        return nullptr;
    POINT point = layerPoint(self, hwnd, x, y, type);
    VARIANT hit;
    VariantInit(&hit);
    if (target.object->accHitTest(point.x, point.y, &hit) != S_OK)
        return nullptr;
    LONG path[NODE_PATH_CAPACITY] = {};
    int depth = pathOfFound(target.object, hit, path);
    VariantClear(&hit);
    AtkObject *child = depth > 0 ? childNode(self, path[0]) : nullptr;
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gboolean nodeGrabFocus(AtkComponent *component) {
    NodeTarget target(nodeOf(component));
    return target.object && target.object->accSelect(SELFLAG_TAKEFOCUS, childVariant(target.id)) == S_OK;
}

gint nodeActionCount(AtkAction *action) {
    gchar *name = nodeText(NodeTarget(nodeOf(action)), &IAccessible::get_accDefaultAction);
    g_free(name);
    return name ? 1 : 0;
}

// Clients find an action by its name, which is not translated: every node's one
// action is what a click or Enter does to it, GTK's "click".
const gchar *nodeActionName(AtkAction *action, gint index) {
    return index == 0 && nodeActionCount(action) == 1 ? "click" : nullptr;
}

const gchar *nodeActionLocalizedName(AtkAction *action, gint index) {
    SwatcheryNode *node = nodeOf(action);
    if (!node || index != 0)
        return nullptr;
    return keepText(&node->actionName, nodeText(NodeTarget(node), &IAccessible::get_accDefaultAction));
}

gboolean nodeDoAction(AtkAction *action, gint index) {
    NodeTarget target(nodeOf(action));
    return index == 0 && target.object && target.object->accDoDefaultAction(childVariant(target.id)) == S_OK;
}

}  // namespace

static void nodeComponentInit(AtkComponentIface *iface) {
    iface->get_extents = nodeExtents;
    iface->grab_focus = nodeGrabFocus;
    iface->ref_accessible_at_point = refChildAtPoint;
}

static void nodeActionInit(AtkActionIface *iface) {
    iface->get_n_actions = nodeActionCount;
    iface->get_name = nodeActionName;
    iface->get_localized_name = nodeActionLocalizedName;
    iface->do_action = nodeDoAction;
}

static void swatchery_node_class_init(SwatcheryNodeClass *nodeClass) {
    AtkObjectClass *atkClass = ATK_OBJECT_CLASS(nodeClass);
    atkClass->get_name = nodeName;
    atkClass->get_description = nodeDescription;
    atkClass->get_role = nodeAtkRole;
    atkClass->ref_state_set = nodeStates;
    atkClass->get_n_children = nodeChildCount;
    atkClass->ref_child = refChildAt;
    atkClass->get_index_in_parent = nodeIndex;
    G_OBJECT_CLASS(nodeClass)->finalize = nodeFinalize;
}

static void swatchery_node_init(SwatcheryNode *node) {
    node->children = g_hash_table_new_full(g_direct_hash, g_direct_equal, nullptr, g_object_unref);
}

// ---------------------------------------------------------------------------
// A notification's text: its static text's name as an AtkText.

struct SwatcheryNotificationText {
    SwatcheryNode parent;
};
struct SwatcheryNotificationTextClass {
    SwatcheryNodeClass parent;
};

static void notificationTextInit(AtkTextIface *iface);

G_DEFINE_TYPE_WITH_CODE(SwatcheryNotificationText, swatchery_notification_text, swatchery_node_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, notificationTextInit))

static void swatchery_notification_text_class_init(SwatcheryNotificationTextClass *) {}
static void swatchery_notification_text_init(SwatcheryNotificationText *) {}

namespace {

// The characters from start up to end (-1: the end), as ATK counts them.
gchar *notificationText(AtkText *text, gint start, gint end) {
    gchar *whole = nodeText(NodeTarget(nodeOf(text)), &IAccessible::get_accName);
    glong length = whole ? g_utf8_strlen(whole, -1) : 0;
    start = CLAMP(start, 0, static_cast<gint>(length));
    end = end < 0 || end > length ? static_cast<gint>(length) : end;
    gchar *part = g_utf8_substring(whole ? whole : "", start, end > start ? end : start);
    g_free(whole);
    return part;
}

gint notificationTextLength(AtkText *text) {
    gchar *whole = notificationText(text, 0, -1);
    gint length = static_cast<gint>(g_utf8_strlen(whole, -1));
    g_free(whole);
    return length;
}

}  // namespace

static void notificationTextInit(AtkTextIface *iface) {
    iface->get_text = notificationText;
    iface->get_character_count = notificationTextLength;
}

// ---------------------------------------------------------------------------
// The drawing area's accessible: the client area's object itself.

struct SwatcheryAreaAccessibleClass {
    GtkWidgetAccessibleClass parent;
};

static void areaComponentInit(AtkComponentIface *iface);

// GObject starts the area's component interface as a copy of GtkWidgetAccessible's.
G_DEFINE_TYPE_WITH_CODE(SwatcheryAreaAccessible, swatchery_area_accessible, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, areaComponentInit))

static void areaComponentInit(AtkComponentIface *iface) {
    iface->ref_accessible_at_point = refChildAtPoint;
}

namespace {

const char *HWND_KEY = "swatchery-hwnd";

}  // namespace

SwatcheryAreaAccessible *areaAccessibleOf(AtkObject *object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_area_accessible_get_type())
               ? reinterpret_cast<SwatcheryAreaAccessible *>(object)
               : nullptr;
}

HWND hwndOf(AtkObject *area) {
    GtkWidget *widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(area));
    return widget ? static_cast<HWND>(g_object_get_data(G_OBJECT(widget), HWND_KEY)) : nullptr;
}

namespace {

gint areaChildCount(AtkObject *area) {
    return childCount(NodeTarget(hwndOf(area), nullptr, 0));
}

void areaFinalize(GObject *object) {
    g_hash_table_destroy(reinterpret_cast<SwatcheryAreaAccessible *>(object)->children);
    G_OBJECT_CLASS(swatchery_area_accessible_parent_class)->finalize(object);
}

}  // namespace

// From the start the drawing area's focus is the focused child's.
static void areaInitialize(AtkObject *area, gpointer widget) {
    ATK_OBJECT_CLASS(swatchery_area_accessible_parent_class)->initialize(area, widget);
    if (AtkObject *child = focusedNode(area))
        holdFocus(area, child);
}

static void swatchery_area_accessible_class_init(SwatcheryAreaAccessibleClass *areaClass) {
    ATK_OBJECT_CLASS(areaClass)->get_n_children = areaChildCount;
    ATK_OBJECT_CLASS(areaClass)->ref_child = refChildAt;
    ATK_OBJECT_CLASS(areaClass)->initialize = areaInitialize;
    G_OBJECT_CLASS(areaClass)->finalize = areaFinalize;
}

static void swatchery_area_accessible_init(SwatcheryAreaAccessible *area) {
    area->children = g_hash_table_new_full(g_direct_hash, g_direct_equal, nullptr, g_object_unref);
}

namespace {

// The type of a new node follows its role, so that only tables and cells carry
// the table interfaces, and only a notification's texts the text interface; a
// table is first its spreadsheet, which holds the table.
GType nodeTypeFor(LONG role, AtkObject *parent) {
    if (role == ROLE_SYSTEM_STATICTEXT && isNotification(parent))
        return swatchery_notification_text_get_type();
    switch (role) {
    case ROLE_SYSTEM_TABLE:
        return isSheet(parent) ? swatchery_table_get_type() : swatchery_sheet_get_type();
    case ROLE_SYSTEM_CELL:
    case ROLE_SYSTEM_ROWHEADER:
    case ROLE_SYSTEM_COLUMNHEADER:
        return swatchery_cell_get_type();
    default:
        return swatchery_node_get_type();
    }
}

// The ids down to a child of a node or of the drawing area's accessible: the
// parent's own, then the child's id, or, under a table, its row's and its own;
// a spreadsheet's one child is its table, the same object. The depth, or 0
// when there is no such child.
int childPath(AtkObject *parent, LONG id, LONG *path) {
    SwatcheryNode *node = nodeOf(parent);
    int depth = node ? node->depth : 0;
    if (node)
        memcpy(path, node->path, sizeof(LONG) * static_cast<size_t>(depth));
    if (isSheet(parent))
        return id == 1 ? depth : 0;
    if (isTable(parent)) {
        if (depth + 2 > NODE_PATH_CAPACITY || !tableChildPath(parent, id, &path[depth], &path[depth + 1]))
            return 0;
        return depth + 2;
    }
    if (depth >= NODE_PATH_CAPACITY)
        return 0;
    path[depth] = id;
    return depth + 1;
}

}  // namespace

AtkObject *madeChild(AtkObject *parent, LONG id) {
    SwatcheryNode *node = nodeOf(parent);
    SwatcheryAreaAccessible *area = areaAccessibleOf(parent);
    GHashTable *children = node ? node->children : area ? area->children : nullptr;
    return children ? static_cast<AtkObject *>(g_hash_table_lookup(children, GINT_TO_POINTER(id))) : nullptr;
}

AtkObject *childNode(AtkObject *parent, LONG id) {
    if (AtkObject *made = madeChild(parent, id))
        return made;
    SwatcheryNode *node = nodeOf(parent);
    SwatcheryAreaAccessible *area = areaAccessibleOf(parent);
    LONG path[NODE_PATH_CAPACITY] = {};
    int depth = node || area ? childPath(parent, id, path) : 0;
    if (depth == 0)
        return nullptr;
    HWND hwnd = node ? node->hwnd : hwndOf(parent);
    NodeTarget target(hwnd, path, depth);
    if (!target.object)
        return nullptr;
    LONG role = nodeNumber(target, &IAccessible::get_accRole);
    auto *child = static_cast<SwatcheryNode *>(g_object_new(nodeTypeFor(role, parent), nullptr));
    child->hwnd = hwnd;
    memcpy(child->path, path, sizeof(path));
    child->depth = depth;
    child->index = id - 1;
    child->role = role;
    atk_object_set_parent(ATK_OBJECT(child), parent);
    g_hash_table_insert(node ? node->children : area->children, GINT_TO_POINTER(id), child);
    return ATK_OBJECT(child);
}

// Each step takes one id, but into a spreadsheet's table, which takes none,
// and into a table's cell, which takes its row's and its own. A path that ends
// at a table ends at the ATK table, not at its spreadsheet.
AtkObject *nodeOfPath(AtkObject *area, const LONG *path, int depth, bool make) {
    AtkObject *node = area;
    int step = 0;
    while (node && (step < depth || isSheet(node))) {
        LONG id = 1;
        if (isTable(node)) {
            id = step + 1 < depth ? tableChildId(node, path[step], path[step + 1]) : 0;
            step += 2;
        } else if (!isSheet(node)) {
            id = path[step++];
        }
        node = id == 0 ? nullptr : make ? childNode(node, id) : madeChild(node, id);
    }
    return node != area ? node : nullptr;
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
