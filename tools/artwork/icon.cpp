// The program icon: the emblem alone on a transparent ground. The cuts
// between the pieces scale with the icon but never drop below a pixel where
// they are drawn at all; at 16 pixels they would only smear, so that size
// goes without cuts and gradients.
#include "emblem.h"
#include "scenes.h"

EmblemShapes iconShapes(int size) {
    EmblemStyle style;
    double margin = size >= 48 ? size * 0.03 : size >= 32 ? 0.5 : 0;
    if (size >= 32)
        style.gap = size >= 48 ? size * 0.022 : 1.0;
    style.shading = size >= 32;
    return emblemShapes(size / 2.0, size / 2.0, size / 2.0 - margin, style);
}

cairo_surface_t *drawIcon(int size) {
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t *cr = cairo_create(surface);
    drawEmblem(cr, iconShapes(size));
    cairo_destroy(cr);
    return surface;
}
