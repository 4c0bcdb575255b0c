// Inside gdi/ and gdiplus/ only: the records behind GDI handles, the one state
// record (stock objects, live handles, Pango context, text cache) and the
// helpers the GDI files share. The rest of the layer goes through surfaces.h.
#pragma once

// Before GLib, whose TRUE and FALSE give way to ours.
#include "platform/win32.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class GdiKind { Bitmap, Brush, Pen, Font, Dc };

// The stretch mode a new DC has; the program names only COLORONCOLOR and HALFTONE.
enum { LAYER_BLACKONWHITE = 1 };

// Common head of every GDI record. A record lives while something refers to
// it: its handle until DeleteObject or DeleteDC, and every DC it is selected
// into. So deleting an object that is still selected frees it only when it is
// selected out, and drawing never meets freed memory.
struct GdiObject {
    GdiKind kind;
    int references = 1;
    bool stock = false;
    bool deleted = false;
};

struct GdiDc;

struct GdiBitmap : GdiObject {
    cairo_surface_t *surface = nullptr;
    int width = 0;  // logical pixels
    int height = 0;
    GdiDc *selectedInto = nullptr;  // stock bitmaps are never marked
};

struct GdiBrush : GdiObject {
    COLORREF color = 0;
    // Pattern brushes: the bitmap's pixels, repeating. They share the bitmap's
    // surface until the bitmap is selected into a DC, where it could be drawn on.
    cairo_pattern_t *pattern = nullptr;
};

struct GdiPen : GdiObject {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct GdiFont : GdiObject {
    LOGFONTW logFont{};
    PangoFontDescription *description = nullptr;
    unsigned id = 0;  // never reused, so cached layouts of a deleted font cannot match a new one
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it; ascent + descent is the cell height
};

struct GdiDc : GdiObject {
    bool memory = false;                // memory DC (draws into its bitmap) or surface DC
    cairo_surface_t *surface = nullptr; // surface DCs: the target, referenced
    cairo_t *cairo = nullptr;           // made on first drawing, dropped when the target changes
    GdiBitmap *bitmap = nullptr;        // memory DCs only
    GdiBrush *brush = nullptr;
    GdiPen *pen = nullptr;
    GdiFont *font = nullptr;
    COLORREF backgroundColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int backgroundMode = OPAQUE;
    int stretchMode = LAYER_BLACKONWHITE;
    POINT brushOrigin = {};
};

// One laid-out line of text: Pango layout plus the extents drawing needs.
struct TextLine {
    PangoLayout *layout = nullptr;
    PangoLayoutLine *line = nullptr;  // owned by the layout
    int width = 0;      // advance width in pixels
    PangoRectangle ink{};  // relative to the baseline origin
};

// Cache key: the font, the flags that change the layout, the ellipsis width
// (-1 for none) and the text. The text view points into the cache entry.
struct TextKey {
    unsigned fontId;
    unsigned flags;
    int ellipsisWidth;
    std::wstring_view text;
    bool operator==(const TextKey &other) const = default;
};
struct TextKeyHash {
    size_t operator()(const TextKey &key) const;
};
struct TextEntry {
    unsigned fontId;
    unsigned flags;
    int ellipsisWidth;
    std::wstring text;
    std::vector<TextLine> lines;
};

struct GdiState {
    std::unordered_set<const GdiObject *> live;
    GdiBitmap *stockBitmap = nullptr;
    GdiBrush *stockBrush = nullptr;   // white, in every new DC
    GdiBrush *windowBrush = nullptr;  // the COLOR_WINDOW system colour
    GdiPen *stockPen = nullptr;
    GdiFont *stockFont = nullptr;
    PangoFontMap *fontMap = nullptr;
    PangoContext *pango = nullptr;
    unsigned nextFontId = 1;
    int gdiplusStarts = 0;
    int dpi = 96;  // see systemDpi (surfaces.h)
    std::list<TextEntry> textCache;  // most recently used first
    std::unordered_map<TextKey, std::list<TextEntry>::iterator, TextKeyHash> textIndex;
};

GdiState &gdiState();

// Handles. Lookups accept only live, not deleted records of the kind asked.
void registerObject(GdiObject *object);
GdiObject *lookupObject(const void *handle);
GdiDc *lookupDc(HDC dc);
GdiBitmap *lookupBitmap(HBITMAP bitmap);
GdiBrush *lookupBrush(HBRUSH brush);
GdiFont *lookupFont(HFONT font);
void retainObject(GdiObject *object);
void releaseObject(GdiObject *object);

// Device contexts and surfaces.
cairo_surface_t *dcSurface(const GdiDc *dc);
// The DC's Cairo context with an empty path, the given operator and
// anti-aliasing, no clip and the identity matrix; null when there is nothing
// to draw into.
cairo_t *beginDrawing(GdiDc *dc, cairo_operator_t op, cairo_antialias_t antialias);
void setSourceColor(cairo_t *cairo, COLORREF color);
void fillSolidRect(GdiDc *dc, const RECT &rect, COLORREF color);
// Logical size of a surface: device pixels divided by the device scale.
void logicalSurfaceSize(cairo_surface_t *surface, int *width, int *height);
GdiBitmap *createStockBitmap();
void freeBitmap(GdiBitmap *bitmap);
// A private copy of an image surface with the same format, size and device
// scale; an error surface (check its status) when memory runs out.
cairo_surface_t *copyImageSurface(cairo_surface_t *source);
void freeBrush(GdiBrush *brush);
void freeDc(GdiDc *dc);

// Fonts and text.
GdiFont *createFont(const LOGFONTW &logFont, bool stock);
void freeFont(GdiFont *font);
void initFonts(GdiState &state);
// The laid-out lines of a text, from the cache; valid until the next call.
const std::vector<TextLine> &layoutText(GdiFont *font, std::wstring_view text, unsigned flags, int ellipsisWidth);
// Drops a font's laid-out lines from the cache (the font is being deleted).
void forgetFontText(unsigned fontId);
// ExtTextOutW's text: the cell's top left at (x, y); with mayFillBox the
// OPAQUE background mode fills the cell.
void drawTextAt(GdiDc *dc, int x, int y, std::wstring_view text, bool mayFillBox);
