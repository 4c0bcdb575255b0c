// Inside the GTK backend only: the ATK objects that stand for a window's
// IAccessible tree (accessibility.cpp), shared with the table interfaces
// (accessibletable.cpp) and the events (accessibleevents.cpp).
#pragma once

#include "platform/linux/gtk/state.h"

#include <gtk/gtk-a11y.h>

enum {
    // The client area, the table, a row, a cell: no tree is deeper.
    NODE_PATH_CAPACITY = 4,
};

// One node of the tree: the child ids that lead to it from the client area's
// object, one per level, and its place among its ATK parent's children (the
// last id's place, but in a table, which lists its rows' cells itself). Its
// children are made when first asked for and kept, by ATK child id (place + 1).
struct SwatcheryNode {
    AtkObject parent;
    HWND hwnd;
    LONG path[NODE_PATH_CAPACITY];
    int depth;
    gint index;
    // The MSAA role it was made for; a node's role never changes.
    LONG role;
    GHashTable *children;
    // The last texts handed out, kept because ATK returns them as const strings.
    gchar *name;
    gchar *description;
    gchar *actionName;
};
struct SwatcheryNodeClass {
    AtkObjectClass parent;
};

// A node's place in the IAccessible tree for one call: the object that answers
// for it and the child id it has there (CHILDID_SELF for an object of its own).
// Holds a reference to the object until it goes out of scope.
struct NodeTarget {
    IAccessible *object = nullptr;
    LONG id = CHILDID_SELF;
    NodeTarget(HWND hwnd, const LONG *path, int depth);
    explicit NodeTarget(const SwatcheryNode *node);
    // A child of an object in hand; the target takes a reference of its own.
    NodeTarget(IAccessible *holder, LONG child);
    ~NodeTarget();
    NodeTarget(const NodeTarget &) = delete;
    NodeTarget &operator=(const NodeTarget &) = delete;
};

// The drawing area's accessible: the client area's object itself.
struct SwatcheryAreaAccessible {
    GtkWidgetAccessible parent;
    GHashTable *children;
    // The node that was last told it has the focus; the tree keeps it alive.
    AtkObject *focused;
};

VARIANT childVariant(LONG id);
// The child's own object, with a reference for the caller; null for a simple child.
IAccessible *childObject(IAccessible *parent, LONG id);
// A text property as UTF-8 (g_free it); null when the node has none.
typedef HRESULT (STDMETHODCALLTYPE IAccessible::*TextProperty)(VARIANT, BSTR *);
gchar *nodeText(const NodeTarget &target, TextProperty property);
// The drawing area's accessible of an ATK object, or null; the window it shows.
SwatcheryAreaAccessible *areaAccessibleOf(AtkObject *object);
HWND hwndOf(AtkObject *area);
// The node of an ATK object, or null when it is not one of ours.
SwatcheryNode *nodeOf(gpointer object);
// A number property (role, state); 0 when it cannot be read.
typedef HRESULT (STDMETHODCALLTYPE IAccessible::*NumberProperty)(VARIANT, VARIANT *);
LONG nodeNumber(const NodeTarget &target, NumberProperty property);
// The MSAA role of a node; 0 when it cannot be read or the object is not a node.
LONG nodeRole(AtkObject *object);
// Whether the object is a node made for an alert, which ATK shows as a notification.
bool isNotification(AtkObject *object);
// The child with this id (1 for the first) of a node or the drawing area's
// accessible, made when needed and kept by the parent, so no reference is
// handed out; null when there is no such child.
AtkObject *childNode(AtkObject *parent, LONG id);
// The child with this id if it was made already; no reference.
AtkObject *madeChild(AtkObject *parent, LONG id);
// The node that shows the IAccessible tree's node at the end of a path of child
// ids from the client area's object: made on the way when asked, else only if
// it exists. Null for what ATK does not show (a table's rows).
AtkObject *nodeOfPath(AtkObject *area, const LONG *path, int depth, bool make);

// Tables (accessibletable.cpp). A ROLE_SYSTEM_TABLE is shown as a spreadsheet
// that holds an AtkTable, which lists the cells of the table's rows directly.
bool isSheet(AtkObject *object);
bool isTable(AtkObject *object);
// The row's and the cell's child ids in the IAccessible table of a child id of
// the ATK table; false when it has no such child.
bool tableChildPath(AtkObject *table, LONG id, LONG *rowId, LONG *cellId);
// The ATK table's child id of the cell with these ids; 0 when it lists no such cell.
LONG tableChildId(AtkObject *table, LONG rowId, LONG cellId);

// The child ids down from an object to what it answered with (accFocus,
// accHitTest): a child id of its own, or a descendant object found in its tree
// (accessibleevents.cpp); 0 for the object itself or nothing found.
int pathOfFound(IAccessible *from, const VARIANT &found, LONG *path);

// Focus (accessibleevents.cpp): the node the client area's object says has the
// focus, made if need be; and the node the drawing area's focus goes to.
AtkObject *focusedNode(AtkObject *area);
void holdFocus(AtkObject *area, AtkObject *child);

GType swatchery_node_get_type();
GType swatchery_sheet_get_type();
GType swatchery_table_get_type();
GType swatchery_cell_get_type();
GType swatchery_notification_text_get_type();
