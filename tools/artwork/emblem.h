// The emblem: a ring of twelve hues around a hexagon of the primary and
// secondary colours. Used by the icon at every size and by the banner.
#pragma once

#include <cairo.h>

struct EmblemStyle {
    double gap = 0;          // width of the transparent cuts between pieces, pixels
    bool shading = true;     // soft gradients and the bright centre; off for tiny sizes
    double ringInner = 0.60; // inner radius of the ring as a fraction of the outer
    double hexRadius = 0.50; // corner radius of the hexagon as a fraction of the outer
};

// Draws the emblem centred on (cx, cy) with the given outer radius.
void drawEmblem(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style);
