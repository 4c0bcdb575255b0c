// Painting and measuring of screen elements, the selection outlines and the UI fonts.
#include "screen/paint.h"

#include "screen/compose.h"
#include "screen/element.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

const int TEXT_WIDTH_THRESHOLD = 15;
const int PLUS_ARM_LENGTH = 12;
const int PLUS_ARM_THICKNESS = 2;
const int SHADOW_RING_COUNT = 4;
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

void frameWithColor(HDC dc, const RECT &rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The pixels of rect that lie less than three pixels from its edges, as four bands.
void fillThickFrame(HDC dc, const RECT &rect, COLORREF color) {
    const int thickness = 3;
    if (rect.right <= rect.left || rect.bottom <= rect.top)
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

void drawShadowRings(GpGraphics *graphics, int x, int y, int w, int h) {
    for (int k = 0; k < SHADOW_RING_COUNT; k++) {
        ARGB alpha = static_cast<ARGB>(40 - 10 * k);
        GpPen *pen = nullptr;
        GdipCreatePen1(alpha << 24, 1.0f, UnitWorld, &pen);
        GdipDrawEllipseI(graphics, pen, x - k, y - k, w + 2 * k, h + 2 * k);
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
void fillPlusSign(GpGraphics *graphics, int x, int y, int w, int h) {
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(0xFFFFFFFF, &brush);
    GdipFillRectangleI(graphics, brush, x + (w - PLUS_ARM_LENGTH) / 2, y + (h - PLUS_ARM_THICKNESS) / 2,
                       PLUS_ARM_LENGTH, PLUS_ARM_THICKNESS);
    GdipFillRectangleI(graphics, brush, x + (w - PLUS_ARM_THICKNESS) / 2, y + (h - PLUS_ARM_LENGTH) / 2,
                       PLUS_ARM_THICKNESS, PLUS_ARM_LENGTH);
    GdipDeleteBrush(brush);
}

void copyFaceName(WCHAR *target, const WCHAR *source) {
    int i = 0;
    for (; i < LF_FACESIZE - 1 && source[i]; i++)
        target[i] = source[i];
    target[i] = 0;
}

}  // namespace

void paintElement(const ScreenElement *element, HDC dc) {
    if (!element->visible)
        return;
    if (element->backgroundColor != NO_COLOR) {
        if (element->kind == ActionButton) {
            paintActionButton(element, dc);
        } else {
            SetBkColor(dc, element->backgroundColor);
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &element->rect, nullptr, 0, nullptr);
        }
    }
    if (element->width <= TEXT_WIDTH_THRESHOLD || !element->text)
        return;

    HGDIOBJ previousFont = SelectObject(dc, fontOf(element));
    RECT textRect = {
        element->rect.left + element->textInsets.left,
        element->rect.top + element->textInsets.top,
        element->rect.right - element->textInsets.right,
        element->rect.bottom - element->textInsets.bottom,
    };
    if (element->pressed)
        OffsetRect(&textRect, 1, 1);
    SetTextColor(dc, element->textColor);
    DrawTextW(dc, element->text, -1, &textRect, element->formatFlags);
    SelectObject(dc, previousFont);
}

void paintActionButton(const ScreenElement *element, HDC dc) {
    const int x = element->x;
    const int y = element->y;
    const int w = element->width;
    const int h = element->height;

    GpGraphics *graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
    drawShadowRings(graphics, x, y, w, h);
    fillDisc(graphics, element->backgroundColor, x, y, w, h);
    GdipSetSmoothingMode(graphics, SmoothingModeDefault);
    fillPlusSign(graphics, x, y, w, h);
    GdipDeleteGraphics(graphics);
}

void measureElementText(HDC dc, const ScreenElement *element, int *width, int *height) {
    int textWidth = 0;
    int textHeight = 0;
    if (element->text) {
        HGDIOBJ previousFont = SelectObject(dc, fontOf(element));
        RECT r = {0, 0, 1000, 500};
        DrawTextW(dc, element->text, -1, &r, DT_CALCRECT);
        SelectObject(dc, previousFont);
        textWidth = r.right - r.left;
        textHeight = r.bottom - r.top;
    }
    if (width)
        *width = element->textInsets.left + element->textInsets.right + textWidth;
    if (height)
        *height = element->textInsets.top + element->textInsets.bottom + textHeight;
}

void drawTripleOutline(RECT rect, HDC dc, COLORREF color1, COLORREF color2, COLORREF color3) {
    RECT r = rect;
    frameWithColor(dc, r, color1);
    InflateRect(&r, -1, -1);
    frameWithColor(dc, r, color2);
    InflateRect(&r, -1, -1);
    if (color3 == NO_COLOR)
        return;
    fillThickFrame(dc, r, color3);
}

void drawDoubleOutline(RECT rect, HDC dc, COLORREF color) {
    RECT r = rect;
    frameWithColor(dc, r, color);
    InflateRect(&r, -1, -1);
    frameWithColor(dc, r, color);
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
