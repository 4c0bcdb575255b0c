// The picture of the whole main screen, as the back buffer holds it.
#include "shell/screenpicture.h"

#include "core/color.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/selection.h"
#include "shell/keyboard.h"

namespace {

const COLORREF GROUND_COLOR = 0x202020;
const COLORREF OUTLINE_WHITE = 0xFFFFFF;
const COLORREF OUTLINE_BLACK = 0x000000;
const int HEADER_HEIGHT = 80;
const int BANNER_WIDTH = 450;
const int BANNER_HEIGHT = 80;

void paintGround(MainWindow &window, HDC dc, const RECT &client) {
    SetBkColor(dc, GROUND_COLOR);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    const RECT band = {client.left, client.top, client.right, HEADER_HEIGHT};
    FillRect(dc, &band, window.textureBrush);
    BitBlt(dc, 0, 0, BANNER_WIDTH, BANNER_HEIGHT, window.bannerDC, 0, 0, SRCCOPY);
}

void drawSelectionOutline(const ScreenElement *element, HDC dc) {
    switch (element->selectionMark) {
    case MARK_PRIMARY:
        drawTripleOutline(element->rect, dc, OUTLINE_WHITE, OUTLINE_WHITE, OUTLINE_WHITE);
        break;
    case MARK_PRIMARY_COMPANION:
        drawDoubleOutline(element->rect, dc, OUTLINE_WHITE);
        break;
    case MARK_ACCENT:
        drawTripleOutline(element->rect, dc, OUTLINE_BLACK, OUTLINE_BLACK, OUTLINE_BLACK);
        break;
    case MARK_ACCENT_LIGHT:
        drawDoubleOutline(element->rect, dc, OUTLINE_BLACK);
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
    InflateRect(&ring, -FOCUS_RING_INSET, -FOCUS_RING_INSET);
    HBRUSH brush = CreateSolidBrush(focusRingColor(element));
    for (int i = 0; i < FOCUS_RING_WIDTH; i++) {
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
        paintElement(window.elements.items[i], dc);
    // Outlines go on top of every element, neighbours included.
    for (int i = 0; i < window.elementCount; i++) {
        const ScreenElement *element = window.elements.items[i];
        if (element->visible)
            drawSelectionOutline(element, dc);
    }
    drawFocusRing(window, dc);
}

void paintElementPicture(const MainWindow &window, const ScreenElement *element, HDC dc) {
    paintElement(element, dc);
    if (!element->visible)
        return;
    drawSelectionOutline(element, dc);
    if (element == keyboardFocusElement(window))
        drawFocusRing(window, dc);
}
