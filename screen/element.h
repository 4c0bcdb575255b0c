// The one record every drawable thing of the main window is made of.
#pragma once

#include <cstdint>

#include "platform/win32.h"

struct MainWindow;

enum ElementKind : int32_t {
    Panel = 1,
    Button = 2,
    PaletteSwatch = 3,
    SchemeSwatch = 4,
    ActionButton = 5,
};

struct TextInsets {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct ScreenElement {
    ElementKind kind;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    RECT rect;
    int32_t commandId;
    COLORREF backgroundColor;
    COLORREF textColor;
    WCHAR *text;
    TextInsets textInsets;
    HFONT font;
    int32_t shadeIndex;
    int32_t rowIndex;
    int32_t selectionMark;
    // The mark assistive technology was last told about (shell/accesschildren.cpp).
    int32_t announcedMark;
    uint32_t formatFlags;
    int32_t pressed;
    int32_t visible;
    int32_t inert;
};

// Creates an element with its kind's defaults and appends it to the window's element list.
ScreenElement *createElement(MainWindow &window, ElementKind kind, const WCHAR *text, int commandId);
// Frees the element with its text and its own font.
void destroyElement(ScreenElement *element);
void setElementText(ScreenElement *element, const WCHAR *text);
void setElementHexText(ScreenElement *element, COLORREF color);
// Stores black or white, whichever reads on the element's background, as its text colour.
COLORREF contrastTextColor(ScreenElement *element);
void placeElement(ScreenElement *element, int x, int y, int width, int height);
