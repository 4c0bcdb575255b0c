// Tables on GTK 3: an IAccessible of ROLE_SYSTEM_TABLE is an AtkTable, and its
// cells are AtkTableCells, so that Orca says where a cell is and its table
// navigation works. The shape is read from the MSAA tree each time: the table's
// children are rows (ROLE_SYSTEM_ROW); a row whose cells are column headers
// (ROLE_SYSTEM_COLUMNHEADER) holds the headers, the others are the table's rows
// in order; a row's first cell is its header when it is a ROLE_SYSTEM_ROWHEADER.
//   [X] AtkTable: row and column counts, cells by position, row and column headers
//       with their names as descriptions
//   [X] AtkTableCell: position, spans of 1, header cells, the table
//   [ ] captions, summaries, selection, index-based calls, spans above 1
#include <vector>

#include "platform/linux/gtk/accessibility.h"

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

G_DEFINE_TYPE_WITH_CODE(SwatcheryTable, swatchery_table, swatchery_node_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, tableInit))
G_DEFINE_TYPE_WITH_CODE(SwatcheryCell, swatchery_cell, swatchery_node_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL, cellInit))

static void swatchery_table_class_init(SwatcheryTableClass *) {}
static void swatchery_table_init(SwatcheryTable *) {}
static void swatchery_cell_class_init(SwatcheryCellClass *) {}
static void swatchery_cell_init(SwatcheryCell *) {}

namespace {

// The table's child ids: the row of column headers (0 when there is none) and the rows in order.
struct TableShape {
    LONG headerRow = 0;
    std::vector<LONG> rows;
};

TableShape shapeOf(AtkObject *table) {
    TableShape shape;
    gint children = table ? atk_object_get_n_accessible_children(table) : 0;
    for (LONG id = 1; id <= children; ++id) {
        AtkObject *row = childNode(table, id);
        if (nodeRole(row) != ROLE_SYSTEM_ROW)
            continue;
        if (nodeRole(childNode(row, 1)) == ROLE_SYSTEM_COLUMNHEADER)
            shape.headerRow = id;
        else
            shape.rows.push_back(id);
    }
    return shape;
}

AtkObject *rowAt(AtkTable *table, gint row) {
    TableShape shape = shapeOf(ATK_OBJECT(table));
    bool listed = row >= 0 && row < static_cast<gint>(shape.rows.size());
    return listed ? childNode(ATK_OBJECT(table), shape.rows[static_cast<size_t>(row)]) : nullptr;
}

gint rowCount(AtkTable *table) {
    return static_cast<gint>(shapeOf(ATK_OBJECT(table)).rows.size());
}

gint columnCount(AtkTable *table) {
    gint columns = 0;
    for (LONG id : shapeOf(ATK_OBJECT(table)).rows) {
        gint cells = atk_object_get_n_accessible_children(childNode(ATK_OBJECT(table), id));
        columns = cells > columns ? cells : columns;
    }
    return columns;
}

AtkObject *cellAt(AtkTable *table, gint row, gint column) {
    AtkObject *cells = rowAt(table, row);
    AtkObject *cell = column >= 0 ? childNode(cells, column + 1) : nullptr;
    return cell ? ATK_OBJECT(g_object_ref(cell)) : nullptr;
}

AtkObject *columnHeader(AtkTable *table, gint column) {
    LONG headerRow = shapeOf(ATK_OBJECT(table)).headerRow;
    return headerRow && column >= 0 ? childNode(childNode(ATK_OBJECT(table), headerRow), column + 1) : nullptr;
}

AtkObject *rowHeaderOf(AtkObject *row) {
    AtkObject *first = childNode(row, 1);
    return nodeRole(first) == ROLE_SYSTEM_ROWHEADER ? first : nullptr;
}

AtkObject *rowHeader(AtkTable *table, gint row) {
    return rowHeaderOf(rowAt(table, row));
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

// A cell's row and table are its parent and grandparent.
AtkObject *tableOf(AtkTableCell *cell) {
    AtkObject *row = atk_object_get_parent(ATK_OBJECT(cell));
    return row ? atk_object_get_parent(row) : nullptr;
}

gboolean cellPosition(AtkTableCell *cell, gint *row, gint *column) {
    *row = *column = -1;
    AtkObject *rowObject = atk_object_get_parent(ATK_OBJECT(cell));
    AtkObject *table = tableOf(cell);
    if (!nodeOf(rowObject) || !table)
        return FALSE;
    TableShape shape = shapeOf(table);
    LONG rowId = atk_object_get_index_in_parent(rowObject) + 1;
    for (size_t index = 0; index < shape.rows.size(); ++index) {
        if (shape.rows[index] == rowId) {
            *row = static_cast<gint>(index);
            *column = atk_object_get_index_in_parent(ATK_OBJECT(cell));
            return TRUE;
        }
    }
    return FALSE;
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
    return headerArray(placed ? columnHeader(ATK_TABLE(tableOf(cell)), column) : nullptr, cell);
}

GPtrArray *cellRowHeaders(AtkTableCell *cell) {
    return headerArray(rowHeaderOf(atk_object_get_parent(ATK_OBJECT(cell))), cell);
}

AtkObject *cellTable(AtkTableCell *cell) {
    AtkObject *table = tableOf(cell);
    return table ? ATK_OBJECT(g_object_ref(table)) : nullptr;
}

}  // namespace

static void tableInit(AtkTableIface *iface) {
    iface->ref_at = cellAt;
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
