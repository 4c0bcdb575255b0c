// Inspection of the GDI picture for tests and tools: pixels, PNG files and the
// fonts really loaded. Not part of the Win32 surface.
#include "platform/linux/gdi/pixels.h"

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gdi/gdistate.h"

COLORREF surfacePixel(cairo_surface_t *surface, int x, int y) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return CLR_INVALID;
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    auto deviceX = static_cast<int>(x * scaleX);
    auto deviceY = static_cast<int>(y * scaleY);
    if (x < 0 || y < 0 || deviceX >= cairo_image_surface_get_width(surface) ||
        deviceY >= cairo_image_surface_get_height(surface))
        return CLR_INVALID;
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const unsigned char *row = data + static_cast<size_t>(deviceY) * static_cast<size_t>(cairo_image_surface_get_stride(surface));
    uint32_t pixel = reinterpret_cast<const uint32_t *>(row)[deviceX];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

namespace {

bool savePng(cairo_surface_t *surface, const char *path) {
    return surface && path && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

PangoFont *loadedFont(HFONT handle) {
    GdiFont *font = lookupFont(handle);
    if (!font)
        return nullptr;
    GdiState &state = gdiState();
    return pango_font_map_load_font(state.fontMap, state.pango, font->description);
}

}  // namespace

HDC createPictureDC(int width, int height, double scale) {
    if (width <= 0 || height <= 0 || !(scale >= 1))
        return nullptr;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width * scale),
                                                          static_cast<int>(height * scale));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_set_device_scale(surface, scale, scale);
    HDC dc = createSurfaceDC(surface);
    cairo_surface_destroy(surface);  // the DC holds the picture now
    return dc;
}

void deletePictureDC(HDC dc) { destroySurfaceDC(dc); }

COLORREF readPixel(HDC dc, int x, int y) { return surfacePixel(surfaceOfDC(dc), x, y); }
COLORREF readBitmapPixel(HBITMAP bitmap, int x, int y) { return surfacePixel(surfaceOfBitmap(bitmap), x, y); }
bool saveDCToPng(HDC dc, const char *path) { return savePng(surfaceOfDC(dc), path); }
bool saveBitmapToPng(HBITMAP bitmap, const char *path) { return savePng(surfaceOfBitmap(bitmap), path); }

std::string fontFamilyOf(HFONT handle) {
    PangoFont *font = loadedFont(handle);
    if (!font)
        return {};
    PangoFontDescription *description = pango_font_describe(font);
    std::string family = pango_font_description_get_family(description);
    pango_font_description_free(description);
    g_object_unref(font);
    return family;
}

bool fontCovers(HFONT handle, wchar_t character) {
    PangoFont *font = loadedFont(handle);
    if (!font)
        return false;
    bool covered = pango_font_has_char(font, static_cast<gunichar>(character));
    g_object_unref(font);
    return covered;
}
