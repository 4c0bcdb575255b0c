// The client area's accessible children and their events: a flat list built
// from the window's elements on every call, so it never goes stale.
#include "shell/accesschildren.h"

#include <cwchar>

#include "core/commands.h"
#include "core/copytext.h"
#include "core/palette.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "screen/selection.h"
#include "shell/keyboard.h"

namespace {

ScreenElement *MainWindow::*const HEADER_BUTTONS[] = {
    &MainWindow::randomButton, &MainWindow::copyButton,  &MainWindow::chineseButton,
    &MainWindow::englishButton, &MainWindow::aboutButton,
};

// Each scheme swatch with the caption that names it; the tint chips are named by
// the label of their block.
struct SwatchLabel {
    ScreenElement *MainWindow::*swatch;
    ScreenElement *MainWindow::*label;
};

const SwatchLabel SCHEME_SWATCHES[] = {
    {&MainWindow::primarySwatch, &MainWindow::primaryCaption},
    {&MainWindow::primaryLightSwatch, &MainWindow::primaryLightCaption},
    {&MainWindow::primaryDarkSwatch, &MainWindow::primaryDarkCaption},
    {&MainWindow::primaryTextSwatch, &MainWindow::primaryTextCaption},
    {&MainWindow::accentSwatch, &MainWindow::accentCaption},
    {&MainWindow::accentLightSwatch, &MainWindow::accentLightCaption},
    {&MainWindow::tintChip, &MainWindow::tintLabelBlock},
    {&MainWindow::primaryChip, &MainWindow::tintLabelBlock},
    {&MainWindow::shadeChip, &MainWindow::tintLabelBlock},
};

// Calls visit(element, id) for every child in order until it returns true.
template <typename Visit>
void forEachChild(const MainWindow &window, Visit visit) {
    LONG id = 0;
    for (ScreenElement *MainWindow::*slot : HEADER_BUTTONS) {
        if (window.*slot && visit(window.*slot, ++id))
            return;
    }
    for (int position = 0; position < window.paletteRows.count; ++position) {
        PaletteRow *row = window.paletteRows.items[position];
        for (int shade = 0; row && shade < PALETTE_ROW_CELLS; ++shade) {
            ScreenElement *cell = row->swatches[shade];
            if (cell && cell->visible && visit(cell, ++id))
                return;
        }
    }
    for (const SwatchLabel &entry : SCHEME_SWATCHES) {
        if (window.*entry.swatch && visit(window.*entry.swatch, ++id))
            return;
    }
}

const ScreenElement *labelOf(const MainWindow &window, const ScreenElement *swatch) {
    for (const SwatchLabel &entry : SCHEME_SWATCHES) {
        if (window.*entry.swatch == swatch)
            return window.*entry.label;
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

void notifyChild(const MainWindow &window, DWORD event, LONG id) {
    NotifyWinEvent(event, window.hwnd, OBJID_CLIENT, id);
}

}  // namespace

LONG accessibleChildCount(const MainWindow &window) {
    LONG count = 0;
    forEachChild(window, [&](ScreenElement *, LONG id) {
        count = id;
        return false;
    });
    return count;
}

ScreenElement *accessibleChild(const MainWindow &window, LONG id) {
    ScreenElement *found = nullptr;
    forEachChild(window, [&](ScreenElement *element, LONG childId) {
        if (childId == id)
            found = element;
        return found != nullptr;
    });
    return found;
}

LONG accessibleChildId(const MainWindow &window, const ScreenElement *element) {
    LONG found = CHILDID_SELF;
    forEachChild(window, [&](ScreenElement *child, LONG id) {
        if (child == element && element)
            found = id;
        return found != CHILDID_SELF;
    });
    return found;
}

// A palette cell is called by its hue and its shade, "Blue 500"; the hue-name cell by its hue alone.
bool accessibleName(const MainWindow &window, const ScreenElement *element, WCHAR *text) {
    if (element->kind == PaletteSwatch) {
        const WCHAR *hue = hueName(element->rowIndex, window.language);
        if (element->shadeIndex == SHADE_NAME || !hue)
            return copyText(element->text, text);
        swprintf(text, ACCESSIBLE_TEXT_CAPACITY, L"%ls %ls", hue, element->text ? element->text : L"");
        return true;
    }
    // A scheme swatch by its caption and the colour it shows, "Primary Shade #2196F3",
    // so the keyboard's stop on it says what it copies.
    if (element->kind == SchemeSwatch) {
        const ScreenElement *label = labelOf(window, element);
        const WCHAR *caption = label ? label->text : nullptr;
        if (!caption || !element->text)
            return copyText(caption, text);
        swprintf(text, ACCESSIBLE_TEXT_CAPACITY, L"%ls %ls", caption, element->text);
        return true;
    }
    return copyText(element->text, text);
}

bool accessibleValue(const ScreenElement *element, WCHAR *text) {
    text[0] = L'\0';
    if (element->kind == PaletteSwatch) {
        WCHAR html[COLOR_TEXT_CAPACITY];
        formatColorText(CMD_COPY_HTML, element->backgroundColor, html);
        return copyText(html, text);
    }
    if (element->kind == SchemeSwatch)
        return copyText(element->text, text);
    return false;
}

// The caption of the scheme colour a marked cell gives, in the current language.
bool accessibleDescription(const MainWindow &window, const ScreenElement *element, WCHAR *text) {
    const ScreenElement *caption = element->kind == PaletteSwatch ? markCaption(window, element) : nullptr;
    return copyText(caption ? caption->text : nullptr, text);
}

bool accessibleDefaultAction(const ScreenElement *element, WCHAR *text) {
    if (element->kind == Button)
        return copyText(L"Press", text);
    if (element->kind == PaletteSwatch)
        return copyText(L"Pick", text);
    return copyText(nullptr, text);
}

LONG accessibleRole(const ScreenElement *element) {
    if (element->kind == Button)
        return ROLE_SYSTEM_PUSHBUTTON;
    if (element->kind == PaletteSwatch)
        return ROLE_SYSTEM_CELL;
    return ROLE_SYSTEM_STATICTEXT;
}

LONG accessibleState(const MainWindow &window, const ScreenElement *element) {
    LONG state = 0;
    if (takesKeyboardFocus(window, element))
        state |= STATE_SYSTEM_FOCUSABLE;
    if (keyboardFocusElement(window) == element)
        state |= STATE_SYSTEM_FOCUSED;
    if (element->kind == PaletteSwatch)
        state |= STATE_SYSTEM_SELECTABLE;
    if (element->kind == PaletteSwatch && element->selectionMark != MARK_NONE)
        state |= STATE_SYSTEM_SELECTED;
    if (element->kind == Button && element->pressed)
        state |= STATE_SYSTEM_PRESSED;
    if (element->kind == SchemeSwatch)
        state |= STATE_SYSTEM_READONLY;
    return state;
}

void notifyFocusMoved(const MainWindow &window) {
    LONG id = accessibleChildId(window, keyboardFocusElement(window));
    if (id != CHILDID_SELF)
        notifyChild(window, EVENT_OBJECT_FOCUS, id);
}

// Selection has events of its own; a cell that stays selected under another mark
// has a new description. The scheme swatches show new colours after every pick.
void notifyMarkChanges(MainWindow &window) {
    forEachChild(window, [&](ScreenElement *element, LONG id) {
        if (element->kind == SchemeSwatch)
            notifyChild(window, EVENT_OBJECT_VALUECHANGE, id);
        if (element->kind != PaletteSwatch || element->selectionMark == element->announcedMark)
            return false;
        if (element->announcedMark == MARK_NONE)
            notifyChild(window, EVENT_OBJECT_SELECTIONADD, id);
        else if (element->selectionMark == MARK_NONE)
            notifyChild(window, EVENT_OBJECT_SELECTIONREMOVE, id);
        else
            notifyChild(window, EVENT_OBJECT_DESCRIPTIONCHANGE, id);
        element->announcedMark = element->selectionMark;
        return false;
    });
}

void notifyNamesChanged(const MainWindow &window) {
    forEachChild(window, [&](ScreenElement *, LONG id) {
        notifyChild(window, EVENT_OBJECT_NAMECHANGE, id);
        return false;
    });
}
