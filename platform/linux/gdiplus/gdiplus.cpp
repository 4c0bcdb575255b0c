// The GDI+ flat calls of the action button and the intro ring, drawn with the
// DC's Cairo context. GDI+ puts pixel centres on whole coordinates, so an
// ellipse's coordinates move by half a pixel into Cairo's grid: a one-pixel
// pen on an integer box then lights exactly one ring of pixels. Rectangles
// stay on whole pixels in every smoothing mode.
//   [X] GdiplusStartup, GdiplusShutdown (counted; the calls below do not insist on it)
//   [X] GdipCreateFromHDC, GdipDeleteGraphics, GdipSetSmoothingMode (AntiAlias
//       and HighQuality anti-alias; Default, HighSpeed and None do not)
//   [X] GdipCreatePen1 (world units are pixels), GdipDeletePen, GdipDrawEllipseI
//   [X] GdipCreateSolidFill, GdipSetSolidFillColor, GdipDeleteBrush
//   [X] GdipFillEllipseI, GdipFillRectangleI, GdipFillPieI (degrees, 0 to the
//       right, clockwise positive); colours with alpha blend over the picture
//   [ ] transforms, pixel offset and compositing modes, paths, images, text
#include <cmath>

#include "platform/linux/gdi/gdistate.h"

namespace Gdiplus {

struct GpGraphics {
    GdiDc *dc;
    SmoothingMode smoothing;
};

struct GpPen {
    ARGB color;
    REAL width;
};

namespace {

const double pixelCentre = 0.5;

cairo_t *beginShape(GpGraphics *graphics) {
    bool smooth = graphics->smoothing == SmoothingModeAntiAlias || graphics->smoothing == SmoothingModeHighQuality;
    return beginDrawing(graphics->dc, CAIRO_OPERATOR_OVER, smooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void setSourceArgb(cairo_t *cairo, ARGB color) {
    cairo_set_source_rgba(cairo, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          (color >> 24) / 255.0);
}

// Runs addArc with the user space turned so that the ellipse inscribed in the
// box is the unit circle; the path keeps its place after the restore.
template <typename AddArc>
void ellipticalPath(cairo_t *cairo, INT x, INT y, INT width, INT height, AddArc addArc) {
    cairo_save(cairo);
    cairo_translate(cairo, x + width / 2.0 + pixelCentre, y + height / 2.0 + pixelCentre);
    cairo_scale(cairo, width / 2.0, height / 2.0);
    addArc();
    cairo_restore(cairo);
}

void ellipsePath(cairo_t *cairo, INT x, INT y, INT width, INT height) {
    ellipticalPath(cairo, x, y, width, height, [cairo] { cairo_arc(cairo, 0, 0, 1, 0, 2 * M_PI); });
}

}  // namespace

Status WINAPI GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input, GdiplusStartupOutput *output) {
    (void)output;
    if (!token || !input)
        return InvalidParameter;
    *token = static_cast<ULONG_PTR>(++gdiState().gdiplusStarts);
    return Ok;
}

void WINAPI GdiplusShutdown(ULONG_PTR token) {
    if (token && gdiState().gdiplusStarts > 0)
        --gdiState().gdiplusStarts;
}

namespace DllExports {

GpStatus WINAPI GdipCreateFromHDC(HDC handle, GpGraphics **graphics) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || !graphics)
        return InvalidParameter;
    retainObject(dc);
    *graphics = new GpGraphics{dc, SmoothingModeDefault};
    return Ok;
}

GpStatus WINAPI GdipDeleteGraphics(GpGraphics *graphics) {
    if (!graphics)
        return InvalidParameter;
    releaseObject(graphics->dc);
    delete graphics;
    return Ok;
}

GpStatus WINAPI GdipSetSmoothingMode(GpGraphics *graphics, SmoothingMode mode) {
    if (!graphics || mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias)
        return InvalidParameter;
    graphics->smoothing = mode;
    return Ok;
}

GpStatus WINAPI GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen **pen) {
    if (!pen || !std::isfinite(width) || width < 0 || (unit != UnitWorld && unit != UnitPixel && unit != UnitDisplay))
        return InvalidParameter;
    *pen = new GpPen{color, width};
    return Ok;
}

GpStatus WINAPI GdipDeletePen(GpPen *pen) {
    if (!pen)
        return InvalidParameter;
    delete pen;
    return Ok;
}

GpStatus WINAPI GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height) {
    if (!graphics || !pen)
        return InvalidParameter;
    cairo_t *cairo = beginShape(graphics);
    if (!cairo || width <= 0 || height <= 0)
        return Ok;
    ellipsePath(cairo, x, y, width, height);
    setSourceArgb(cairo, pen->color);
    // A pen of width 0 draws one pixel wide, as in GDI+.
    cairo_set_line_width(cairo, pen->width > 0 ? pen->width : 1.0);
    cairo_stroke(cairo);
    return Ok;
}

GpStatus WINAPI GdipCreateSolidFill(ARGB color, GpSolidFill **brush) {
    if (!brush)
        return InvalidParameter;
    *brush = new GpSolidFill;
    (*brush)->color = color;
    return Ok;
}

GpStatus WINAPI GdipSetSolidFillColor(GpSolidFill *brush, ARGB color) {
    if (!brush)
        return InvalidParameter;
    brush->color = color;
    return Ok;
}

GpStatus WINAPI GdipDeleteBrush(GpBrush *brush) {
    if (!brush)
        return InvalidParameter;
    // Solid fills are the only brushes this layer makes.
    delete static_cast<GpSolidFill *>(brush);
    return Ok;
}

GpStatus WINAPI GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height) {
    if (!graphics || !brush)
        return InvalidParameter;
    cairo_t *cairo = beginShape(graphics);
    if (!cairo || width <= 0 || height <= 0)
        return Ok;
    ellipsePath(cairo, x, y, width, height);
    setSourceArgb(cairo, brush->color);
    cairo_fill(cairo);
    return Ok;
}

GpStatus WINAPI GdipFillRectangleI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height) {
    if (!graphics || !brush)
        return InvalidParameter;
    cairo_t *cairo = beginDrawing(graphics->dc, CAIRO_OPERATOR_OVER, CAIRO_ANTIALIAS_NONE);
    if (!cairo || width <= 0 || height <= 0)
        return Ok;
    cairo_rectangle(cairo, x, y, width, height);
    setSourceArgb(cairo, brush->color);
    cairo_fill(cairo);
    return Ok;
}

GpStatus WINAPI GdipFillPieI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height,
                             REAL startAngle, REAL sweepAngle) {
    if (!graphics || !brush || !std::isfinite(startAngle) || !std::isfinite(sweepAngle))
        return InvalidParameter;
    cairo_t *cairo = beginShape(graphics);
    if (!cairo || width <= 0 || height <= 0 || sweepAngle == 0)
        return Ok;
    if (std::fabs(sweepAngle) >= 360) {
        ellipsePath(cairo, x, y, width, height);
    } else {
        double start = startAngle * M_PI / 180;
        double end = (static_cast<double>(startAngle) + sweepAngle) * M_PI / 180;
        ellipticalPath(cairo, x, y, width, height, [&] {
            cairo_move_to(cairo, 0, 0);
            if (sweepAngle > 0)
                cairo_arc(cairo, 0, 0, 1, start, end);
            else
                cairo_arc_negative(cairo, 0, 0, 1, start, end);
            cairo_close_path(cairo);
        });
    }
    setSourceArgb(cairo, brush->color);
    cairo_fill(cairo);
    return Ok;
}

}  // namespace DllExports
}  // namespace Gdiplus
