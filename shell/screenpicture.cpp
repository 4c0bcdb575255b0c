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

// Only the keys show the ring: hidden until the first key use and after a click.
void drawFocusRing(const MainWindow &window, HDC dc) {
    if (!keyboardFocusShown(window))
        return;
    const ScreenElement *element = keyboardFocusElement(window);
    RECT ring = element->rect;
    int inset = scaleForDpi(window, FOCUS_RING_INSET);
    InflateRect(&ring, -inset, -inset);
    HBRUSH brush = CreateSolidBrush(focusRingColor(element));
    int width = scaleForDpi(window, FOCUS_RING_WIDTH);
    for (int i = 0; i < width; i++) {
        FrameRect(dc, &ring, brush);
        InflateRect(&ring, -1, -1);
    }
    DeleteObject(brush);
}

}  // namespace

COLORREF focusRingColor(const ScreenElement *element) {
    COLORREF under = element->backgroundColor;
    if (element->selectionMark == MARK_PRIMARY)
        under = OUTLINE_WHITE;
    else if (element->selectionMark == MARK_ACCENT)
        under = OUTLINE_BLACK;
    return strongestContrastColor(under);
}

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
