// BitBlt between the surfaces of two DCs. Surfaces of the same pixel format
// and whole-number device scale are copied row by row, which is exact and
// fast; anything else goes through Cairo with nearest-neighbour sampling, so
// a logical pixel still maps to whole device pixels.
//   [X] BitBlt SRCCOPY, clipped to both surfaces, overlapping copies on one surface
//   [X] source and target of different device scales or formats (RGB24, ARGB32)
//   [ ] BitBlt other raster operations (FALSE)
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gdi/gdistate.h"

namespace {

struct Span {
    long long x, y, width, height, sourceX, sourceY;
};

// One axis of the copy: moves both origins forward past negative positions
// and cuts the length at both surfaces' far edges, so every copied pixel keeps
// its place.
void clipAxis(long long &target, long long &source, long long &length, long long targetLimit, long long sourceLimit) {
    long long shift = std::max({0LL, -target, -source});
    target += shift;
    source += shift;
    length = std::min({length - shift, targetLimit - target, sourceLimit - source});
}

bool copiesRowByRow(cairo_surface_t *source, cairo_surface_t *target) {
    if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    cairo_format_t format = cairo_image_surface_get_format(source);
    if (format != cairo_image_surface_get_format(target) ||
        (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32))
        return false;
    double scale = surfaceDeviceScale(source);
    return scale == surfaceDeviceScale(target) && scale == std::floor(scale);
}

void copyRows(cairo_surface_t *source, cairo_surface_t *target, const Span &span) {
    long long scale = static_cast<long long>(surfaceDeviceScale(source));
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    unsigned char *from = cairo_image_surface_get_data(source);
    unsigned char *to = cairo_image_surface_get_data(target);
    long long fromStride = cairo_image_surface_get_stride(source);
    long long toStride = cairo_image_surface_get_stride(target);
    long long rows = span.height * scale;
    size_t bytes = static_cast<size_t>(span.width * scale * 4);
    // Within one surface, copying downwards must start at the last row.
    bool upwards = source == target && span.y > span.sourceY;
    for (long long i = 0; i < rows; ++i) {
        long long row = upwards ? rows - 1 - i : i;
        memmove(to + (span.y * scale + row) * toStride + span.x * scale * 4,
                from + (span.sourceY * scale + row) * fromStride + span.sourceX * scale * 4, bytes);
    }
    cairo_surface_mark_dirty(target);
}

void compositeCopy(GdiDc *target, cairo_surface_t *source, const Span &span) {
    cairo_t *cairo = beginDrawing(target, CAIRO_OPERATOR_SOURCE, CAIRO_ANTIALIAS_NONE);
    if (!cairo)
        return;
    // The rare copy within one surface that cannot go row by row reads from a private copy.
    bool sameSurface = source == dcSurface(target);
    cairo_surface_t *from = sameSurface ? copyImageSurface(source) : source;
    cairo_set_source_surface(cairo, from, static_cast<double>(span.x - span.sourceX),
                             static_cast<double>(span.y - span.sourceY));
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cairo, static_cast<double>(span.x), static_cast<double>(span.y),
                    static_cast<double>(span.width), static_cast<double>(span.height));
    cairo_fill(cairo);
    // Let go of the source so that the DC holds no reference to it.
    cairo_set_source_rgb(cairo, 0, 0, 0);
    if (sameSurface)
        cairo_surface_destroy(from);
}

}  // namespace

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    if (rop != SRCCOPY)
        return FALSE;
    GdiDc *to = lookupDc(target);
    GdiDc *from = lookupDc(source);
    if (!to || !from || !dcSurface(to) || !dcSurface(from))
        return FALSE;
    cairo_surface_t *sourceSurface = dcSurface(from);
    cairo_surface_t *targetSurface = dcSurface(to);
    int sourceWidth, sourceHeight, targetWidth, targetHeight;
    logicalSurfaceSize(sourceSurface, &sourceWidth, &sourceHeight);
    logicalSurfaceSize(targetSurface, &targetWidth, &targetHeight);

    Span span{x, y, width, height, sourceX, sourceY};
    clipAxis(span.x, span.sourceX, span.width, targetWidth, sourceWidth);
    clipAxis(span.y, span.sourceY, span.height, targetHeight, sourceHeight);
    if (span.width <= 0 || span.height <= 0)
        return TRUE;

    if (copiesRowByRow(sourceSurface, targetSurface))
        copyRows(sourceSurface, targetSurface, span);
    else
        compositeCopy(to, sourceSurface, span);
    return TRUE;
}
