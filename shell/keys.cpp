// The keys of the main window: Tab and Shift+Tab around the focus cycle, the
// arrows, Home, End, Page Up and Page Down in the palette grid and among the
// scheme swatches, Enter and Space as a left click (on a swatch: its colour
// copied as HTML), Shift+F10 and the Menu key for a cell's or swatch's copy menu.
#include "shell/keyboard.h"

#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/backbuffer.h"
#include "shell/copymenu.h"
#include "shell/pointer.h"

namespace {

// The stops of the focus cycle: the five buttons, then these two.
const int GRID_STOP = HEADER_BUTTON_COUNT;
const int SCHEME_STOP = HEADER_BUTTON_COUNT + 1;
const int STOP_COUNT = HEADER_BUTTON_COUNT + 2;

int stopOf(const MainWindow &window, const ScreenElement *element) {
    int index = headerButtonIndex(window, element);
    if (index >= 0)
        return index;
    return schemeStopPlace(window, element, nullptr, nullptr) ? SCHEME_STOP : GRID_STOP;
}

// The five buttons, the grid, the scheme swatches, then the first button again.
ScreenElement *nextInCycle(const MainWindow &window, bool backwards) {
    int stop = stopOf(window, keyboardFocusElement(window));
    int next = (stop + (backwards ? STOP_COUNT - 1 : 1)) % STOP_COUNT;
    if (next == GRID_STOP)
        return keyboardGridEntry(window);
    if (next == SCHEME_STOP)
        return keyboardSchemeEntry(window);
    return headerButton(window, next);
}

// Null outside the grid and for hidden cells.
ScreenElement *gridCell(const MainWindow &window, int row, int column) {
    if (row < 0 || row >= window.paletteRows.count || column < 0 || column >= PALETTE_ROW_CELLS)
        return nullptr;
    const PaletteRow *cells = window.paletteRows.items[row];
    ScreenElement *cell = cells ? cells->swatches[column] : nullptr;
    return takesKeyboardFocus(window, cell) ? cell : nullptr;
}

// A700, or 900 in the rows without accents.
ScreenElement *lastCellOfRow(const MainWindow &window, int row) {
    for (int column = PALETTE_ROW_CELLS - 1; column >= 0; column--) {
        if (ScreenElement *cell = gridCell(window, row, column))
            return cell;
    }
    return nullptr;
}

// The first (or last) row that has a cell in this column.
ScreenElement *columnEnd(const MainWindow &window, int column, bool last) {
    int rows = window.paletteRows.count;
    for (int k = 0; k < rows; k++) {
        if (ScreenElement *cell = gridCell(window, last ? rows - 1 - k : k, column))
            return cell;
    }
    return nullptr;
}

// Where a grid key takes the focus from a cell; null where it stays.
ScreenElement *gridTarget(const MainWindow &window, const ScreenElement *cell, WPARAM key) {
    int row = cell->rowIndex;
    int column = cell->shadeIndex;
    switch (key) {
    case VK_LEFT:
        return gridCell(window, row, column - 1);
    case VK_RIGHT:
        return gridCell(window, row, column + 1);
    case VK_UP:
        return gridCell(window, row - 1, column);
    case VK_DOWN:
        return gridCell(window, row + 1, column);
    case VK_HOME:
        return gridCell(window, row, SHADE_NAME);
    case VK_END:
        return lastCellOfRow(window, row);
    case VK_PRIOR:
        return columnEnd(window, column, false);
    case VK_NEXT:
        return columnEnd(window, column, true);
    default:
        return nullptr;
    }
}

// The swatch at this place of a column, or the column's last one above it.
ScreenElement *schemeSwatchNear(const MainWindow &window, int column, int place) {
    for (; place >= 0; place--) {
        if (ScreenElement *swatch = schemeStopSwatch(window, column, place))
            return swatch;
    }
    return nullptr;
}

// The grid keys among the scheme swatches: across the columns keeping the place
// where the next column has it, up and down within a column; null where it stays.
ScreenElement *schemeTarget(const MainWindow &window, const ScreenElement *swatch, WPARAM key) {
    int column = 0;
    int place = 0;
    schemeStopPlace(window, swatch, &column, &place);
    switch (key) {
    case VK_LEFT:
        return schemeSwatchNear(window, column - 1, place);
    case VK_RIGHT:
        return schemeSwatchNear(window, column + 1, place);
    case VK_UP:
        return schemeStopSwatch(window, column, place - 1);
    case VK_DOWN:
        return schemeStopSwatch(window, column, place + 1);
    case VK_HOME:
        return schemeSwatchNear(window, 0, place);
    case VK_END:
        return schemeSwatchNear(window, SCHEME_STOP_COLUMNS - 1, place);
    case VK_PRIOR:
        return schemeStopSwatch(window, column, 0);
    case VK_NEXT:
        return schemeSwatchNear(window, column, SCHEME_STOP_PLACES - 1);
    default:
        return nullptr;
    }
}

// On a header button the grid keys move nothing, but they still show the focus.
void moveWithinStop(MainWindow &window, WPARAM key) {
    ScreenElement *focus = keyboardFocusElement(window);
    ScreenElement *target = nullptr;
    if (paletteRowOf(window, focus))
        target = gridTarget(window, focus, key);
    else if (schemeStopPlace(window, focus, nullptr, nullptr))
        target = schemeTarget(window, focus, key);
    moveKeyboardFocus(window, target ? target : focus);
}

// A cell is picked at once, a swatch's colour copied as its menu's first entry
// would; a button looks pressed while the key is down and clicks on its release.
void activateFocus(MainWindow &window) {
    ScreenElement *focus = keyboardFocusElement(window);
    moveKeyboardFocus(window, focus);
    if (focus->kind == SchemeSwatch) {
        copySwatchColor(window, focus);
        return;
    }
    if (focus->kind != Button) {
        postElementClick(window, focus);
        return;
    }
    if (window.keyPressedButton == focus)
        return;
    focus->pressed = 1;
    window.keyPressedButton = focus;
    repaintElement(window, focus);
}

// The menu opens at the element's bottom-left corner, wherever the pointer is.
void openCopyMenu(MainWindow &window) {
    ScreenElement *focus = keyboardFocusElement(window);
    moveKeyboardFocus(window, focus);
    if (!paletteRowOf(window, focus) && focus->kind != SchemeSwatch)
        return;
    POINT corner = {focus->rect.left, focus->rect.bottom};
    ClientToScreen(window.hwnd, &corner);
    showCopyMenuAt(window, focus, corner);
}

// True when the key was one of the focus keys and has been used.
bool useFocusKey(MainWindow &window, WPARAM key, bool shift) {
    switch (key) {
    case VK_TAB:
        moveKeyboardFocus(window, nextInCycle(window, shift));
        return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
        moveWithinStop(window, key);
        return true;
    case VK_RETURN:
    case VK_SPACE:
        activateFocus(window);
        return true;
    case VK_APPS:
        openCopyMenu(window);
        return true;
    case VK_F10:
        if (shift)
            openCopyMenu(window);
        return shift;
    default:
        return false;
    }
}

}  // namespace

// With Alt held the keys stay system keys; F10 is a system key by itself.
LRESULT onKeyDown(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool altKey = message == WM_SYSKEYDOWN && wParam != VK_F10;
    if (window.introSpinner || altKey || !keyboardFocusElement(window))
        return DefWindowProcW(window.hwnd, message, wParam, lParam);
    if (useFocusKey(window, wParam, GetKeyState(VK_SHIFT) < 0))
        return 0;
    return DefWindowProcW(window.hwnd, message, wParam, lParam);
}

// The Menu key's release is used up too, so the system makes no second context menu of it.
LRESULT onKeyUp(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (wParam == VK_APPS)
        return 0;
    if ((wParam != VK_RETURN && wParam != VK_SPACE) || !window.keyPressedButton)
        return DefWindowProcW(window.hwnd, message, wParam, lParam);
    ScreenElement *button = window.keyPressedButton;
    releaseKeyPressedButton(window);
    if (button == keyboardFocusElement(window))
        postElementClick(window, button);
    return 0;
}
