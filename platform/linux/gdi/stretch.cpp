// Stretched copies between DCs and the device's resolution. A picture made
// for a display scale is drawn larger or smaller with StretchBlt; HALFTONE
// averages the source pixels each target pixel covers, the other modes take
// the nearest source pixel.
//   [X] StretchBlt SRCCOPY, clipped to the target, a source of any size (also
//       the target's own surface); the source's edge pixels continue outwards,
//       so a filtered edge never fades
//   [X] SetStretchBltMode: HALFTONE filters, BLACKONWHITE (a new DC's),
//       COLORONCOLOR and WHITEONBLACK take the nearest pixel; returns the previous mode
//   [X] SetBrushOrgEx: kept and returned as the previous origin
//   [X] GetDeviceCaps LOGPIXELSX and LOGPIXELSY: the system DPI (the desktop's text
//       DPI on GTK, 96 offscreen unless a test sets another)
//   [ ] mirrored copies (negative sizes) and other raster operations (FALSE);
//       pattern fills start at (0, 0) whatever the brush origin; other
//       GetDeviceCaps indices (0)
#include "platform/linux/gdi/gdistate.h"
#include "platform/linux/gdi/surfaces.h"

namespace {

enum { LAYER_MAXSTRETCHBLTMODE = HALFTONE };

bool filters(const GdiDc *dc) {
    return dc->stretchMode == HALFTONE;
}

}  // namespace

BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    if (rop != SRCCOPY || width < 0 || height < 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    GdiDc *to = lookupDc(target);
    GdiDc *from = lookupDc(source);
    if (!to || !from || !dcSurface(to) || !dcSurface(from))
        return FALSE;
    if (width == 0 || height == 0)
        return TRUE;
    cairo_surface_t *picture = dcSurface(from);
    // Drawing a surface onto itself needs a copy to read from.
    bool sameSurface = picture == dcSurface(to);
    if (sameSurface)
        picture = copyImageSurface(picture);
    cairo_t *cairo = beginDrawing(to, CAIRO_OPERATOR_SOURCE, CAIRO_ANTIALIAS_NONE);
    if (cairo) {
        cairo_save(cairo);
        cairo_rectangle(cairo, x, y, width, height);
        cairo_clip(cairo);
        cairo_translate(cairo, x, y);
        cairo_scale(cairo, static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
        cairo_set_source_surface(cairo, picture, -sourceX, -sourceY);
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cairo), filters(to) ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_paint(cairo);
        cairo_restore(cairo);
        // Let go of the source so that the DC holds no reference to it.
        cairo_set_source_rgb(cairo, 0, 0, 0);
    }
    if (sameSurface)
        cairo_surface_destroy(picture);
    return cairo ? TRUE : FALSE;
}

int SetStretchBltMode(HDC handle, int mode) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || mode < LAYER_BLACKONWHITE || mode > LAYER_MAXSTRETCHBLTMODE)
        return 0;
    int previous = dc->stretchMode;
    dc->stretchMode = mode;
    return previous;
}

BOOL SetBrushOrgEx(HDC handle, int x, int y, LPPOINT previous) {
    GdiDc *dc = lookupDc(handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->brushOrigin;
    dc->brushOrigin = {x, y};
    return TRUE;
}

int GetDeviceCaps(HDC handle, int index) {
    if (!lookupDc(handle))
        return 0;
    return index == LOGPIXELSX || index == LOGPIXELSY ? systemDpi() : 0;
}

int systemDpi() {
    return gdiState().dpi;
}

void setSystemDpi(int dpi) {
    gdiState().dpi = dpi > 0 ? dpi : 96;
}
