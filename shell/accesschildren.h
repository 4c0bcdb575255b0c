// What the client area holds for assistive technology: a small tree of nodes,
// their names, values, roles, states and places, and the events that tell
// screen readers and magnifiers when they change.
//
// The client area: the five header buttons (children 1 to 5), the palette grid
// as a table (child 6), the scheme swatches and tint chips (7 to 15), the
// confirmation alert (16), whose one child holds the confirmation's exact text,
// and what else the screen shows without taking input (17 on): the banner's
// two lines, the preview's texts and action button, the scheme area's headings
// and the tint area's label. The table: a row of column headers (child 1), then
// one row per hue (2 to 20). A row: its visible cells, the hue-name cell (the
// row's header) first. A cell is also reached from the client area by its
// event id, which is negative, so focus and selection events name the cell
// itself.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

enum {
    ACCESSIBLE_TEXT_CAPACITY = 260,
};

enum AccessibleNodeKind : int32_t {
    ACCESSIBLE_NONE = 0,
    ACCESSIBLE_CLIENT,
    ACCESSIBLE_TABLE,
    ACCESSIBLE_HEADER_ROW,
    ACCESSIBLE_COLUMN_HEADER,
    ACCESSIBLE_ROW,
    ACCESSIBLE_CELL,
    // A header button, a scheme swatch or a tint chip.
    ACCESSIBLE_ELEMENT,
    ACCESSIBLE_ALERT,
    // The alert's child: the confirmation as it was shown, for braille.
    ACCESSIBLE_ALERT_TEXT,
    // A line of the banner's picture; column is 0 for its title, 1 for its subtitle.
    ACCESSIBLE_BANNER_LINE,
    // A text, heading or picture of an element that takes no input.
    ACCESSIBLE_TEXT,
};

enum {
    ACCESSIBLE_BANNER_LINES = 2,
};

// row: the palette row of ACCESSIBLE_ROW and ACCESSIBLE_CELL; column: the shade index of
// ACCESSIBLE_COLUMN_HEADER and ACCESSIBLE_CELL, the line of ACCESSIBLE_BANNER_LINE;
// element: the element of ACCESSIBLE_CELL, ACCESSIBLE_ELEMENT and ACCESSIBLE_TEXT.
struct AccessibleNode {
    AccessibleNodeKind kind;
    int32_t row;
    int32_t column;
    ScreenElement *element;
};

bool sameNode(const AccessibleNode &a, const AccessibleNode &b);
// Nodes with children of their own, and cells, are objects of their own; the
// rest are simple children of their parent, known only by their id there.
bool isAccessibleObject(const AccessibleNode &node);

AccessibleNode clientNode();
// The node that shows an element, kind ACCESSIBLE_NONE when none does (panels, hidden cells).
AccessibleNode accessibleNodeOf(const MainWindow &window, const ScreenElement *element);
LONG accessibleChildCount(const MainWindow &window, const AccessibleNode &node);
// Child id 1..count of node, or, on the client area, a cell's event id; ACCESSIBLE_NONE when there is no such child.
AccessibleNode accessibleChild(const MainWindow &window, const AccessibleNode &node, LONG id);
AccessibleNode accessibleParent(const AccessibleNode &node);
// The node's id among its parent's children; CHILDID_SELF for the client area.
LONG accessibleIdInParent(const MainWindow &window, const AccessibleNode &node);
// The id NotifyWinEvent gives the node: its child id on the client area, or a cell's event id.
LONG accessibleEventId(const MainWindow &window, const AccessibleNode &node);
// The deepest node at a client point: a cell, a button or swatch, a text, the
// table between cells, else the client area.
AccessibleNode accessibleNodeAt(MainWindow &window, POINT point);
// MSAA navigation from a node: NAVDIR_NEXT and NAVDIR_PREVIOUS among its parent's
// children, NAVDIR_FIRSTCHILD and NAVDIR_LASTCHILD into it, the four spatial
// directions from cell to cell. ACCESSIBLE_NONE where there is nothing.
AccessibleNode accessibleNavigate(const MainWindow &window, const AccessibleNode &node, long direction);
// The node that holds the keyboard focus: a cell or a button (and any element
// the keyboard focus may reach); ACCESSIBLE_NONE when nothing holds it.
AccessibleNode accessibleFocusNode(const MainWindow &window);
// Whether node is inner or lies inside it.
bool accessibleContains(const AccessibleNode &outer, const AccessibleNode &inner);

// Each writes its text (ACCESSIBLE_TEXT_CAPACITY units) and returns false when
// the node has none.
bool accessibleName(const MainWindow &window, const AccessibleNode &node, WCHAR *text);
// Names and values hold colours in their spoken form (shell/spokentext.h); the
// alert's text child holds the confirmation as it was shown.
bool accessibleValue(const AccessibleNode &node, WCHAR *text);
bool accessibleDescription(const MainWindow &window, const AccessibleNode &node, WCHAR *text);
bool accessibleDefaultAction(const MainWindow &window, const AccessibleNode &node, WCHAR *text);
LONG accessibleRole(const AccessibleNode &node);
LONG accessibleState(const MainWindow &window, const AccessibleNode &node);
// The node's box in client coordinates; empty for what is never drawn.
RECT accessibleBox(const MainWindow &window, const AccessibleNode &node);

// Events. Focus: the keyboard focus moved, or the window, a menu or a dialog
// gave it back. Marks: a pick changed the palette's marks and the scheme's
// colours. Names: the language changed. Text: an element's text changed by
// itself (the clock), which keeps clients' copies of its name fresh.
void notifyFocusMoved(const MainWindow &window);
void notifyMarkChanges(MainWindow &window);
void notifyNamesChanged(const MainWindow &window);
void notifyTextChanged(const MainWindow &window, const ScreenElement *element);
