// The pictures the generator draws.
#pragma once

#include <cairo.h>

constexpr int textureWidth = 800;
constexpr int textureHeight = 80;
constexpr int bannerWidth = 450;
constexpr int bannerHeight = 80;

// Paints the header texture at its own coordinates (x 0 to 800, repeating).
// The banner paints it too, so that its right edge runs into the texture
// that continues beside it in the header band.
void paintTexture(cairo_t *cr);

// New RGB24 surfaces, drawn scale times the size above (1, or 2 for display
// scales above 100 %); the caller destroys them.
cairo_surface_t *drawTexture(int scale);
cairo_surface_t *drawBanner(int scale);
// The icon drawn at size x size pixels: its shapes, and a new ARGB32 surface.
struct EmblemShapes;
EmblemShapes iconShapes(int size);
cairo_surface_t *drawIcon(int size);
