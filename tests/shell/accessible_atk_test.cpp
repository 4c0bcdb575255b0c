// The running program's accessible tree as ATK shows it on the GTK backend,
// read in-process as at-spi2 reads it for Orca: the palette's table inside a
// spreadsheet, its cells listed directly so that each cell's index in its
// parent is the index the table's index-based calls give for its place, the
// headers, and the focus handed to the cell the keyboard is on. Run under
// xvfb-run with SWATCHERY_PLATFORM=gtk.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "core/commands.h"
#include "core/palette.h"
#include "platform/linux/gtk/state.h"
#include "platform/linux/user/windowrecords.h"
#include "screen/palettegrid.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace {

const gint TABLE_INDEX = 5;
const gint ROWS = PALETTE_ROW_COUNT;
const gint COLUMNS = PALETTE_ROW_CELLS;
const gint BLUE_ROW = 5;
const gint BROWN_ROW = PALETTE_FIRST_ROW_WITHOUT_ACCENTS;
// The rows without accents hold the name cell and the ten shades.
const gint SHORT_ROW_CELLS = SHADE_900 + 1;

// Runs GTK and the program's queue until done says so, for at most limitMs.
template <typename Done>
void runUntil(Done done, int limitMs) {
    gint64 deadline = g_get_monotonic_time() + limitMs * G_TIME_SPAN_MILLISECOND;
    while (!done() && g_get_monotonic_time() < deadline) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        g_usleep(5 * G_TIME_SPAN_MILLISECOND);
    }
}

// Deprecated in ATK, yet what at-spi2 answers Orca's getIndexAt, getRowAtIndex
// and getColumnAtIndex with.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS
gint indexAt(AtkTable *table, gint row, gint column) {
    return atk_table_get_index_at(table, row, column);
}
gint rowAt(AtkTable *table, gint index) {
    return atk_table_get_row_at_index(table, index);
}
gint columnAt(AtkTable *table, gint index) {
    return atk_table_get_column_at_index(table, index);
}
G_GNUC_END_IGNORE_DEPRECATIONS

// Holds a reference that ATK handed out.
struct Ref {
    AtkObject *object = nullptr;
    explicit Ref(AtkObject *taken) : object(taken) {}
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    ~Ref() {
        if (object)
            g_object_unref(object);
    }
};

class AccessibleAtkTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainWindow = MainWindow{};
        ASSERT_TRUE(startProgram(GetModuleHandleW(nullptr), SW_SHOWNORMAL));
        runUntil([] { return mainWindow.introSpinner == nullptr; }, 10000);
        ASSERT_EQ(mainWindow.introSpinner, nullptr) << "the intro did not end";
        GtkNativeWindow *native = nativeOf(findWindow(mainWindow.hwnd));
        ASSERT_TRUE(native && native->area);
        area = gtk_widget_get_accessible(native->area);
        sheet = atk_object_ref_accessible_child(area, TABLE_INDEX);
        ASSERT_TRUE(sheet);
        table = atk_object_ref_accessible_child(sheet, 0);
        ASSERT_TRUE(table);
        ASSERT_TRUE(ATK_IS_TABLE(table));
    }

    void TearDown() override {
        if (table)
            g_object_unref(table);
        if (sheet)
            g_object_unref(sheet);
        DestroyWindow(mainWindow.hwnd);
        releaseMainWindow(mainWindow);
        mainWindow = MainWindow{};
    }

    AtkObject *area = nullptr;
    AtkObject *sheet = nullptr;
    AtkObject *table = nullptr;
};

// Orca reads a whole row in a table outside any document, only the cell in a spreadsheet.
TEST_F(AccessibleAtkTest, theTableIsNamedAndSitsInASpreadsheet) {
    EXPECT_EQ(atk_object_get_role(sheet), ATK_ROLE_DOCUMENT_SPREADSHEET);
    EXPECT_FALSE(ATK_IS_TABLE(sheet));
    EXPECT_EQ(atk_object_get_n_accessible_children(sheet), 1);
    EXPECT_EQ(atk_object_get_parent(table), sheet);
    EXPECT_EQ(atk_object_get_index_in_parent(table), 0);
    EXPECT_EQ(atk_object_get_role(table), ATK_ROLE_TABLE);
    EXPECT_STREQ(atk_object_get_name(table), "Palette");
    EXPECT_EQ(atk_object_get_name(sheet), nullptr) << "the name is the table's alone";

    int renamed = 0;
    gulong handler = g_signal_connect(table, "notify::accessible-name",
                                      G_CALLBACK(+[](GObject *, GParamSpec *, gpointer count) { ++*static_cast<int *>(count); }),
                                      &renamed);
    SendMessageW(mainWindow.hwnd, WM_COMMAND, CMD_LANG_CHINESE, 0);
    g_signal_handler_disconnect(table, handler);
    EXPECT_STREQ(atk_object_get_name(table), "色板");
    EXPECT_EQ(renamed, 1) << "at-spi2 clients keep the old name until told";
}

// The column headers come first, then the cells row by row; the rows without
// accents are shorter, and their accent places hold no cell.
TEST_F(AccessibleAtkTest, indexCallsAgreeWithEachCellsIndexInItsParent) {
    AtkTable *grid = ATK_TABLE(table);
    ASSERT_EQ(atk_table_get_n_rows(grid), ROWS);
    ASSERT_EQ(atk_table_get_n_columns(grid), COLUMNS);
    gint listed = COLUMNS + BROWN_ROW * COLUMNS + (ROWS - BROWN_ROW) * SHORT_ROW_CELLS;
    EXPECT_EQ(atk_object_get_n_accessible_children(table), listed);
    for (gint row = 0; row < ROWS; ++row) {
        for (gint column = 0; column < COLUMNS; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            Ref cell(atk_table_ref_at(grid, row, column));
            gint index = indexAt(grid, row, column);
            if (row >= BROWN_ROW && column >= SHORT_ROW_CELLS) {
                EXPECT_EQ(cell.object, nullptr);
                EXPECT_EQ(index, -1);
                continue;
            }
            ASSERT_TRUE(cell.object);
            EXPECT_EQ(atk_object_get_parent(cell.object), table);
            EXPECT_EQ(atk_object_get_index_in_parent(cell.object), index);
            Ref child(atk_object_ref_accessible_child(table, index));
            EXPECT_EQ(child.object, cell.object);
            EXPECT_EQ(rowAt(grid, index), row);
            EXPECT_EQ(columnAt(grid, index), column);
            gint placeRow = -1, placeColumn = -1;
            EXPECT_TRUE(atk_table_cell_get_position(ATK_TABLE_CELL(cell.object), &placeRow, &placeColumn));
            EXPECT_EQ(placeRow, row);
            EXPECT_EQ(placeColumn, column);
        }
    }
    EXPECT_EQ(indexAt(grid, ROWS, 0), -1);
    EXPECT_EQ(rowAt(grid, listed), -1);
    EXPECT_EQ(columnAt(grid, -1), -1);
}

TEST_F(AccessibleAtkTest, headersAreTheFirstChildrenAndEachRowsNameCell) {
    AtkTable *grid = ATK_TABLE(table);
    for (gint column = 0; column < COLUMNS; ++column) {
        SCOPED_TRACE(column);
        Ref child(atk_object_ref_accessible_child(table, column));
        EXPECT_EQ(atk_table_get_column_header(grid, column), child.object);
        EXPECT_EQ(atk_object_get_role(child.object), ATK_ROLE_COLUMN_HEADER);
        EXPECT_EQ(rowAt(grid, column), -1) << "a header is in no row";
        EXPECT_EQ(columnAt(grid, column), column);
    }
    EXPECT_STREQ(atk_table_get_column_description(grid, SHADE_500), "500");

    Ref blue500(atk_table_ref_at(grid, BLUE_ROW, SHADE_500));
    EXPECT_STREQ(atk_object_get_name(blue500.object), "Blue 500");
    Ref blueName(atk_table_ref_at(grid, BLUE_ROW, SHADE_NAME));
    EXPECT_EQ(atk_table_get_row_header(grid, BLUE_ROW), blueName.object);
    EXPECT_EQ(atk_object_get_role(blueName.object), ATK_ROLE_ROW_HEADER);
    GPtrArray *rowHeaders = atk_table_cell_get_row_header_cells(ATK_TABLE_CELL(blue500.object));
    GPtrArray *columnHeaders = atk_table_cell_get_column_header_cells(ATK_TABLE_CELL(blue500.object));
    ASSERT_EQ(rowHeaders->len, 1u);
    ASSERT_EQ(columnHeaders->len, 1u);
    EXPECT_STREQ(atk_object_get_name(ATK_OBJECT(g_ptr_array_index(rowHeaders, 0))), "Blue");
    EXPECT_STREQ(atk_object_get_name(ATK_OBJECT(g_ptr_array_index(columnHeaders, 0))), "500");
    g_ptr_array_unref(rowHeaders);
    g_ptr_array_unref(columnHeaders);
    Ref owner(atk_table_cell_get_table(ATK_TABLE_CELL(blue500.object)));
    EXPECT_EQ(owner.object, table);
}

// The focus event names the cell by the client area's id; it must reach the
// cell the table lists, not an object of a row that ATK does not show.
TEST_F(AccessibleAtkTest, theFocusGoesToTheCellTheTableLists) {
    PaletteRow *blue = mainWindow.paletteRows.items[BLUE_ROW];
    moveKeyboardFocus(mainWindow, blue->swatches[SHADE_500]);
    Ref blue500(atk_table_ref_at(ATK_TABLE(table), BLUE_ROW, SHADE_500));
    EXPECT_EQ(g_object_get_data(G_OBJECT(area), "gail-focus-object"), blue500.object);
    AtkStateSet *states = atk_object_ref_state_set(blue500.object);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_FOCUSED));
    g_object_unref(states);
}

}  // namespace
