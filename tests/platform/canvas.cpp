#include "canvas.h"

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gdi/pixels.h"

Canvas::Canvas(int width, int height, COLORREF paper, HDC reference) : width(width), height(height) {
    dc = CreateCompatibleDC(reference);
    bitmap = CreateCompatibleBitmap(reference, width, height);
    previousBitmap = SelectObject(dc, bitmap);
    paint(paper);
}

Canvas::~Canvas() {
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

void Canvas::paint(COLORREF color) {
    cairo_surface_t *surface = surfaceOfBitmap(bitmap);
    cairo_t *cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
}

void Canvas::setPixel(int x, int y, COLORREF color) {
    cairo_surface_t *surface = surfaceOfBitmap(bitmap);
    cairo_t *cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_rectangle(cairo, x, y, 1, 1);
    cairo_fill(cairo);
    cairo_destroy(cairo);
}

COLORREF Canvas::at(int x, int y) const { return readPixel(dc, x, y); }

RECT Canvas::inkBox(COLORREF paper) const {
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) != paper) {
                box.left = x < box.left ? x : box.left;
                box.top = y < box.top ? y : box.top;
                box.right = x + 1 > box.right ? x + 1 : box.right;
                box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
            }
    return box.right == 0 ? RECT{0, 0, 0, 0} : box;
}

bool Canvas::hasInkOutside(const RECT &box, COLORREF paper) const {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!PtInRect(&box, POINT{x, y}) && at(x, y) != paper)
                return true;
    return false;
}

cairo_surface_t *scaledSurface(int logicalWidth, int logicalHeight, double scale, cairo_format_t format) {
    cairo_surface_t *surface = cairo_image_surface_create(format, static_cast<int>(logicalWidth * scale),
                                                          static_cast<int>(logicalHeight * scale));
    cairo_surface_set_device_scale(surface, scale, scale);
    return surface;
}

COLORREF devicePixel(cairo_surface_t *surface, int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char *row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t pixel = reinterpret_cast<const uint32_t *>(row)[x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}
