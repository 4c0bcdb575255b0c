// The client area's accessible tree: which nodes there are, how they hang
// together, where the focus and a point are, and the events about them. It is
// worked out from the window's elements on every call, so it never goes stale.
#include "shell/accesschildren.h"

#include "core/palette.h"
#include "core/scheme.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/keyboard.h"
#include "shell/pointer.h"

namespace {

// In the order the scheme area shows them.
ScreenElement *MainWindow::*const SCHEME_SWATCHES[] = {
    &MainWindow::primarySwatch, &MainWindow::primaryLightSwatch, &MainWindow::primaryDarkSwatch,
    &MainWindow::primaryTextSwatch, &MainWindow::accentSwatch, &MainWindow::accentLightSwatch,
    &MainWindow::tintChip, &MainWindow::primaryChip, &MainWindow::shadeChip,
};

const int SCHEME_SWATCH_COUNT = sizeof(SCHEME_SWATCHES) / sizeof(SCHEME_SWATCHES[0]);

// The elements that show a text or picture and take no input, in reading order;
// the clock comes before the title bar it sits on, so a point over it finds it.
ScreenElement *MainWindow::*const SHOWN_TEXTS[] = {
    &MainWindow::previewClock,       &MainWindow::previewTitleBar, &MainWindow::previewTitle,
    &MainWindow::previewAppName,     &MainWindow::previewDescription, &MainWindow::previewActionButton,
    &MainWindow::primaryHeading,     &MainWindow::accentHeading,   &MainWindow::tintLabelBlock,
};

const int SHOWN_TEXT_COUNT = sizeof(SHOWN_TEXTS) / sizeof(SHOWN_TEXTS[0]);
// The client area's fixed child ids.
const LONG TABLE_ID = HEADER_BUTTON_COUNT + 1;
const LONG FIRST_SWATCH_ID = TABLE_ID + 1;
const LONG ALERT_ID = FIRST_SWATCH_ID + SCHEME_SWATCH_COUNT;
const LONG FIRST_BANNER_ID = ALERT_ID + 1;
const LONG FIRST_TEXT_ID = FIRST_BANNER_ID + ACCESSIBLE_BANNER_LINES;
const LONG CLIENT_CHILD_COUNT = FIRST_TEXT_ID + SHOWN_TEXT_COUNT - 1;
// The table's first child is the row of column headers; the hue rows follow.
const LONG FIRST_ROW_ID = 2;

AccessibleNode node(AccessibleNodeKind kind, int row = -1, int column = -1, ScreenElement *element = nullptr) {
    return AccessibleNode{kind, row, column, element};
}

const AccessibleNode NO_NODE = node(ACCESSIBLE_NONE);

// The cell at (row, column) if it is on screen; hidden accents do not exist.
ScreenElement *gridCell(const MainWindow &window, int row, int column) {
    if (row < 0 || row >= window.paletteRows.count || column < 0 || column >= PALETTE_ROW_CELLS)
        return nullptr;
    const PaletteRow *cells = window.paletteRows.items[row];
    ScreenElement *cell = cells ? cells->swatches[column] : nullptr;
    return cell && cell->visible ? cell : nullptr;
}

AccessibleNode cellNode(ScreenElement *cell) {
    return cell ? node(ACCESSIBLE_CELL, cell->rowIndex, cell->shadeIndex, cell) : NO_NODE;
}

bool hasTable(const MainWindow &window) {
    return window.paletteRows.count > 0;
}

int visibleCells(const MainWindow &window, int row) {
    int count = 0;
    for (int column = 0; column < PALETTE_ROW_CELLS; ++column)
        count += gridCell(window, row, column) != nullptr;
    return count;
}

// The row's id-th visible cell (1 for the first).
ScreenElement *rowCell(const MainWindow &window, int row, LONG id) {
    for (int column = 0; column < PALETTE_ROW_CELLS; ++column) {
        ScreenElement *cell = gridCell(window, row, column);
        if (cell && --id == 0)
            return cell;
    }
    return nullptr;
}

AccessibleNode clientChild(const MainWindow &window, LONG id) {
    if (id >= 1 && id <= HEADER_BUTTON_COUNT) {
        ScreenElement *button = headerButton(window, id - 1);
        return button ? node(ACCESSIBLE_ELEMENT, -1, -1, button) : NO_NODE;
    }
    if (id == TABLE_ID)
        return hasTable(window) ? node(ACCESSIBLE_TABLE) : NO_NODE;
    if (id >= FIRST_SWATCH_ID && id < ALERT_ID) {
        ScreenElement *swatch = window.*SCHEME_SWATCHES[id - FIRST_SWATCH_ID];
        return swatch ? node(ACCESSIBLE_ELEMENT, -1, -1, swatch) : NO_NODE;
    }
    if (id == ALERT_ID)
        return node(ACCESSIBLE_ALERT);
    if (id >= FIRST_BANNER_ID && id < FIRST_TEXT_ID)
        return node(ACCESSIBLE_BANNER_LINE, -1, id - FIRST_BANNER_ID);
    if (id >= FIRST_TEXT_ID && id <= CLIENT_CHILD_COUNT) {
        ScreenElement *shown = window.*SHOWN_TEXTS[id - FIRST_TEXT_ID];
        return shown ? node(ACCESSIBLE_TEXT, -1, -1, shown) : NO_NODE;
    }
    // A cell's event id: -(row * PALETTE_ROW_CELLS + column + 1).
    if (id < 0) {
        LONG index = -id - 1;
        return cellNode(gridCell(window, index / PALETTE_ROW_CELLS, index % PALETTE_ROW_CELLS));
    }
    return NO_NODE;
}

LONG clientIdOf(const MainWindow &window, const ScreenElement *element) {
    int button = headerButtonIndex(window, element);
    if (button >= 0)
        return button + 1;
    for (int i = 0; i < SCHEME_SWATCH_COUNT; ++i) {
        if (window.*SCHEME_SWATCHES[i] == element)
            return FIRST_SWATCH_ID + i;
    }
    for (int i = 0; i < SHOWN_TEXT_COUNT; ++i) {
        if (window.*SHOWN_TEXTS[i] == element)
            return FIRST_TEXT_ID + i;
    }
    return CHILDID_SELF;
}

// The text, heading or banner line whose box holds the point.
AccessibleNode shownTextAt(MainWindow &window, POINT point) {
    for (LONG id = FIRST_BANNER_ID; id <= CLIENT_CHILD_COUNT; ++id) {
        AccessibleNode shown = clientChild(window, id);
        RECT box = accessibleBox(window, shown);
        if (shown.kind != ACCESSIBLE_NONE && PtInRect(&box, point))
            return shown;
    }
    return NO_NODE;
}

AccessibleNode gridStep(const MainWindow &window, const AccessibleNode &cell, long direction) {
    int row = cell.row;
    int column = cell.column;
    switch (direction) {
    case NAVDIR_UP:
        return cellNode(gridCell(window, row - 1, column));
    case NAVDIR_DOWN:
        return cellNode(gridCell(window, row + 1, column));
    case NAVDIR_LEFT:
        return cellNode(gridCell(window, row, column - 1));
    case NAVDIR_RIGHT:
        return cellNode(gridCell(window, row, column + 1));
    default:
        return NO_NODE;
    }
}

void notifyNode(const MainWindow &window, DWORD event, const AccessibleNode &target) {
    LONG id = accessibleEventId(window, target);
    if (id != CHILDID_SELF)
        NotifyWinEvent(event, window.hwnd, OBJID_CLIENT, id);
}

// Calls visit for every button, cell and swatch, in tree order.
template <typename Visit>
void forEachElementNode(const MainWindow &window, Visit visit) {
    for (int i = 0; i < HEADER_BUTTON_COUNT; ++i) {
        if (ScreenElement *button = headerButton(window, i))
            visit(node(ACCESSIBLE_ELEMENT, -1, -1, button));
    }
    for (int row = 0; row < window.paletteRows.count; ++row) {
        for (int column = 0; column < PALETTE_ROW_CELLS; ++column) {
            if (ScreenElement *cell = gridCell(window, row, column))
                visit(cellNode(cell));
        }
    }
    for (ScreenElement *MainWindow::*slot : SCHEME_SWATCHES) {
        if (window.*slot)
            visit(node(ACCESSIBLE_ELEMENT, -1, -1, window.*slot));
    }
}

}  // namespace

bool sameNode(const AccessibleNode &a, const AccessibleNode &b) {
    return a.kind == b.kind && a.row == b.row && a.column == b.column && a.element == b.element;
}

bool isAccessibleObject(const AccessibleNode &node) {
    switch (node.kind) {
    case ACCESSIBLE_CLIENT:
    case ACCESSIBLE_TABLE:
    case ACCESSIBLE_HEADER_ROW:
    case ACCESSIBLE_ROW:
    case ACCESSIBLE_CELL:
    case ACCESSIBLE_ALERT:
        return true;
    default:
        return false;
    }
}

AccessibleNode clientNode() {
    return node(ACCESSIBLE_CLIENT);
}

AccessibleNode accessibleNodeOf(const MainWindow &window, const ScreenElement *element) {
    if (!element)
        return NO_NODE;
    if (element->kind == PaletteSwatch) {
        ScreenElement *cell = gridCell(window, element->rowIndex, element->shadeIndex);
        return cell == element ? cellNode(cell) : NO_NODE;
    }
    LONG id = clientIdOf(window, element);
    return id != CHILDID_SELF ? clientChild(window, id) : NO_NODE;
}

LONG accessibleChildCount(const MainWindow &window, const AccessibleNode &node) {
    switch (node.kind) {
    case ACCESSIBLE_CLIENT:
        return CLIENT_CHILD_COUNT;
    case ACCESSIBLE_ALERT:
        return 1;
    case ACCESSIBLE_TABLE:
        return FIRST_ROW_ID - 1 + window.paletteRows.count;
    case ACCESSIBLE_HEADER_ROW:
        return PALETTE_ROW_CELLS;
    case ACCESSIBLE_ROW:
        return visibleCells(window, node.row);
    default:
        return 0;
    }
}

AccessibleNode accessibleChild(const MainWindow &window, const AccessibleNode &parent, LONG id) {
    if (parent.kind == ACCESSIBLE_CLIENT)
        return clientChild(window, id);
    if (id < 1 || id > accessibleChildCount(window, parent))
        return NO_NODE;
    switch (parent.kind) {
    case ACCESSIBLE_TABLE:
        return id < FIRST_ROW_ID ? node(ACCESSIBLE_HEADER_ROW) : node(ACCESSIBLE_ROW, id - FIRST_ROW_ID);
    case ACCESSIBLE_HEADER_ROW:
        return node(ACCESSIBLE_COLUMN_HEADER, -1, id - 1);
    case ACCESSIBLE_ROW:
        return cellNode(rowCell(window, parent.row, id));
    case ACCESSIBLE_ALERT:
        return node(ACCESSIBLE_ALERT_TEXT);
    default:
        return NO_NODE;
    }
}

AccessibleNode accessibleParent(const AccessibleNode &child) {
    switch (child.kind) {
    case ACCESSIBLE_TABLE:
    case ACCESSIBLE_ELEMENT:
    case ACCESSIBLE_ALERT:
    case ACCESSIBLE_BANNER_LINE:
    case ACCESSIBLE_TEXT:
        return clientNode();
    case ACCESSIBLE_ALERT_TEXT:
        return node(ACCESSIBLE_ALERT);
    case ACCESSIBLE_HEADER_ROW:
    case ACCESSIBLE_ROW:
        return node(ACCESSIBLE_TABLE);
    case ACCESSIBLE_COLUMN_HEADER:
        return node(ACCESSIBLE_HEADER_ROW);
    case ACCESSIBLE_CELL:
        return node(ACCESSIBLE_ROW, child.row);
    default:
        return NO_NODE;
    }
}

LONG accessibleIdInParent(const MainWindow &window, const AccessibleNode &child) {
    switch (child.kind) {
    case ACCESSIBLE_TABLE:
        return TABLE_ID;
    case ACCESSIBLE_ELEMENT:
    case ACCESSIBLE_TEXT:
        return clientIdOf(window, child.element);
    case ACCESSIBLE_ALERT:
        return ALERT_ID;
    case ACCESSIBLE_BANNER_LINE:
        return FIRST_BANNER_ID + child.column;
    case ACCESSIBLE_HEADER_ROW:
    case ACCESSIBLE_ALERT_TEXT:
        return 1;
    case ACCESSIBLE_ROW:
        return FIRST_ROW_ID + child.row;
    case ACCESSIBLE_COLUMN_HEADER:
        return child.column + 1;
    case ACCESSIBLE_CELL: {
        LONG id = 0;
        for (int column = 0; column <= child.column; ++column)
            id += gridCell(window, child.row, column) != nullptr;
        return id;
    }
    default:
        return CHILDID_SELF;
    }
}

LONG accessibleEventId(const MainWindow &window, const AccessibleNode &target) {
    if (target.kind == ACCESSIBLE_CELL)
        return -(target.row * PALETTE_ROW_CELLS + target.column + 1);
    if (accessibleParent(target).kind == ACCESSIBLE_CLIENT)
        return accessibleIdInParent(window, target);
    return CHILDID_SELF;
}

AccessibleNode accessibleNodeAt(MainWindow &window, POINT point) {
    int index = hitTest(window, point.x, point.y);
    AccessibleNode hit = index >= 0 ? accessibleNodeOf(window, window.elements.items[index]) : NO_NODE;
    if (hit.kind == ACCESSIBLE_NONE && !window.introSpinner)
        hit = shownTextAt(window, point);
    if (hit.kind != ACCESSIBLE_NONE)
        return hit;
    RECT table = accessibleBox(window, node(ACCESSIBLE_TABLE));
    if (hasTable(window) && !window.introSpinner && PtInRect(&table, point))
        return node(ACCESSIBLE_TABLE);
    return clientNode();
}

AccessibleNode accessibleNavigate(const MainWindow &window, const AccessibleNode &from, long direction) {
    switch (direction) {
    case NAVDIR_FIRSTCHILD:
        return accessibleChild(window, from, 1);
    case NAVDIR_LASTCHILD:
        return accessibleChild(window, from, accessibleChildCount(window, from));
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS: {
        AccessibleNode parent = accessibleParent(from);
        LONG id = accessibleIdInParent(window, from);
        if (parent.kind == ACCESSIBLE_NONE)
            return NO_NODE;
        // Client children may be missing (no table yet): step over the gaps.
        LONG step = direction == NAVDIR_NEXT ? 1 : -1;
        LONG count = accessibleChildCount(window, parent);
        for (id += step; id >= 1 && id <= count; id += step) {
            AccessibleNode sibling = accessibleChild(window, parent, id);
            if (sibling.kind != ACCESSIBLE_NONE)
                return sibling;
        }
        return NO_NODE;
    }
    default:
        return from.kind == ACCESSIBLE_CELL ? gridStep(window, from, direction) : NO_NODE;
    }
}

AccessibleNode accessibleFocusNode(const MainWindow &window) {
    return accessibleNodeOf(window, keyboardFocusElement(window));
}

bool accessibleContains(const AccessibleNode &outer, const AccessibleNode &inner) {
    for (AccessibleNode step = inner; step.kind != ACCESSIBLE_NONE; step = accessibleParent(step)) {
        if (sameNode(step, outer))
            return true;
    }
    return false;
}

// The intro covers the screen: the focus shows only once it has gone.
void notifyFocusMoved(const MainWindow &window) {
    if (!window.introSpinner)
        notifyNode(window, EVENT_OBJECT_FOCUS, accessibleFocusNode(window));
}

// Selection has events of its own; a cell that stays selected under another mark
// has a new description. The scheme swatches show new colours after every pick,
// and their names say them.
void notifyMarkChanges(MainWindow &window) {
    forEachElementNode(window, [&](const AccessibleNode &target) {
        ScreenElement *element = target.element;
        if (element->kind == SchemeSwatch) {
            notifyNode(window, EVENT_OBJECT_NAMECHANGE, target);
            notifyNode(window, EVENT_OBJECT_VALUECHANGE, target);
        }
        if (target.kind != ACCESSIBLE_CELL || element->selectionMark == element->announcedMark)
            return;
        if (element->announcedMark == MARK_NONE)
            notifyNode(window, EVENT_OBJECT_SELECTIONADD, target);
        else if (element->selectionMark == MARK_NONE)
            notifyNode(window, EVENT_OBJECT_SELECTIONREMOVE, target);
        else
            notifyNode(window, EVENT_OBJECT_DESCRIPTIONCHANGE, target);
        element->announcedMark = element->selectionMark;
    });
}

// The table is named in the current language too.
void notifyNamesChanged(const MainWindow &window) {
    if (hasTable(window))
        notifyNode(window, EVENT_OBJECT_NAMECHANGE, node(ACCESSIBLE_TABLE));
    forEachElementNode(window, [&](const AccessibleNode &target) { notifyNode(window, EVENT_OBJECT_NAMECHANGE, target); });
    for (ScreenElement *MainWindow::*slot : SHOWN_TEXTS)
        notifyTextChanged(window, window.*slot);
}

void notifyTextChanged(const MainWindow &window, const ScreenElement *element) {
    AccessibleNode shown = accessibleNodeOf(window, element);
    if (shown.kind == ACCESSIBLE_TEXT)
        notifyNode(window, EVENT_OBJECT_NAMECHANGE, shown);
}
