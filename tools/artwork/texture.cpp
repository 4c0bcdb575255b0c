// The header texture: a near-black field crossed by thin curves of red,
// purple and blue light. Every curve is a sum of cosines of whole periods
// centred on the middle column, so the picture is mirror-symmetric about
// x = 400 and repeats every 800 pixels without a seam; a faint sine term
// breaks the symmetry just enough that it does not look mechanical.
#include "scenes.h"

#include <cmath>

namespace {

struct Wave {
    int periods;
    double amplitude;
};

struct Curve {
    double r, g, b;
    double baseY;
    Wave waves[2];
    double skew;       // amplitude of the one asymmetric term, pixels
    double brightness; // peak opacity of the core line
    int pulse;         // brightness rises and falls this many times across the tile
    double pulsePhase; // where along the tile the brightest stretch sits
};

constexpr Curve curves[] = {
    {0.95, 0.16, 0.22, 44, {{1, 26}, {3, 6}}, 1.5, 0.80, 2, 0.00},
    {0.85, 0.12, 0.30, 36, {{2, 18}, {5, 3}}, 1.0, 0.50, 1, 0.50},
    {0.62, 0.22, 0.92, 40, {{1, -24}, {2, 8}}, 1.2, 0.75, 2, 0.25},
    {0.50, 0.20, 0.80, 50, {{3, 14}, {1, 6}}, 0.8, 0.45, 3, 0.10},
    {0.20, 0.42, 1.00, 38, {{2, -20}, {4, 4}}, 1.4, 0.80, 1, 0.00},
    {0.25, 0.55, 1.00, 30, {{1, 14}, {4, -5}}, 0.9, 0.40, 2, 0.40},
};

double curveY(const Curve &curve, double x) {
    double phase = 2 * M_PI * (x - textureWidth / 2.0) / textureWidth;
    double y = curve.baseY + curve.skew * std::sin(phase);
    for (const Wave &wave : curve.waves)
        y += wave.amplitude * std::cos(wave.periods * phase);
    return y;
}

void tracePath(cairo_t *cr, const Curve &curve) {
    cairo_new_path(cr);
    for (int x = -60; x <= textureWidth + 60; x += 2)
        cairo_line_to(cr, x, curveY(curve, x));
}

// Opacity along the curve: a repeating horizontal gradient, periodic in the
// tile width so the pulses line up at the seam.
cairo_pattern_t *pulseSource(const Curve &curve, double opacity) {
    cairo_pattern_t *pattern = cairo_pattern_create_linear(0, 0, textureWidth, 0);
    for (int i = 0; i <= 32; ++i) {
        double t = i / 32.0;
        double wave = 0.5 + 0.5 * std::cos(2 * M_PI * (curve.pulse * (t - 0.5) - curve.pulsePhase));
        double alpha = opacity * (0.25 + 0.75 * wave * wave);
        cairo_pattern_add_color_stop_rgba(pattern, t, curve.r, curve.g, curve.b, alpha);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
}

void strokeGlowing(cairo_t *cr, const Curve &curve) {
    struct Layer {
        double width, opacity;
    };
    constexpr Layer layers[] = {{9, 0.05}, {5, 0.09}, {2.6, 0.22}, {1.1, 1.0}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Layer &layer : layers) {
        tracePath(cr, curve);
        cairo_pattern_t *source = pulseSource(curve, layer.opacity * curve.brightness);
        cairo_set_source(cr, source);
        cairo_set_line_width(cr, layer.width);
        cairo_stroke(cr);
        cairo_pattern_destroy(source);
    }
}

} // namespace

void paintTexture(cairo_t *cr) {
    cairo_save(cr);
    cairo_pattern_t *field = cairo_pattern_create_linear(0, 0, 0, textureHeight);
    cairo_pattern_add_color_stop_rgb(field, 0, 0.045, 0.040, 0.060);
    cairo_pattern_add_color_stop_rgb(field, 0.5, 0.030, 0.028, 0.042);
    cairo_pattern_add_color_stop_rgb(field, 1, 0.018, 0.018, 0.026);
    cairo_set_source(cr, field);
    cairo_paint(cr);
    cairo_pattern_destroy(field);
    // Light adds up where curves cross, as real light would.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (const Curve &curve : curves)
        strokeGlowing(cr, curve);
    cairo_restore(cr);
}

cairo_surface_t *drawTexture(int scale) {
    cairo_surface_t *surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, textureWidth * scale, textureHeight * scale);
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    paintTexture(cr);
    cairo_destroy(cr);
    return surface;
}
