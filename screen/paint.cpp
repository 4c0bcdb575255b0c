// Painting and measuring of screen elements, the selection outlines and the UI fonts.
#include "screen/paint.h"

#include <algorithm>

#include "screen/compose.h"
#include "screen/dpi.h"
#include "screen/element.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// Sizes at 96 DPI.
const int TEXT_WIDTH_THRESHOLD = 15;
const int PRESSED_TEXT_OFFSET = 1;
const int PLUS_ARM_LENGTH = 12;
const int PLUS_ARM_THICKNESS = 2;
const int SHADOW_RING_COUNT = 4;
// The outlines' frames end this far in from the element's edges.
const int FIRST_FRAME_EDGE = 1;
const int SECOND_FRAME_EDGE = 2;
const int THIRD_FRAME_EDGE = 5;
// The dashed outline's dashes and the least gap between them.
const int DASH_LENGTH = 4;
const int DASH_GAP = 3;
const COLORREF NO_COLOR = 0xFFFFFFFF;

ARGB opaqueArgb(COLORREF color) {
    return 0xFF000000u | (static_cast<ARGB>(GetRValue(color)) << 16) |
           (static_cast<ARGB>(GetGValue(color)) << 8) | GetBValue(color);
}

HFONT fontOf(const ScreenElement *element) {
    return element->font ? element->font : sharedDefaultFont;
}

// Fills with a brush of its own, made for this one call.
void fillWithColor(HDC dc, const RECT &rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The pixels of rect that lie less than thickness pixels from its edges, as
// four bands; at thickness 1 the pixels FrameRect covers.
void fillFrame(HDC dc, const RECT &rect, COLORREF color, int thickness) {
    if (rect.right <= rect.left || rect.bottom <= rect.top || thickness <= 0)
        return;
    if (rect.right - rect.left <= 2 * thickness || rect.bottom - rect.top <= 2 * thickness) {
        fillWithColor(dc, rect, color);
        return;
    }
    HBRUSH brush = CreateSolidBrush(color);
    const RECT bands[4] = {
        {rect.left, rect.top, rect.right, rect.top + thickness},
        {rect.left, rect.bottom - thickness, rect.right, rect.bottom},
        {rect.left, rect.top + thickness, rect.left + thickness, rect.bottom - thickness},
        {rect.right - thickness, rect.top + thickness, rect.right, rect.bottom - thickness},
    };
    for (const RECT &band : bands)
        FillRect(dc, &band, brush);
    DeleteObject(brush);
}

// Draws a frame thickness pixels wide inside rect and moves rect in past it.
void nextFrame(HDC dc, RECT &rect, COLORREF color, int thickness) {
    fillFrame(dc, rect, color, thickness);
    InflateRect(&rect, -thickness, -thickness);
}

// The dashes along one side: as many of the full length as fit with their
// gaps; on a side too short for two of them, two shorter ones with one gap;
// on a side too short for that, one dash its whole length.
struct SideDashes {
    int length;
    int count;
};

SideDashes dashesAlong(int side, int dash, int gap) {
    if (side >= 2 * dash + gap)
        return {dash, (side + gap) / (dash + gap)};
    const int shorter = (side - gap) / 2;
    return shorter > 0 ? SideDashes{shorter, 2} : SideDashes{side, 1};
}

// Where dash i of a side [start, start + side) begins: the first on the
// start, the last ending on the end, so every corner is drawn.
int dashStart(int start, int side, const SideDashes &dashes, int i) {
    return dashes.count < 2 ? start : start + i * (side - dashes.length) / (dashes.count - 1);
}

// One frame thickness pixels wide inside frame, drawn only where it meets the
// dashes laid along outer's sides.
void fillDashedFrame(HDC dc, const RECT &outer, const RECT &frame, int thickness, int dpi, COLORREF color) {
    if (frame.right - frame.left <= 2 * thickness || frame.bottom - frame.top <= 2 * thickness) {
        fillFrame(dc, frame, color, thickness);
        return;
    }
    const int dash = scaleToDpi(DASH_LENGTH, dpi);
    const int gap = scaleToDpi(DASH_GAP, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    HBRUSH brush = CreateSolidBrush(color);
    const SideDashes across = dashesAlong(width, dash, gap);
    for (int i = 0; i < across.count; i++) {
        const int start = dashStart(outer.left, width, across, i);
        const int from = start > frame.left ? start : frame.left;
        const int to = start + across.length < frame.right ? start + across.length : frame.right;
        const RECT top = {from, frame.top, to, frame.top + thickness};
        const RECT bottom = {from, frame.bottom - thickness, to, frame.bottom};
        FillRect(dc, &top, brush);
        FillRect(dc, &bottom, brush);
    }
    const SideDashes down = dashesAlong(height, dash, gap);
    for (int i = 0; i < down.count; i++) {
        const int start = dashStart(outer.top, height, down, i);
        const int from = start > frame.top + thickness ? start : frame.top + thickness;
        const int to = start + down.length < frame.bottom - thickness ? start + down.length : frame.bottom - thickness;
        const RECT left = {frame.left, from, frame.left + thickness, to};
        const RECT right = {frame.right - thickness, from, frame.right, to};
        FillRect(dc, &left, brush);
        FillRect(dc, &right, brush);
    }
    DeleteObject(brush);
}

// Each ring one (scaled) pixel further out and fainter than the one inside it.
void drawShadowRings(GpGraphics *graphics, int x, int y, int w, int h, int dpi) {
    const REAL width = static_cast<REAL>(dpi) / BASE_DPI;
    for (int k = 0; k < SHADOW_RING_COUNT; k++) {
        ARGB alpha = static_cast<ARGB>(40 - 10 * k);
        const int out = scaleToDpi(k, dpi);
        GpPen *pen = nullptr;
        GdipCreatePen1(alpha << 24, width, UnitWorld, &pen);
        GdipDrawEllipseI(graphics, pen, x - out, y - out, w + 2 * out, h + 2 * out);
        GdipDeletePen(pen);
    }
}

void fillDisc(GpGraphics *graphics, COLORREF color, int x, int y, int w, int h) {
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(opaqueArgb(color), &brush);
    GdipFillEllipseI(graphics, brush, x, y, w, h);
    GdipDeleteBrush(brush);
}

// Drawn without anti-aliasing so the bars keep hard pixel edges.
void fillPlusSign(GpGraphics *graphics, int x, int y, int w, int h, int dpi) {
    const int length = scaleToDpi(PLUS_ARM_LENGTH, dpi);
    const int thickness = scaleToDpi(PLUS_ARM_THICKNESS, dpi);
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(0xFFFFFFFF, &brush);
    GdipFillRectangleI(graphics, brush, x + (w - length) / 2, y + (h - thickness) / 2, length, thickness);
    GdipFillRectangleI(graphics, brush, x + (w - thickness) / 2, y + (h - length) / 2, thickness, length);
    GdipDeleteBrush(brush);
}

// The box the element's text is drawn in: the element's box less its insets.
RECT textArea(const ScreenElement *element, int dpi) {
    return RECT{
        element->rect.left + scaleToDpi(element->textInsets.left, dpi),
        element->rect.top + scaleToDpi(element->textInsets.top, dpi),
        element->rect.right - scaleToDpi(element->textInsets.right, dpi),
        element->rect.bottom - scaleToDpi(element->textInsets.bottom, dpi),
    };
}

struct TextSize {
    int width;
    int height;
};

// The text's own size in the element's font, insets left out; 0 x 0 without text.
TextSize textSize(HDC dc, const ScreenElement *element) {
    if (!element->text)
        return TextSize{0, 0};
    HGDIOBJ previousFont = SelectObject(dc, fontOf(element));
    RECT r = {0, 0, 1000, 500};
    DrawTextW(dc, element->text, -1, &r, DT_CALCRECT);
    SelectObject(dc, previousFont);
    return TextSize{r.right - r.left, r.bottom - r.top};
}

void copyFaceName(WCHAR *target, const WCHAR *source) {
    int i = 0;
    for (; i < LF_FACESIZE - 1 && source[i]; i++)
        target[i] = source[i];
    target[i] = 0;
}

}  // namespace

void paintElement(const ScreenElement *element, HDC dc, int dpi) {
    if (!element->visible)
        return;
    if (element->backgroundColor != NO_COLOR) {
        if (element->kind == ActionButton) {
            paintActionButton(element, dc, dpi);
        } else {
            SetBkColor(dc, element->backgroundColor);
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &element->rect, nullptr, 0, nullptr);
        }
    }
    if (element->width <= scaleToDpi(TEXT_WIDTH_THRESHOLD, dpi) || !element->text)
        return;

    HGDIOBJ previousFont = SelectObject(dc, fontOf(element));
    RECT textRect = textArea(element, dpi);
    if (element->pressed)
        OffsetRect(&textRect, scaleToDpi(PRESSED_TEXT_OFFSET, dpi), scaleToDpi(PRESSED_TEXT_OFFSET, dpi));
    SetTextColor(dc, element->textColor);
    DrawTextW(dc, element->text, -1, &textRect, element->formatFlags);
    SelectObject(dc, previousFont);
}

void paintActionButton(const ScreenElement *element, HDC dc, int dpi) {
    const int x = element->x;
    const int y = element->y;
    const int w = element->width;
    const int h = element->height;

    GpGraphics *graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
    drawShadowRings(graphics, x, y, w, h, dpi);
    fillDisc(graphics, element->backgroundColor, x, y, w, h);
    GdipSetSmoothingMode(graphics, SmoothingModeDefault);
    fillPlusSign(graphics, x, y, w, h, dpi);
    GdipDeleteGraphics(graphics);
}

void measureElementText(HDC dc, const ScreenElement *element, int dpi, int *width, int *height) {
    const TextSize text = textSize(dc, element);
    if (width)
        *width = scaleToDpi(element->textInsets.left, dpi) + scaleToDpi(element->textInsets.right, dpi) + text.width;
    if (height)
        *height = scaleToDpi(element->textInsets.top, dpi) + scaleToDpi(element->textInsets.bottom, dpi) + text.height;
}

RECT elementTextBox(HDC dc, const ScreenElement *element, int dpi) {
    const RECT area = textArea(element, dpi);
    const TextSize text = textSize(dc, element);
    LONG left = area.left;
    if (element->formatFlags & DT_CENTER)
        left = (area.left + area.right - text.width) / 2;
    else if (element->formatFlags & DT_RIGHT)
        left = area.right - text.width;
    const LONG top = element->formatFlags & DT_VCENTER ? (area.top + area.bottom - text.height) / 2 : area.top;
    const RECT box = {std::max(left, area.left), std::max(top, area.top), std::min(left + text.width, area.right),
                      std::min(top + text.height, area.bottom)};
    return box.right > box.left && box.bottom > box.top ? box : RECT{};
}

// Each frame ends at a scaled edge, so the frames together are as wide as the scaled outline.
void drawTripleOutline(RECT rect, HDC dc, int dpi, COLORREF color1, COLORREF color2, COLORREF color3) {
    const int first = scaleToDpi(FIRST_FRAME_EDGE, dpi);
    const int second = scaleToDpi(SECOND_FRAME_EDGE, dpi);
    RECT r = rect;
    nextFrame(dc, r, color1, first);
    nextFrame(dc, r, color2, second - first);
    if (color3 == NO_COLOR)
        return;
    fillFrame(dc, r, color3, scaleToDpi(THIRD_FRAME_EDGE, dpi) - second);
}

// Line i ends at the scaled edge i + 1, so the lines together are as wide as count scaled.
void drawLinedOutline(RECT rect, HDC dc, int dpi, const COLORREF *colors, int count) {
    RECT r = rect;
    int edge = 0;
    for (int i = 0; i < count; i++) {
        const int next = scaleToDpi(i + 1, dpi);
        nextFrame(dc, r, colors[i], next - edge);
        edge = next;
    }
}

void drawDoubleOutline(RECT rect, HDC dc, int dpi, COLORREF color) {
    const int first = scaleToDpi(FIRST_FRAME_EDGE, dpi);
    RECT r = rect;
    nextFrame(dc, r, color, first);
    fillFrame(dc, r, color, scaleToDpi(SECOND_FRAME_EDGE, dpi) - first);
}

// The frames lie where a double outline's do; the dashes of both line up.
void drawDashedOutline(RECT rect, HDC dc, int dpi, COLORREF color1, COLORREF color2) {
    const int first = scaleToDpi(FIRST_FRAME_EDGE, dpi);
    const int second = scaleToDpi(SECOND_FRAME_EDGE, dpi);
    RECT inner = rect;
    InflateRect(&inner, -first, -first);
    fillDashedFrame(dc, rect, rect, first, dpi, color1);
    fillDashedFrame(dc, rect, inner, second - first, dpi, color2);
}

HFONT createUiFont(const WCHAR *faceName, int height, int weight) {
    LOGFONTW stock = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), &stock);
    LOGFONTW working = stock;
    if (faceName)
        copyFaceName(working.lfFaceName, faceName);
    working.lfHeight = height;
    working.lfWidth = 0;
    working.lfWeight = weight;
    working.lfItalic = 0;
    working.lfUnderline = 0;

    HFONT font = CreateFontIndirectW(&working);
    if (font)
        return font;
    if (faceName) {
        copyFaceName(working.lfFaceName, stock.lfFaceName);
        font = CreateFontIndirectW(&working);
        if (font)
            return font;
    }
    return CreateFontIndirectW(&stock);
}
