// What each accessible node says and where it is: names, values, descriptions,
// default actions, roles, states and boxes, in the current language.
#include <cwchar>

#include "core/commands.h"
#include "core/copytext.h"
#include "core/palette.h"
#include "core/scheme.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/palettegrid.h"
#include "shell/accesschildren.h"
#include "shell/keyboard.h"
#include "shell/spokentext.h"

namespace {

// Each scheme swatch with the caption above it that names it.
struct SwatchLabel {
    ScreenElement *MainWindow::*swatch;
    ScreenElement *MainWindow::*label;
};

const SwatchLabel SWATCH_LABELS[] = {
    {&MainWindow::primarySwatch, &MainWindow::primaryCaption},
    {&MainWindow::primaryLightSwatch, &MainWindow::primaryLightCaption},
    {&MainWindow::primaryDarkSwatch, &MainWindow::primaryDarkCaption},
    {&MainWindow::primaryTextSwatch, &MainWindow::primaryTextCaption},
    {&MainWindow::accentSwatch, &MainWindow::accentCaption},
    {&MainWindow::accentLightSwatch, &MainWindow::accentLightCaption},
    {&MainWindow::primaryChip, &MainWindow::primaryHeading},
};

// The words of the banner's picture and where it shows them, at 96 DPI; the
// picture is the same in both languages.
struct BannerLine {
    const WCHAR *text;
    RECT box;
};

const BannerLine BANNER_LINES[ACCESSIBLE_BANNER_LINES] = {
    {L"Swatchery", {86, 12, 292, 52}},
    {L"Colour schemes from a fixed palette", {88, 55, 357, 72}},
};

// The tint chips on either side of the primary one are named for what they show.
const WCHAR *swatchCaption(const MainWindow &window, const ScreenElement *swatch) {
    if (swatch == window.tintChip)
        return readerText(READER_TINT_CHIP, window.language);
    if (swatch == window.shadeChip)
        return readerText(READER_SHADE_CHIP, window.language);
    for (const SwatchLabel &entry : SWATCH_LABELS) {
        if (window.*entry.swatch == swatch)
            return window.*entry.label ? (window.*entry.label)->text : nullptr;
    }
    return nullptr;
}

bool copyText(const WCHAR *source, WCHAR *text) {
    text[0] = L'\0';
    if (!source || !source[0])
        return false;
    swprintf(text, ACCESSIBLE_TEXT_CAPACITY, L"%ls", source);
    return true;
}

// A palette cell is called by its hue and its shade, "Blue 500"; the hue-name cell by its hue alone.
bool cellName(const MainWindow &window, const ScreenElement *cell, WCHAR *text) {
    const WCHAR *hue = hueName(cell->rowIndex, window.language);
    if (cell->shadeIndex == SHADE_NAME || !hue)
        return copyText(cell->text, text);
    swprintf(text, ACCESSIBLE_TEXT_CAPACITY, L"%ls %ls", hue, cell->text ? cell->text : L"");
    return true;
}

// A scheme swatch by its caption and the colour it shows, "Primary Shade # 2, 1, 9, 6, F, 3",
// so the keyboard's stop on it says what it copies.
bool swatchName(const MainWindow &window, const ScreenElement *swatch, WCHAR *text) {
    const WCHAR *caption = swatchCaption(window, swatch);
    if (!caption || !swatch->text)
        return copyText(caption, text);
    WCHAR spoken[ACCESSIBLE_TEXT_CAPACITY];
    speakableText(swatch->text, spoken, ACCESSIBLE_TEXT_CAPACITY);
    swprintf(text, ACCESSIBLE_TEXT_CAPACITY, L"%ls %ls", caption, spoken);
    return true;
}

bool spokenCopy(const WCHAR *source, WCHAR *text) {
    speakableText(source, text, ACCESSIBLE_TEXT_CAPACITY);
    return text[0] != L'\0';
}

// The preview's action button shows no words; it is named for what it is.
bool shownTextName(const MainWindow &window, const ScreenElement *element, WCHAR *text) {
    if (element->kind == ActionButton)
        return copyText(readerText(READER_ACTION_BUTTON, window.language), text);
    return copyText(element->text, text);
}

// A companion lighter than the row's primary is its light colour, a darker one its dark colour.
const ScreenElement *companionCaption(const MainWindow &window, const ScreenElement *cell) {
    PaletteRow *row = paletteRowOf(window, cell);
    for (int shade = 0; row && shade < PALETTE_ROW_CELLS; ++shade) {
        const ScreenElement *primary = row->swatches[shade];
        if (primary && primary->selectionMark == MARK_PRIMARY)
            return cell->shadeIndex < shade ? window.primaryLightCaption : window.primaryDarkCaption;
    }
    return nullptr;
}

const ScreenElement *markCaption(const MainWindow &window, const ScreenElement *cell) {
    switch (cell->selectionMark) {
    case MARK_PRIMARY:
        return window.primaryCaption;
    case MARK_PRIMARY_COMPANION:
        return companionCaption(window, cell);
    case MARK_ACCENT:
        return window.accentCaption;
    case MARK_ACCENT_LIGHT:
        return window.accentLightCaption;
    default:
        return nullptr;
    }
}

void addToBox(RECT &box, const RECT &part) {
    if (box.right <= box.left || box.bottom <= box.top) {
        box = part;
        return;
    }
    box.left = part.left < box.left ? part.left : box.left;
    box.top = part.top < box.top ? part.top : box.top;
    box.right = part.right > box.right ? part.right : box.right;
    box.bottom = part.bottom > box.bottom ? part.bottom : box.bottom;
}

RECT rowBox(const MainWindow &window, int row) {
    const AccessibleNode rowNode = {ACCESSIBLE_ROW, row, -1, nullptr};
    RECT box = {};
    for (LONG id = 1; id <= accessibleChildCount(window, rowNode); ++id)
        addToBox(box, accessibleChild(window, rowNode, id).element->rect);
    return box;
}

RECT tableBox(const MainWindow &window) {
    RECT box = {};
    for (int row = 0; row < window.paletteRows.count; ++row)
        addToBox(box, rowBox(window, row));
    return box;
}

// Where the element's text is drawn; a picture fills its box.
RECT shownTextBox(const MainWindow &window, const ScreenElement *element) {
    if (!element->visible)
        return RECT{};
    if (element->kind == ActionButton || !element->text)
        return element->rect;
    HDC dc = GetDC(window.hwnd);
    const RECT box = elementTextBox(dc, element, window.dpi);
    ReleaseDC(window.hwnd, dc);
    return box;
}

RECT bannerLineBox(const MainWindow &window, int line) {
    const RECT &box = BANNER_LINES[line].box;
    return RECT{scaleForDpi(window, box.left), scaleForDpi(window, box.top), scaleForDpi(window, box.right),
                scaleForDpi(window, box.bottom)};
}

// The column headers are not drawn: a line along the table's top edge above their column.
RECT columnHeaderBox(const MainWindow &window, int column) {
    RECT table = tableBox(window);
    RECT box = {table.left, table.top, table.right, table.top};
    for (int row = 0; row < window.paletteRows.count; ++row) {
        const PaletteRow *cells = window.paletteRows.items[row];
        const ScreenElement *cell = cells ? cells->swatches[column] : nullptr;
        if (cell && cell->visible) {
            box.left = cell->rect.left;
            box.right = cell->rect.right;
            break;
        }
    }
    return box;
}

}  // namespace

bool accessibleName(const MainWindow &window, const AccessibleNode &node, WCHAR *text) {
    switch (node.kind) {
    case ACCESSIBLE_CLIENT:
        return GetWindowTextW(window.hwnd, text, ACCESSIBLE_TEXT_CAPACITY) > 0;
    case ACCESSIBLE_TABLE:
        return copyText(readerText(READER_PALETTE, window.language), text);
    case ACCESSIBLE_ROW:
        return copyText(hueName(node.row, window.language), text);
    case ACCESSIBLE_COLUMN_HEADER:
        return copyText(shadeCaption(node.column), text);
    case ACCESSIBLE_CELL:
        return cellName(window, node.element, text);
    case ACCESSIBLE_ELEMENT:
        return node.element->kind == SchemeSwatch ? swatchName(window, node.element, text)
                                                  : copyText(node.element->text, text);
    case ACCESSIBLE_ALERT:
        return spokenCopy(window.announcement, text);
    case ACCESSIBLE_ALERT_TEXT:
        return copyText(window.announcement, text);
    case ACCESSIBLE_BANNER_LINE:
        return copyText(BANNER_LINES[node.column].text, text);
    case ACCESSIBLE_TEXT:
        return shownTextName(window, node.element, text);
    default:
        return copyText(nullptr, text);
    }
}

bool accessibleValue(const AccessibleNode &node, WCHAR *text) {
    if (node.kind == ACCESSIBLE_CELL) {
        WCHAR html[COLOR_TEXT_CAPACITY];
        formatColorText(CMD_COPY_HTML, node.element->backgroundColor, html);
        return spokenCopy(html, text);
    }
    if (node.kind == ACCESSIBLE_ELEMENT && node.element->kind == SchemeSwatch)
        return spokenCopy(node.element->text, text);
    return copyText(nullptr, text);
}

// The caption of the scheme colour a marked cell gives, in the current language.
bool accessibleDescription(const MainWindow &window, const AccessibleNode &node, WCHAR *text) {
    const ScreenElement *caption = node.kind == ACCESSIBLE_CELL ? markCaption(window, node.element) : nullptr;
    return copyText(caption ? caption->text : nullptr, text);
}

// A cell is picked, a header button pressed, a scheme swatch copied as Enter copies it.
bool accessibleDefaultAction(const MainWindow &window, const AccessibleNode &node, WCHAR *text) {
    if (node.kind == ACCESSIBLE_CELL)
        return copyText(readerText(READER_PICK_ACTION, window.language), text);
    if (node.kind == ACCESSIBLE_ELEMENT && node.element->kind == Button)
        return copyText(readerText(READER_PRESS_ACTION, window.language), text);
    if (node.kind == ACCESSIBLE_ELEMENT && node.element->kind == SchemeSwatch)
        return copyText(readerText(READER_COPY_ACTION, window.language), text);
    return copyText(nullptr, text);
}

LONG accessibleRole(const AccessibleNode &node) {
    switch (node.kind) {
    case ACCESSIBLE_TABLE:
        return ROLE_SYSTEM_TABLE;
    case ACCESSIBLE_HEADER_ROW:
    case ACCESSIBLE_ROW:
        return ROLE_SYSTEM_ROW;
    case ACCESSIBLE_COLUMN_HEADER:
        return ROLE_SYSTEM_COLUMNHEADER;
    case ACCESSIBLE_CELL:
        return node.column == SHADE_NAME ? ROLE_SYSTEM_ROWHEADER : ROLE_SYSTEM_CELL;
    case ACCESSIBLE_ELEMENT:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ACCESSIBLE_ALERT:
        return ROLE_SYSTEM_ALERT;
    case ACCESSIBLE_TEXT:
        return node.element->kind == ActionButton ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_STATICTEXT;
    case ACCESSIBLE_ALERT_TEXT:
    case ACCESSIBLE_BANNER_LINE:
        return ROLE_SYSTEM_STATICTEXT;
    default:
        return ROLE_SYSTEM_CLIENT;
    }
}

LONG accessibleState(const MainWindow &window, const AccessibleNode &node) {
    if (node.kind == ACCESSIBLE_CLIENT)
        return STATE_SYSTEM_FOCUSABLE;
    if (node.kind == ACCESSIBLE_HEADER_ROW || node.kind == ACCESSIBLE_COLUMN_HEADER)
        return STATE_SYSTEM_INVISIBLE;
    if (node.kind == ACCESSIBLE_BANNER_LINE)
        return STATE_SYSTEM_READONLY;
    if (node.kind == ACCESSIBLE_TEXT)
        return STATE_SYSTEM_READONLY | (node.element->visible ? 0 : STATE_SYSTEM_INVISIBLE);
    const ScreenElement *element = node.element;
    if (!element)
        return 0;
    LONG state = 0;
    if (takesKeyboardFocus(window, element))
        state |= STATE_SYSTEM_FOCUSABLE;
    if (keyboardFocusElement(window) == element)
        state |= STATE_SYSTEM_FOCUSED;
    if (node.kind == ACCESSIBLE_CELL)
        state |= STATE_SYSTEM_SELECTABLE;
    if (node.kind == ACCESSIBLE_CELL && element->selectionMark != MARK_NONE)
        state |= STATE_SYSTEM_SELECTED;
    if (element->kind == Button && element->pressed)
        state |= STATE_SYSTEM_PRESSED;
    return state;
}

RECT accessibleBox(const MainWindow &window, const AccessibleNode &node) {
    RECT box = {};
    switch (node.kind) {
    case ACCESSIBLE_CLIENT:
        GetClientRect(window.hwnd, &box);
        return box;
    case ACCESSIBLE_TABLE:
        return tableBox(window);
    case ACCESSIBLE_HEADER_ROW: {
        RECT table = tableBox(window);
        return RECT{table.left, table.top, table.right, table.top};
    }
    case ACCESSIBLE_COLUMN_HEADER:
        return columnHeaderBox(window, node.column);
    case ACCESSIBLE_ROW:
        return rowBox(window, node.row);
    case ACCESSIBLE_CELL:
    case ACCESSIBLE_ELEMENT:
        return node.element->rect;
    case ACCESSIBLE_TEXT:
        return shownTextBox(window, node.element);
    case ACCESSIBLE_BANNER_LINE:
        return bannerLineBox(window, node.column);
    default:
        return box;
    }
}
