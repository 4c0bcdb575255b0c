#include "screen/element.h"

#include <cwchar>

#include "core/color.h"
#include "screen/mainwindow.h"

namespace {

const int HEX_TEXT_CAPACITY = 260;

struct KindDefaults {
    int32_t inert;
    TextInsets textInsets;
    uint32_t formatFlags;
};

const uint32_t LEFT_FORMAT = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
const uint32_t CENTRED_FORMAT = LEFT_FORMAT | DT_CENTER;

KindDefaults defaultsOf(ElementKind kind) {
    switch (kind) {
    case Button:
    case SchemeSwatch:
        return {0, {2, 2, 2, 2}, CENTRED_FORMAT};
    case PaletteSwatch:
        return {0, {0, 0, 0, 0}, LEFT_FORMAT};
    case Panel:
    case ActionButton:
    default:
        return {1, {0, 0, 0, 0}, LEFT_FORMAT};
    }
}

}  // namespace

ScreenElement *createElement(MainWindow &window, ElementKind kind, const WCHAR *text, int commandId) {
    KindDefaults defaults = defaultsOf(kind);
    ScreenElement *element = new ScreenElement{};
    element->kind = kind;
    element->backgroundColor = COLOR_NONE;
    element->textInsets = defaults.textInsets;
    element->shadeIndex = -1;
    element->rowIndex = -1;
    element->formatFlags = defaults.formatFlags;
    element->visible = 1;
    element->inert = defaults.inert;

    appendToArray(window.elements, element);
    window.elementCount = window.elements.count;

    setElementText(element, text);
    element->commandId = commandId;
    return element;
}

void destroyElement(ScreenElement *element) {
    if (!element)
        return;
    if (element->font)
        DeleteObject(element->font);
    delete[] element->text;
    delete element;
}

void setElementText(ScreenElement *element, const WCHAR *text) {
    delete[] element->text;
    element->text = nullptr;
    if (!text)
        return;
    size_t length = wcslen(text);
    if (length == 0)
        return;
    WCHAR *copy = new WCHAR[length + 1];
    wmemcpy(copy, text, length + 1);
    element->text = copy;
}

void setElementHexText(ScreenElement *element, COLORREF color) {
    WCHAR buffer[HEX_TEXT_CAPACITY];
    swprintf(buffer, HEX_TEXT_CAPACITY, L"#%02X%02X%02X", static_cast<unsigned>(GetRValue(color)),
             static_cast<unsigned>(GetGValue(color)), static_cast<unsigned>(GetBValue(color)));
    setElementText(element, buffer);
}

void placeElement(ScreenElement *element, int x, int y, int width, int height) {
    int w = width > 0 ? width : 0;
    int h = height > 0 ? height : 0;
    element->x = x;
    element->y = y;
    element->width = w;
    element->height = h;
    element->rect = {x, y, x + w, y + h};
}

COLORREF contrastTextColor(ScreenElement *element) {
    element->textColor = readableTextColor(element->backgroundColor);
    return element->textColor;
}
