// Tables on GTK 3: an IAccessible of ROLE_SYSTEM_TABLE is an AtkTable, and its
// cells are AtkTableCells, so that Orca says where a cell is and its table
// navigation works. The shape is read from the MSAA tree each time: the table's
// children are rows (ROLE_SYSTEM_ROW); a row whose cells are column headers
// (ROLE_SYSTEM_COLUMNHEADER) holds the headers, the others are the table's rows
// in order; a row's first cell is its header when it is a ROLE_SYSTEM_ROWHEADER.
//   [X] the table inside a spreadsheet (ATK_ROLE_DOCUMENT_SPREADSHEET) of its
//       place: its cells take the focus one by one, as a sheet's do, so Orca
//       reads the focused cell (and a header that changed) where it would read a
//       list-like table's whole row; the spreadsheet has no name of its own, so
//       a new name is the table's alone
//   [X] the table's children are the cells themselves, the column headers first,
//       then each row's cells in order, as in GTK's own tables: a cell's index
//       in its parent is its index in the table; the rows are not shown
//   [X] AtkTable: row and column counts, cells by position, the index-based calls
//       (index at a place, row and column at an index), row and column headers
//       with their names as descriptions
//   [X] AtkTableCell: position, spans of 1, header cells, the table
//   [ ] captions, summaries, selection, spans above 1
#include <vector>

#include "platform/linux/gtk/accessibility.h"

struct SwatcherySheet {
    SwatcheryNode parent;
};
struct SwatcherySheetClass {
    SwatcheryNodeClass parent;
};
struct SwatcheryTable {
    SwatcheryNode parent;
};
struct SwatcheryTableClass {
    SwatcheryNodeClass parent;
};
struct SwatcheryCell {
    SwatcheryNode parent;
};
struct SwatcheryCellClass {
    SwatcheryNodeClass parent;
};

static void tableInit(AtkTableIface *iface);
static void cellInit(AtkTableCellIface *iface);

G_DEFINE_TYPE(SwatcherySheet, swatchery_sheet, swatchery_node_get_type())
G_DEFINE_TYPE_WITH_CODE(SwatcheryTable, swatchery_table, swatchery_node_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, tableInit))
G_DEFINE_TYPE_WITH_CODE(SwatcheryCell, swatchery_cell, swatchery_node_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL, cellInit))

bool isSheet(AtkObject *object) {
    return object && G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_sheet_get_type());
}

bool isTable(AtkObject *object) {
    return object && G_TYPE_CHECK_INSTANCE_TYPE(object, swatchery_table_get_type());
}

namespace {

// A row of the IAccessible table: its child id there, its cell count, and
// whether its first cell is its header.
struct TableRow {
    LONG id;
    LONG cells;
    bool headed;
};

// The row of column headers (id 0 when there is none) and the table's rows in order.
struct TableShape {
    LONG headerRow = 0;
    LONG headers = 0;
    std::vector<TableRow> rows;
};

LONG roleOf(IAccessible *object, LONG id) {
    return nodeNumber(NodeTarget(object, id), &IAccessible::get_accRole);
}

TableShape shapeOf(AtkObject *table) {
    TableShape shape;
    NodeTarget target(nodeOf(table));
    long children = 0;
    if (!target.object || target.id != CHILDID_SELF || target.object->get_accChildCount(&children) != S_OK)
        return shape;
    for (LONG id = 1; id <= children; ++id) {
        IAccessible *row = childObject(target.object, id);
        long cells = 0;
        if (row && roleOf(row, CHILDID_SELF) == ROLE_SYSTEM_ROW && row->get_accChildCount(&cells) == S_OK) {
            LONG first = roleOf(row, 1);
            if (first == ROLE_SYSTEM_COLUMNHEADER) {
                shape.headerRow = id;
                shape.headers = static_cast<LONG>(cells);
            } else {
                shape.rows.push_back({id, static_cast<LONG>(cells), first == ROLE_SYSTEM_ROWHEADER});
            }
        }
        if (row)
            row->Release();
    }
    return shape;
}

// The table's index of the cell at a place (a row's cells fill its first
// columns); -1 when there is none.
gint indexOf(const TableShape &shape, gint row, gint column) {
    if (row < 0 || row >= static_cast<gint>(shape.rows.size()) || column < 0 ||
        column >= shape.rows[static_cast<size_t>(row)].cells)
        return -1;
    gint index = shape.headers;
    for (gint before = 0; before < row; ++before)
        index += shape.rows[static_cast<size_t>(before)].cells;
    return index + column;
}

// The place of an index: a column header's is row -1 and its column.
bool placeOf(const TableShape &shape, gint index, gint *row, gint *column) {
    *row = *column = -1;
    if (index < 0)
        return false;
    if (index < shape.headers) {
        *column = index;
        return true;
    }
    index -= shape.headers;
    for (size_t place = 0; place < shape.rows.size(); ++place) {
        if (index < shape.rows[place].cells) {
            *row = static_cast<gint>(place);
            *column = index;
            return true;
        }
        index -= shape.rows[place].cells;
    }
    return false;
}

// The place of a cell node from the ids at the end of its path.
bool placeOfCell(const TableShape &shape, const SwatcheryNode *cell, gint *row, gint *column) {
    *row = *column = -1;
    if (!cell || cell->depth < 2)
        return false;
    LONG rowId = cell->path[cell->depth - 2];
    for (size_t place = 0; place < shape.rows.size(); ++place) {
        if (shape.rows[place].id == rowId) {
            *row = static_cast<gint>(place);
            *column = cell->path[cell->depth - 1] - 1;
            return true;
        }
    }
    return false;
}

// The table's child at an index, or null; no reference.
AtkObject *childAt(AtkTable *table, gint index) {
    return index >= 0 ? childNode(ATK_OBJECT(table), index + 1) : nullptr;
}

gint sheetChildCount(AtkObject *) {
    return 1;
}

AtkRole sheetRole(AtkObject *) {
    return ATK_ROLE_DOCUMENT_SPREADSHEET;
}

const gchar *sheetName(AtkObject *) {
    return nullptr;
}

gint tableChildCount(AtkObject *table) {
    TableShape shape = shapeOf(table);
    gint count = shape.headers;
    for (const TableRow &row : shape.rows)
        count += row.cells;
    return count;
}

gint rowCount(AtkTable *table) {
    return static_cast<gint>(shapeOf(ATK_OBJECT(table)).rows.size());
}

gint columnCount(AtkTable *table) {
    gint columns = 0;
    for (const TableRow &row : shapeOf(ATK_OBJECT(table)).rows)
        columns = row.cells > columns ? row.cells : columns;
    return columns;
}

gint indexAt(AtkTable *table, gint row, gint column) {
    return indexOf(shapeOf(ATK_OBJECT(table)), row, column);
}

gint rowAtIndex(AtkTable *table, gint index) {
    gint row = -1, column = -1;
    placeOf(shapeOf(ATK_OBJECT(table)), index, &row, &column);
    return row;
}

gint columnAtIndex(AtkTable *table, gint index) {
    gint row = -1, column = -1;
    placeOf(shapeOf(ATK_OBJECT(table)), index, &row, &column);
    return column;
}

AtkObject *cellAt(AtkTable *table, gint row, gint column) {
    AtkObject *cell = childAt(table, indexAt(table, row, column));
    return cell ? ATK_OBJECT(g_object_ref(cell)) : nullptr;
}

AtkObject *columnHeader(AtkTable *table, gint column) {
    bool listed = column >= 0 && column < shapeOf(ATK_OBJECT(table)).headers;
    return listed ? childAt(table, column) : nullptr;
}

AtkObject *rowHeader(AtkTable *table, gint row) {
    TableShape shape = shapeOf(ATK_OBJECT(table));
    bool headed = row >= 0 && row < static_cast<gint>(shape.rows.size()) && shape.rows[static_cast<size_t>(row)].headed;
    return headed ? childAt(table, indexOf(shape, row, 0)) : nullptr;
}

const gchar *nameOf(AtkObject *object) {
    return object ? atk_object_get_name(object) : nullptr;
}

const gchar *columnDescription(AtkTable *table, gint column) {
    return nameOf(columnHeader(table, column));
}

const gchar *rowDescription(AtkTable *table, gint row) {
    return nameOf(rowHeader(table, row));
}

gint spanOfOne(AtkTable *, gint, gint) {
    return 1;
}

AtkTable *tableOf(AtkTableCell *cell) {
    AtkObject *parent = atk_object_get_parent(ATK_OBJECT(cell));
    return isTable(parent) ? ATK_TABLE(parent) : nullptr;
}

gboolean cellPosition(AtkTableCell *cell, gint *row, gint *column) {
    AtkTable *table = tableOf(cell);
    *row = *column = -1;
    return table && placeOfCell(shapeOf(ATK_OBJECT(table)), nodeOf(cell), row, column);
}

gint cellSpan(AtkTableCell *) {
    return 1;
}

gboolean cellRowColumnSpan(AtkTableCell *cell, gint *row, gint *column, gint *rowSpan, gint *columnSpan) {
    *rowSpan = *columnSpan = 1;
    return cellPosition(cell, row, column);
}

GPtrArray *headerArray(AtkObject *header, AtkTableCell *cell) {
    GPtrArray *headers = g_ptr_array_new_with_free_func(g_object_unref);
    if (header && header != ATK_OBJECT(cell))
        g_ptr_array_add(headers, g_object_ref(header));
    return headers;
}

GPtrArray *cellColumnHeaders(AtkTableCell *cell) {
    gint row = -1, column = -1;
    bool placed = cellPosition(cell, &row, &column);
    return headerArray(placed ? columnHeader(tableOf(cell), column) : nullptr, cell);
}

GPtrArray *cellRowHeaders(AtkTableCell *cell) {
    gint row = -1, column = -1;
    bool placed = cellPosition(cell, &row, &column);
    return headerArray(placed ? rowHeader(tableOf(cell), row) : nullptr, cell);
}

AtkObject *cellTable(AtkTableCell *cell) {
    AtkTable *table = tableOf(cell);
    return table ? ATK_OBJECT(g_object_ref(table)) : nullptr;
}

}  // namespace

bool tableChildPath(AtkObject *table, LONG id, LONG *rowId, LONG *cellId) {
    TableShape shape = shapeOf(table);
    gint row = -1, column = -1;
    if (!placeOf(shape, id - 1, &row, &column))
        return false;
    *rowId = row < 0 ? shape.headerRow : shape.rows[static_cast<size_t>(row)].id;
    *cellId = column + 1;
    return true;
}

LONG tableChildId(AtkObject *table, LONG rowId, LONG cellId) {
    TableShape shape = shapeOf(table);
    if (rowId == shape.headerRow)
        return cellId >= 1 && cellId <= shape.headers ? cellId : 0;
    for (size_t place = 0; place < shape.rows.size(); ++place) {
        if (shape.rows[place].id == rowId)
            return indexOf(shape, static_cast<gint>(place), cellId - 1) + 1;
    }
    return 0;
}

static void swatchery_sheet_class_init(SwatcherySheetClass *sheetClass) {
    ATK_OBJECT_CLASS(sheetClass)->get_role = sheetRole;
    ATK_OBJECT_CLASS(sheetClass)->get_name = sheetName;
    ATK_OBJECT_CLASS(sheetClass)->get_n_children = sheetChildCount;
}

static void swatchery_sheet_init(SwatcherySheet *) {}

static void swatchery_table_class_init(SwatcheryTableClass *tableClass) {
    ATK_OBJECT_CLASS(tableClass)->get_n_children = tableChildCount;
}

static void swatchery_table_init(SwatcheryTable *) {}
static void swatchery_cell_class_init(SwatcheryCellClass *) {}
static void swatchery_cell_init(SwatcheryCell *) {}

static void tableInit(AtkTableIface *iface) {
    iface->ref_at = cellAt;
    iface->get_index_at = indexAt;
    iface->get_row_at_index = rowAtIndex;
    iface->get_column_at_index = columnAtIndex;
    iface->get_n_rows = rowCount;
    iface->get_n_columns = columnCount;
    iface->get_row_extent_at = spanOfOne;
    iface->get_column_extent_at = spanOfOne;
    iface->get_column_header = columnHeader;
    iface->get_row_header = rowHeader;
    iface->get_column_description = columnDescription;
    iface->get_row_description = rowDescription;
}

static void cellInit(AtkTableCellIface *iface) {
    iface->get_position = cellPosition;
    iface->get_row_span = cellSpan;
    iface->get_column_span = cellSpan;
    iface->get_row_column_span = cellRowColumnSpan;
    iface->get_column_header_cells = cellColumnHeaders;
    iface->get_row_header_cells = cellRowHeaders;
    iface->get_table = cellTable;
}
