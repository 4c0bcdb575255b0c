// GDI handles: the one state record, the table of live handles and the life
// of the records behind them.
//   [X] GetStockObject DEFAULT_GUI_FONT
//   [X] DeleteObject on bitmaps, brushes, pens and fonts; an object still
//       selected into a DC goes when it is selected out (stock objects stay)
//   [X] GetObjectW on fonts (LOGFONTW)
//   [ ] GetStockObject other indices (NULL), GetObjectW on other kinds (0)
#include <cstring>

#include "platform/linux/gdi/gdistate.h"

namespace {

GdiBrush *createStockBrush(COLORREF color) {
    auto *brush = new GdiBrush;
    brush->kind = GdiKind::Brush;
    brush->stock = true;
    brush->color = color;
    return brush;
}

GdiPen *createStockPen() {
    auto *pen = new GdiPen;
    pen->kind = GdiKind::Pen;
    pen->stock = true;
    return pen;
}

// The stock description of DEFAULT_GUI_FONT as Windows documents it.
LOGFONTW stockFontDescription() {
    LOGFONTW logFont{};
    logFont.lfHeight = -11;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = 1;  // DEFAULT_CHARSET
    wcscpy(logFont.lfFaceName, L"MS Shell Dlg");
    return logFont;
}

}  // namespace

GdiState &gdiState() {
    // Set before the stock objects are made, since making them registers them.
    static GdiState *state = nullptr;
    if (!state) {
        state = new GdiState;
        initFonts(*state);
        state->stockBitmap = createStockBitmap();
        state->stockBrush = createStockBrush(0xFFFFFF);
        state->windowBrush = createStockBrush(0xFFFFFF);
        state->stockPen = createStockPen();
        state->stockFont = createFont(stockFontDescription(), true);
        registerObject(state->stockBitmap);
        registerObject(state->stockBrush);
        registerObject(state->stockPen);
        registerObject(state->stockFont);
    }
    return *state;
}

void registerObject(GdiObject *object) { gdiState().live.insert(object); }

size_t liveGdiObjectCount() { return gdiState().live.size(); }

GdiObject *lookupObject(const void *handle) {
    if (!handle)
        return nullptr;
    auto &live = gdiState().live;
    auto found = live.find(static_cast<const GdiObject *>(handle));
    if (found == live.end())
        return nullptr;
    auto *object = const_cast<GdiObject *>(*found);
    return object->deleted ? nullptr : object;
}

template <typename Record>
static Record *lookupKind(const void *handle, GdiKind kind) {
    GdiObject *object = lookupObject(handle);
    return object && object->kind == kind ? static_cast<Record *>(object) : nullptr;
}

GdiDc *lookupDc(HDC dc) { return lookupKind<GdiDc>(dc, GdiKind::Dc); }
GdiBitmap *lookupBitmap(HBITMAP bitmap) { return lookupKind<GdiBitmap>(bitmap, GdiKind::Bitmap); }
GdiBrush *lookupBrush(HBRUSH brush) { return lookupKind<GdiBrush>(brush, GdiKind::Brush); }
GdiFont *lookupFont(HFONT font) { return lookupKind<GdiFont>(font, GdiKind::Font); }

void retainObject(GdiObject *object) {
    if (object && !object->stock)
        ++object->references;
}

void releaseObject(GdiObject *object) {
    if (!object || object->stock || --object->references > 0)
        return;
    gdiState().live.erase(object);
    switch (object->kind) {
    case GdiKind::Bitmap:
        freeBitmap(static_cast<GdiBitmap *>(object));
        break;
    case GdiKind::Brush:
        freeBrush(static_cast<GdiBrush *>(object));
        break;
    case GdiKind::Pen:
        delete static_cast<GdiPen *>(object);
        break;
    case GdiKind::Font:
        freeFont(static_cast<GdiFont *>(object));
        break;
    case GdiKind::Dc:
        freeDc(static_cast<GdiDc *>(object));
        break;
    }
}

HGDIOBJ GetStockObject(int index) {
    if (index == DEFAULT_GUI_FONT)
        return gdiState().stockFont;
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject *object = lookupObject(handle);
    if (!object || object->kind == GdiKind::Dc)
        return FALSE;
    if (object->stock)
        return TRUE;
    object->deleted = true;
    releaseObject(object);
    return TRUE;
}

int GetObjectW(HGDIOBJ handle, int size, LPVOID buffer) {
    GdiFont *font = lookupFont(static_cast<HFONT>(handle));
    if (!font)
        return 0;
    if (!buffer)
        return static_cast<int>(sizeof(LOGFONTW));
    int copied = size < static_cast<int>(sizeof(LOGFONTW)) ? size : static_cast<int>(sizeof(LOGFONTW));
    if (copied <= 0)
        return 0;
    memcpy(buffer, &font->logFont, static_cast<size_t>(copied));
    return copied;
}
