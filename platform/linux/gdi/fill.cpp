// Brushes, pens and the rectangle fills of GDI. Every fill is an integer
// rectangle drawn without anti-aliasing, so it covers exact pixels, left and
// top edges included, right and bottom edges excluded. FillRect and FrameRect
// are user32's; they stay here, with the brushes they draw.
//   [X] CreateSolidBrush, CreatePatternBrush (the bitmap's pixels at that moment;
//       shared with the bitmap until it is selected into a DC, copied then)
//   [X] CreatePen (kept and selectable; no call of the program draws with it)
//   [X] FillRect with solid and pattern brushes; the pattern tiles from the
//       DC origin; (HBRUSH)(COLOR_WINDOW + 1)
//   [X] FrameRect: one-pixel frame along the inside of the rectangle
//   [ ] DrawFocusRect (the program draws its own focus ring with FrameRect)
//   [X] ExtTextOutW ETO_OPAQUE (fills with the background colour), text at
//       (x, y) as the top left of its cell
//   [ ] hatched brushes, other system colour brushes, ExtTextOutW spacing
//       array and clipping options
#include "platform/linux/gdi/gdistate.h"

namespace {

GdiBrush *newBrush() {
    auto *brush = new GdiBrush;
    brush->kind = GdiKind::Brush;
    registerObject(brush);
    return brush;
}

// A brush handle may also be a system colour index plus one, as on Windows.
GdiBrush *brushOf(HBRUSH handle) {
    if (reinterpret_cast<uintptr_t>(handle) == COLOR_WINDOW + 1)
        return gdiState().windowBrush;
    return lookupBrush(handle);
}

void addRect(cairo_t *cairo, LONG left, LONG top, LONG right, LONG bottom) {
    if (right > left && bottom > top)
        cairo_rectangle(cairo, left, top, static_cast<double>(right) - left, static_cast<double>(bottom) - top);
}

cairo_t *beginBrush(GdiDc *dc, const GdiBrush *brush) {
    cairo_t *cairo = beginDrawing(dc, CAIRO_OPERATOR_SOURCE, CAIRO_ANTIALIAS_NONE);
    if (!cairo)
        return nullptr;
    if (brush->pattern)
        cairo_set_source(cairo, brush->pattern);
    else
        setSourceColor(cairo, brush->color);
    return cairo;
}

}  // namespace

void freeBrush(GdiBrush *brush) {
    if (brush->pattern)
        cairo_pattern_destroy(brush->pattern);
    delete brush;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiBrush *brush = newBrush();
    brush->color = color & 0xFFFFFF;
    return reinterpret_cast<HBRUSH>(brush);
}

// The brush keeps the bitmap's pixels as they are now: it shares them while
// the bitmap cannot be drawn on, and copies them when it is selected into a DC.
HBRUSH CreatePatternBrush(HBITMAP handle) {
    GdiBitmap *bitmap = lookupBitmap(handle);
    if (!bitmap)
        return nullptr;
    cairo_surface_t *source = bitmap->surface;
    cairo_surface_flush(source);
    bool drawable = bitmap->stock || bitmap->selectedInto;
    cairo_surface_t *pixels = drawable ? copyImageSurface(source) : cairo_surface_reference(source);
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return nullptr;
    }
    GdiBrush *brush = newBrush();
    brush->pattern = cairo_pattern_create_for_surface(pixels);
    cairo_surface_destroy(pixels);
    cairo_pattern_set_extend(brush->pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(brush->pattern, CAIRO_FILTER_NEAREST);
    return reinterpret_cast<HBRUSH>(brush);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    const int insideFrame = 6;  // PS_INSIDEFRAME, the last documented style
    if (style < PS_SOLID || style > insideFrame)
        return nullptr;
    auto *pen = new GdiPen;
    pen->kind = GdiKind::Pen;
    pen->style = style;
    pen->width = width;
    pen->color = color & 0xFFFFFF;
    registerObject(pen);
    return reinterpret_cast<HPEN>(pen);
}

int FillRect(HDC handle, const RECT *rect, HBRUSH brushHandle) {
    GdiDc *dc = lookupDc(handle);
    GdiBrush *brush = brushOf(brushHandle);
    if (!dc || !rect || !brush)
        return 0;
    cairo_t *cairo = beginBrush(dc, brush);
    if (cairo) {
        addRect(cairo, rect->left, rect->top, rect->right, rect->bottom);
        cairo_fill(cairo);
    }
    return 1;
}

int FrameRect(HDC handle, const RECT *rect, HBRUSH brushHandle) {
    GdiDc *dc = lookupDc(handle);
    GdiBrush *brush = brushOf(brushHandle);
    if (!dc || !rect || !brush)
        return 0;
    const RECT &r = *rect;
    if (r.right <= r.left || r.bottom <= r.top)
        return 1;
    cairo_t *cairo = beginBrush(dc, brush);
    if (cairo) {
        addRect(cairo, r.left, r.top, r.right, r.top + 1);
        addRect(cairo, r.left, r.bottom - 1, r.right, r.bottom);
        addRect(cairo, r.left, r.top + 1, r.left + 1, r.bottom - 1);
        addRect(cairo, r.right - 1, r.top + 1, r.right, r.bottom - 1);
        cairo_fill(cairo);
    }
    return 1;
}

BOOL ExtTextOutW(HDC handle, int x, int y, UINT options, const RECT *rect, LPCWSTR text, UINT count,
                 const INT *spacing) {
    (void)spacing;
    GdiDc *dc = lookupDc(handle);
    if (!dc)
        return FALSE;
    if ((options & ETO_OPAQUE) && rect)
        fillSolidRect(dc, *rect, dc->backgroundColor);
    if (text && count > 0)
        drawTextAt(dc, x, y, std::wstring_view(text, count), !(options & ETO_OPAQUE));
    return TRUE;
}
