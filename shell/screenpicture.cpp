// The picture of the whole main screen, as the back buffer holds it.
#include "shell/screenpicture.h"

#include "core/color.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/layout.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/pictures.h"
#include "screen/selection.h"
#include "shell/keyboard.h"

namespace {

const COLORREF GROUND_COLOR = 0x202020;
const COLORREF OUTLINE_WHITE = 0xFFFFFF;
const COLORREF OUTLINE_BLACK = 0x000000;

void paintGround(MainWindow &window, HDC dc, const RECT &client) {
    SetBkColor(dc, GROUND_COLOR);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    const RECT band = {client.left, client.top, client.right, scaleForDpi(window, HEADER_HEIGHT)};
    FillRect(dc, &band, window.textureBrush);
    BitBlt(dc, 0, 0, scaleForDpi(window, BANNER_WIDTH), scaleForDpi(window, BANNER_HEIGHT), window.bannerDC, 0, 0,
           SRCCOPY);
}

void drawSelectionOutline(const ScreenElement *element, HDC dc, int dpi) {
    switch (element->selectionMark) {
    case MARK_PRIMARY:
        drawTripleOutline(element->rect, dc, dpi, OUTLINE_WHITE, OUTLINE_WHITE, OUTLINE_WHITE);
        break;
    case MARK_PRIMARY_COMPANION:
        drawDoubleOutline(element->rect, dc, dpi, OUTLINE_WHITE);
        break;
    case MARK_ACCENT:
        drawTripleOutline(element->rect, dc, dpi, OUTLINE_BLACK, OUTLINE_BLACK, OUTLINE_BLACK);
        break;
    case MARK_ACCENT_LIGHT:
        drawDoubleOutline(element->rect, dc, dpi, OUTLINE_BLACK);
        break;
    default:
        break;
    }
}

// What the two pixel lines along an element's edge show: a mark's outline,
// white for the primary's marks and black for the accent's, or the element.
COLORREF edgeColor(const ScreenElement *element) {
    switch (element->selectionMark) {
    case MARK_PRIMARY:
    case MARK_PRIMARY_COMPANION:
        return OUTLINE_WHITE;
    case MARK_ACCENT:
    case MARK_ACCENT_LIGHT:
        return OUTLINE_BLACK;
    default:
        return element->backgroundColor;
    }
}

// Only the keys show the ring: hidden until the first key use and after a click.
// It lies on the edge, where every outline begins, and is dashed where every
// outline is solid; the caption starts further in.
void drawFocusRing(const MainWindow &window, HDC dc) {
    if (!keyboardFocusShown(window))
        return;
    const ScreenElement *element = keyboardFocusElement(window);
    COLORREF color = strongestContrastColor(edgeColor(element));
    drawDashedOutline(element->rect, dc, window.dpi, color, color);
}

}  // namespace

void paintScreen(MainWindow &window, HDC dc, const RECT &client) {
    paintGround(window, dc, client);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < window.elementCount; i++)
        paintElement(window.elements.items[i], dc, window.dpi);
    // Outlines go on top of every element, neighbours included.
    for (int i = 0; i < window.elementCount; i++) {
        const ScreenElement *element = window.elements.items[i];
        if (element->visible)
            drawSelectionOutline(element, dc, window.dpi);
    }
    drawFocusRing(window, dc);
}

void paintElementPicture(const MainWindow &window, const ScreenElement *element, HDC dc) {
    paintElement(element, dc, window.dpi);
    if (!element->visible)
        return;
    drawSelectionOutline(element, dc, window.dpi);
    if (element == keyboardFocusElement(window))
        drawFocusRing(window, dc);
}
