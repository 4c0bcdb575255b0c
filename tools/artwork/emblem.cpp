// The emblem drawn with Cairo. Piece colours are tuned by eye rather than
// taken from a colour model, so that yellow and green do not glare and blue
// does not sink into the dark banner.
#include "emblem.h"

#include <cmath>

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb wheel[12] = {
    {0.898, 0.224, 0.208}, // red
    {0.984, 0.549, 0.000}, // orange
    {0.992, 0.847, 0.208}, // yellow
    {0.612, 0.800, 0.235}, // chartreuse
    {0.263, 0.627, 0.278}, // green
    {0.149, 0.725, 0.541}, // spring green
    {0.149, 0.776, 0.855}, // cyan
    {0.165, 0.545, 0.902}, // azure
    {0.224, 0.286, 0.839}, // blue
    {0.494, 0.247, 0.816}, // violet
    {0.773, 0.227, 0.722}, // magenta
    {0.910, 0.251, 0.478}, // rose
};

constexpr double degree = M_PI / 180;

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void addStop(cairo_pattern_t *pattern, double offset, Rgb colour) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, colour.r, colour.g, colour.b);
}

// Segment i is centred on -90 + 30 i degrees: red at the top, clockwise.
void drawRing(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style) {
    double inner = radius * style.ringInner;
    for (int i = 0; i < 12; ++i) {
        double middle = (-90 + 30 * i) * degree;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, radius, middle - 15.5 * degree, middle + 15.5 * degree);
        cairo_arc_negative(cr, cx, cy, inner, middle + 15.5 * degree, middle - 15.5 * degree);
        cairo_close_path(cr);
        if (style.shading) {
            cairo_pattern_t *pattern = cairo_pattern_create_radial(cx, cy, inner, cx, cy, radius);
            addStop(pattern, 0, mix(wheel[i], {0, 0, 0}, 0.16));
            addStop(pattern, 0.55, wheel[i]);
            addStop(pattern, 1, mix(wheel[i], {1, 1, 1}, 0.12));
            cairo_set_source(cr, pattern);
            cairo_fill(cr);
            cairo_pattern_destroy(pattern);
        } else {
            cairo_set_source_rgb(cr, wheel[i].r, wheel[i].g, wheel[i].b);
            cairo_fill(cr);
        }
    }
}

// Triangle i points its outer edge at -90 + 60 i degrees, matching the ring
// segment of the same hue.
void drawHexagon(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style) {
    double corner = radius * style.hexRadius;
    for (int i = 0; i < 6; ++i) {
        double middle = (-90 + 60 * i) * degree;
        double a0 = middle - 30 * degree, a1 = middle + 30 * degree;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + corner * std::cos(a0), cy + corner * std::sin(a0));
        cairo_line_to(cr, cx + corner * std::cos(a1), cy + corner * std::sin(a1));
        cairo_close_path(cr);
        Rgb colour = wheel[2 * i];
        if (style.shading) {
            double edge = corner * std::cos(30 * degree);
            cairo_pattern_t *pattern = cairo_pattern_create_linear(
                cx, cy, cx + edge * std::cos(middle), cy + edge * std::sin(middle));
            addStop(pattern, 0, mix(colour, {1, 1, 1}, 0.35));
            addStop(pattern, 0.45, colour);
            addStop(pattern, 1, mix(colour, {0, 0, 0}, 0.08));
            cairo_set_source(cr, pattern);
            cairo_fill(cr);
            cairo_pattern_destroy(pattern);
        } else {
            cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
            cairo_fill(cr);
        }
    }
}

void cutSpokes(cairo_t *cr, double cx, double cy, double from, double to, double firstAngle, int count,
               double width) {
    for (int i = 0; i < count; ++i) {
        double angle = (firstAngle + 360.0 / count * i) * degree;
        cairo_move_to(cr, cx + from * std::cos(angle), cy + from * std::sin(angle));
        cairo_line_to(cr, cx + to * std::cos(angle), cy + to * std::sin(angle));
    }
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A soft white glow in the middle of the hexagon: the colours add up to white.
void drawCentre(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style) {
    double glow = radius * style.hexRadius * 0.42;
    cairo_pattern_t *pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, glow);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(pattern, 0.45, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 1, 1, 0);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, cx, cy, glow, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

} // namespace

void drawEmblem(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style) {
    cairo_save(cr);
    cairo_push_group(cr);
    drawRing(cr, cx, cy, radius, style);
    drawHexagon(cr, cx, cy, radius, style);
    if (style.gap > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cutSpokes(cr, cx, cy, radius * style.ringInner - 1, radius + 1, -75, 12, style.gap);
        cutSpokes(cr, cx, cy, 0, radius * style.hexRadius + 1, -60, 6, style.gap * 0.8);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // After the cuts, so the light covers the point where they meet.
    if (style.shading)
        drawCentre(cr, cx, cy, radius, style);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}
