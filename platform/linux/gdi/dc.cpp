// Device contexts and bitmaps on Cairo image surfaces. A memory DC draws into
// the bitmap selected into it; a surface DC (windows, the screen) draws into a
// surface the window layer owns. Each DC keeps one Cairo context, made again
// only when its target changes.
//   [X] CreateCompatibleDC (NULL or a DC): a memory DC holding the 1x1 stock bitmap
//   [X] DeleteDC on memory DCs
//   [X] CreateCompatibleBitmap: RGB24, with the reference DC's device scale
//       when it is above 1, so HiDPI stays sharp and coordinates stay logical
//   [X] SelectObject: bitmaps (memory DCs, one DC at a time; a bitmap whose
//       pixels a pattern brush shares takes its own copy first), brushes, pens,
//       fonts; returns the previous object of that kind, NULL on failure
//   [X] DeleteObject on a large bitmap: its memory goes back to the system the
//       next time the program waits for messages (malloc_trim), not at once, so
//       a back buffer that is freed and made again reuses it
//   [X] SetBkColor, SetBkMode (TRANSPARENT, OPAQUE), SetTextColor
//   [ ] monochrome and palette bitmaps, regions, mapping modes, DeleteDC on
//       window DCs (ReleaseDC's business)
#include <malloc.h>

#include <cmath>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gdi/gdistate.h"

namespace {

// Once glibc has freed one large block it serves blocks of that size from the
// heap, where freed pages stay with the process until they are trimmed.
const size_t LARGE_PICTURE_BYTES = 256 * 1024;
bool largePictureFreed = false;

GdiBitmap *newBitmap(cairo_surface_t *surface) {
    auto *bitmap = new GdiBitmap;
    bitmap->kind = GdiKind::Bitmap;
    bitmap->surface = surface;
    logicalSurfaceSize(surface, &bitmap->width, &bitmap->height);
    return bitmap;
}

GdiDc *newDc(bool memory) {
    GdiState &state = gdiState();
    auto *dc = new GdiDc;
    dc->kind = GdiKind::Dc;
    dc->memory = memory;
    dc->bitmap = memory ? state.stockBitmap : nullptr;
    dc->brush = state.stockBrush;
    dc->pen = state.stockPen;
    dc->font = state.stockFont;
    registerObject(dc);
    return dc;
}

void dropCairo(GdiDc *dc) {
    if (dc->cairo) {
        cairo_destroy(dc->cairo);
        dc->cairo = nullptr;
    }
}

double deviceScaleOf(const GdiDc *dc) {
    cairo_surface_t *surface = dc ? dcSurface(dc) : nullptr;
    if (!surface)
        return 1;
    double scale = surfaceDeviceScale(surface);
    return scale > 1 ? scale : 1;
}

// A pattern brush may share the bitmap's pixels (CreatePatternBrush); a DC
// could draw on them, so the bitmap takes its own copy first. False when that fails.
bool ownPixels(GdiBitmap *bitmap) {
    if (bitmap->stock || cairo_surface_get_reference_count(bitmap->surface) <= 1)
        return true;
    cairo_surface_t *own = copyImageSurface(bitmap->surface);
    if (cairo_surface_status(own) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(own);
        return false;
    }
    cairo_surface_destroy(bitmap->surface);
    bitmap->surface = own;
    return true;
}

HGDIOBJ selectBitmap(GdiDc *dc, GdiBitmap *bitmap) {
    if (!dc->memory)
        return nullptr;
    if (bitmap == dc->bitmap)
        return bitmap;
    if (!bitmap->stock && bitmap->selectedInto)
        return nullptr;
    if (!ownPixels(bitmap))
        return nullptr;
    GdiBitmap *previous = dc->bitmap;
    retainObject(bitmap);
    if (!bitmap->stock)
        bitmap->selectedInto = dc;
    dc->bitmap = bitmap;
    dropCairo(dc);
    if (!previous->stock)
        previous->selectedInto = nullptr;
    releaseObject(previous);
    return previous;
}

template <typename Record>
HGDIOBJ swapSelection(Record *&slot, Record *object) {
    Record *previous = slot;
    if (object != previous) {
        retainObject(object);
        slot = object;
        releaseObject(previous);
    }
    return previous;
}

}  // namespace

GdiBitmap *createStockBitmap() {
    GdiBitmap *bitmap = newBitmap(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    bitmap->stock = true;
    return bitmap;
}

cairo_surface_t *copyImageSurface(cairo_surface_t *source) {
    cairo_surface_flush(source);
    cairo_surface_t *copy =
        cairo_image_surface_create(cairo_image_surface_get_format(source), cairo_image_surface_get_width(source),
                                   cairo_image_surface_get_height(source));
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS)
        return copy;
    cairo_t *cairo = cairo_create(copy);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo, source, 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(source, &scaleX, &scaleY);
    cairo_surface_set_device_scale(copy, scaleX, scaleY);
    return copy;
}

void freeBitmap(GdiBitmap *bitmap) {
    cairo_surface_t *surface = bitmap->surface;
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
        static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                static_cast<size_t>(cairo_image_surface_get_height(surface)) >=
            LARGE_PICTURE_BYTES)
        largePictureFreed = true;
    cairo_surface_destroy(surface);
    delete bitmap;
}

void returnFreedPictureMemory() {
    if (!largePictureFreed)
        return;
    largePictureFreed = false;
    malloc_trim(0);
}

void freeDc(GdiDc *dc) {
    if (dc->bitmap && dc->bitmap->selectedInto == dc)
        dc->bitmap->selectedInto = nullptr;
    releaseObject(dc->bitmap);
    releaseObject(dc->brush);
    releaseObject(dc->pen);
    releaseObject(dc->font);
    dropCairo(dc);
    if (dc->surface)
        cairo_surface_destroy(dc->surface);
    delete dc;
}

cairo_surface_t *dcSurface(const GdiDc *dc) { return dc->memory ? dc->bitmap->surface : dc->surface; }

namespace {

struct LogicalSize {
    int width;
    int height;
};

const cairo_user_data_key_t logicalSizeKey = {};

void freeLogicalSize(void *data) { delete static_cast<LogicalSize *>(data); }

}  // namespace

double surfaceDeviceScale(cairo_surface_t *surface) {
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    return scaleX;
}

void describeSurfaceSize(cairo_surface_t *surface, int logicalWidth, int logicalHeight) {
    auto *size = new LogicalSize{logicalWidth, logicalHeight};
    if (cairo_surface_set_user_data(surface, &logicalSizeKey, size, freeLogicalSize) != CAIRO_STATUS_SUCCESS)
        delete size;
}

void logicalSurfaceSize(cairo_surface_t *surface, int *width, int *height) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        auto *size = static_cast<LogicalSize *>(cairo_surface_get_user_data(surface, &logicalSizeKey));
        *width = size ? size->width : 0;
        *height = size ? size->height : 0;
        return;
    }
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    *width = static_cast<int>(cairo_image_surface_get_width(surface) / scaleX);
    *height = static_cast<int>(cairo_image_surface_get_height(surface) / scaleY);
}

cairo_t *beginDrawing(GdiDc *dc, cairo_operator_t op, cairo_antialias_t antialias) {
    cairo_surface_t *surface = dcSurface(dc);
    if (!surface)
        return nullptr;
    // A context that went into an error state stays there; start afresh.
    if (dc->cairo && cairo_status(dc->cairo) != CAIRO_STATUS_SUCCESS)
        dropCairo(dc);
    if (!dc->cairo) {
        dc->cairo = cairo_create(surface);
        if (cairo_status(dc->cairo) != CAIRO_STATUS_SUCCESS) {
            dropCairo(dc);
            return nullptr;
        }
    }
    cairo_new_path(dc->cairo);
    cairo_set_operator(dc->cairo, op);
    cairo_set_antialias(dc->cairo, antialias);
    return dc->cairo;
}

void setSourceColor(cairo_t *cairo, COLORREF color) {
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void fillSolidRect(GdiDc *dc, const RECT &rect, COLORREF color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    cairo_t *cairo = beginDrawing(dc, CAIRO_OPERATOR_SOURCE, CAIRO_ANTIALIAS_NONE);
    if (!cairo)
        return;
    setSourceColor(cairo, color);
    cairo_rectangle(cairo, rect.left, rect.top, static_cast<double>(rect.right) - rect.left,
                    static_cast<double>(rect.bottom) - rect.top);
    cairo_fill(cairo);
}

HDC CreateCompatibleDC(HDC reference) {
    if (reference && !lookupDc(reference))
        return nullptr;
    return reinterpret_cast<HDC>(newDc(true));
}

BOOL DeleteDC(HDC handle) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || !dc->memory)
        return FALSE;
    dc->deleted = true;
    releaseObject(dc);
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height) {
    GdiDc *dc = reference ? lookupDc(reference) : nullptr;
    if ((reference && !dc) || width < 0 || height < 0)
        return nullptr;
    // As on Windows, an empty size still gives a bitmap, of one pixel.
    if (width == 0 || height == 0)
        width = height = 1;
    double scale = deviceScaleOf(dc);
    cairo_surface_t *surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_set_device_scale(surface, scale, scale);
    GdiBitmap *bitmap = newBitmap(surface);
    bitmap->width = width;
    bitmap->height = height;
    registerObject(bitmap);
    return reinterpret_cast<HBITMAP>(bitmap);
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    GdiDc *dc = lookupDc(handle);
    GdiObject *selected = lookupObject(object);
    if (!dc || !selected)
        return nullptr;
    switch (selected->kind) {
    case GdiKind::Bitmap:
        return selectBitmap(dc, static_cast<GdiBitmap *>(selected));
    case GdiKind::Brush:
        return swapSelection(dc->brush, static_cast<GdiBrush *>(selected));
    case GdiKind::Pen:
        return swapSelection(dc->pen, static_cast<GdiPen *>(selected));
    case GdiKind::Font:
        return swapSelection(dc->font, static_cast<GdiFont *>(selected));
    case GdiKind::Dc:
        break;
    }
    return nullptr;
}

COLORREF SetBkColor(HDC handle, COLORREF color) {
    GdiDc *dc = lookupDc(handle);
    if (!dc)
        return CLR_INVALID;
    COLORREF previous = dc->backgroundColor;
    dc->backgroundColor = color & 0xFFFFFF;
    return previous;
}

int SetBkMode(HDC handle, int mode) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    int previous = dc->backgroundMode;
    dc->backgroundMode = mode;
    return previous;
}

COLORREF SetTextColor(HDC handle, COLORREF color) {
    GdiDc *dc = lookupDc(handle);
    if (!dc)
        return CLR_INVALID;
    COLORREF previous = dc->textColor;
    dc->textColor = color & 0xFFFFFF;
    return previous;
}

HDC createSurfaceDC(cairo_surface_t *surface) {
    GdiDc *dc = newDc(false);
    dc->surface = surface ? cairo_surface_reference(surface) : nullptr;
    return reinterpret_cast<HDC>(dc);
}

void retargetSurfaceDC(HDC handle, cairo_surface_t *surface) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || dc->memory || dc->surface == surface)
        return;
    dropCairo(dc);
    if (dc->surface)
        cairo_surface_destroy(dc->surface);
    dc->surface = surface ? cairo_surface_reference(surface) : nullptr;
}

void destroySurfaceDC(HDC handle) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || dc->memory)
        return;
    dc->deleted = true;
    releaseObject(dc);
}

HBITMAP createBitmapFromSurface(cairo_surface_t *surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return nullptr;
    GdiBitmap *bitmap = newBitmap(cairo_surface_reference(surface));
    registerObject(bitmap);
    return reinterpret_cast<HBITMAP>(bitmap);
}

cairo_surface_t *surfaceOfDC(HDC handle) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || (dc->memory && dc->bitmap->stock))
        return nullptr;
    return dcSurface(dc);
}

cairo_surface_t *surfaceOfBitmap(HBITMAP handle) {
    GdiBitmap *bitmap = lookupBitmap(handle);
    return bitmap ? bitmap->surface : nullptr;
}
