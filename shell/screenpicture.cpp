// The picture of the whole main screen, as the back buffer holds it.
#include "shell/screenpicture.h"

#include "core/color.h"
#include "screen/contrast.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/layout.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/pictures.h"
#include "screen/selection.h"
#include "shell/keyboard.h"

namespace {

// In high contrast the header band is the ground's colour, without the texture.
void paintGround(MainWindow &window, HDC dc, const RECT &client) {
    SetBkColor(dc, groundColor(window));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    const RECT band = {client.left, client.top, client.right, scaleForDpi(window, HEADER_HEIGHT)};
    if (!window.contrast.high)
        FillRect(dc, &band, window.textureBrush);
    BitBlt(dc, 0, 0, scaleForDpi(window, BANNER_WIDTH), scaleForDpi(window, BANNER_HEIGHT), window.bannerDC, 0, 0,
           SRCCOPY);
}

// The element in the colours it shows (screen/contrast.h), with its frame.
void paintShownElement(const MainWindow &window, const ScreenElement *element, HDC dc) {
    const ElementLook look = elementLook(window, element);
    ScreenElement shown = *element;
    shown.backgroundColor = look.background;
    shown.textColor = look.text;
    paintElement(&shown, dc, window.dpi);
    if (element->visible && look.frame != COLOR_NONE)
        drawLinedOutline(element->rect, dc, window.dpi, &look.frame, 1);
}

// In high contrast the preview is content too: one frame around all of it.
void framePreview(const MainWindow &window, HDC dc) {
    if (!window.contrast.high || !window.previewTitleBar || !window.previewContent)
        return;
    const RECT &top = window.previewTitleBar->rect;
    const RECT &bottom = window.previewContent->rect;
    const RECT preview = {top.left < bottom.left ? top.left : bottom.left, top.top,
                          top.right > bottom.right ? top.right : bottom.right, bottom.bottom};
    drawLinedOutline(preview, dc, window.dpi, &window.contrast.windowText, 1);
}

// Out of high contrast a mark is one colour: the outlines of five and two lines.
void drawSelectionOutline(const MainWindow &window, const ScreenElement *element, HDC dc) {
    COLORREF lines[MARK_LINES_MAX];
    const int count = markLines(window, element->selectionMark, lines);
    if (window.contrast.high)
        drawLinedOutline(element->rect, dc, window.dpi, lines, count);
    else if (count == MARK_LINES_MAX)
        drawTripleOutline(element->rect, dc, window.dpi, lines[0], lines[1], lines[2]);
    else if (count > 0)
        drawDoubleOutline(element->rect, dc, window.dpi, lines[0]);
}

// Only the keys show the ring: hidden until the first key use and after a click.
// It lies on the edge, where every outline and frame begins, and is dashed where
// they are solid; the caption starts further in. Each of its two pixel lines
// stands out against what it covers: a mark's outline, the frame, or the element.
void drawFocusRing(const MainWindow &window, HDC dc) {
    if (!keyboardFocusShown(window))
        return;
    const ScreenElement *element = keyboardFocusElement(window);
    const ElementLook look = elementLook(window, element);
    COLORREF under[MARK_LINES_MAX] = {look.frame != COLOR_NONE ? look.frame : look.background, look.background};
    markLines(window, element->selectionMark, under);
    drawDashedOutline(element->rect, dc, window.dpi, standingOut(window, under[0]), standingOut(window, under[1]));
}

}  // namespace

void paintScreen(MainWindow &window, HDC dc, const RECT &client) {
    paintGround(window, dc, client);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < window.elementCount; i++)
        paintShownElement(window, window.elements.items[i], dc);
    framePreview(window, dc);
    // Outlines go on top of every element, neighbours included.
    for (int i = 0; i < window.elementCount; i++) {
        const ScreenElement *element = window.elements.items[i];
        if (element->visible)
            drawSelectionOutline(window, element, dc);
    }
    drawFocusRing(window, dc);
}

void paintElementPicture(const MainWindow &window, const ScreenElement *element, HDC dc) {
    paintShownElement(window, element, dc);
    framePreview(window, dc);
    if (!element->visible)
        return;
    drawSelectionOutline(window, element, dc);
    if (element == keyboardFocusElement(window))
        drawFocusRing(window, dc);
}
