// The emblem's shapes, and the emblem drawn with Cairo. Piece colours are
// tuned by eye rather than taken from a colour model, so that yellow and green
// do not glare and blue does not sink into the dark banner.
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

ColourStop stop(double offset, Rgb colour, double alpha = 1) {
    return {offset, colour.r, colour.g, colour.b, alpha};
}

Paint flat(Rgb colour) {
    Paint paint;
    paint.stops = {stop(0, colour)};
    return paint;
}

// Segment i is centred on -90 + 30 i degrees: red at the top, clockwise.
void addRing(EmblemShapes &shapes, double cx, double cy, double radius, const EmblemStyle &style) {
    double inner = radius * style.ringInner;
    for (int i = 0; i < 12; ++i) {
        double middle = (-90 + 30 * i) * degree;
        double a0 = middle - 15.5 * degree, a1 = middle + 15.5 * degree;
        EmblemPiece piece;
        piece.outline = {{PathStep::Kind::Arc, cx, cy, radius, a0, a1},
                         {PathStep::Kind::ArcBack, cx, cy, inner, a1, a0}};
        piece.paint = flat(wheel[i]);
        if (style.shading) {
            piece.paint = {Paint::Kind::Radial, cx, cy, inner, cx, cy, radius, {}};
            piece.paint.stops = {stop(0, mix(wheel[i], {0, 0, 0}, 0.16)), stop(0.55, wheel[i]),
                                 stop(1, mix(wheel[i], {1, 1, 1}, 0.12))};
        }
        shapes.pieces.push_back(piece);
    }
}

// Triangle i points its outer edge at -90 + 60 i degrees, matching the ring
// segment of the same hue.
void addHexagon(EmblemShapes &shapes, double cx, double cy, double radius, const EmblemStyle &style) {
    double corner = radius * style.hexRadius;
    for (int i = 0; i < 6; ++i) {
        double middle = (-90 + 60 * i) * degree;
        double a0 = middle - 30 * degree, a1 = middle + 30 * degree;
        EmblemPiece piece;
        piece.outline = {{PathStep::Kind::Move, cx, cy},
                         {PathStep::Kind::Line, cx + corner * std::cos(a0), cy + corner * std::sin(a0)},
                         {PathStep::Kind::Line, cx + corner * std::cos(a1), cy + corner * std::sin(a1)}};
        Rgb colour = wheel[2 * i];
        piece.paint = flat(colour);
        if (style.shading) {
            double edge = corner * std::cos(30 * degree);
            piece.paint = {Paint::Kind::Linear, cx, cy, 0, cx + edge * std::cos(middle), cy + edge * std::sin(middle),
                           0, {}};
            piece.paint.stops = {stop(0, mix(colour, {1, 1, 1}, 0.35)), stop(0.45, colour),
                                 stop(1, mix(colour, {0, 0, 0}, 0.08))};
        }
        shapes.pieces.push_back(piece);
    }
}

EmblemCut spokes(double cx, double cy, double from, double to, double firstAngle, int count, double width) {
    EmblemCut cut{{}, width};
    for (int i = 0; i < count; ++i) {
        double angle = (firstAngle + 360.0 / count * i) * degree;
        cut.lines.push_back({cx + from * std::cos(angle), cy + from * std::sin(angle), cx + to * std::cos(angle),
                             cy + to * std::sin(angle)});
    }
    return cut;
}

// A soft white glow in the middle of the hexagon: the colours add up to white.
EmblemPiece centre(double cx, double cy, double radius, const EmblemStyle &style) {
    double glow = radius * style.hexRadius * 0.42;
    EmblemPiece piece;
    piece.outline = {{PathStep::Kind::Arc, cx, cy, glow, 0, 2 * M_PI}};
    piece.paint = {Paint::Kind::Radial, cx, cy, 0, cx, cy, glow, {}};
    piece.paint.stops = {stop(0, {1, 1, 1}, 0.95), stop(0.45, {1, 1, 1}, 0.55), stop(1, {1, 1, 1}, 0)};
    return piece;
}

void tracePath(cairo_t *cr, const std::vector<PathStep> &outline) {
    cairo_new_path(cr);
    for (const PathStep &step : outline) {
        switch (step.kind) {
        case PathStep::Kind::Move:
            cairo_move_to(cr, step.x, step.y);
            break;
        case PathStep::Kind::Line:
            cairo_line_to(cr, step.x, step.y);
            break;
        case PathStep::Kind::Arc:
            cairo_arc(cr, step.x, step.y, step.r, step.a0, step.a1);
            break;
        case PathStep::Kind::ArcBack:
            cairo_arc_negative(cr, step.x, step.y, step.r, step.a0, step.a1);
            break;
        }
    }
    cairo_close_path(cr);
}

void fillPiece(cairo_t *cr, const EmblemPiece &piece) {
    tracePath(cr, piece.outline);
    const Paint &paint = piece.paint;
    if (paint.kind == Paint::Kind::Flat) {
        const ColourStop &colour = paint.stops.front();
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
        cairo_fill(cr);
        return;
    }
    cairo_pattern_t *pattern = paint.kind == Paint::Kind::Linear
                                   ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
                                   : cairo_pattern_create_radial(paint.x0, paint.y0, paint.r0, paint.x1, paint.y1,
                                                                 paint.r1);
    for (const ColourStop &s : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.r, s.g, s.b, s.a);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

} // namespace

EmblemShapes emblemShapes(double cx, double cy, double radius, const EmblemStyle &style) {
    EmblemShapes shapes;
    addRing(shapes, cx, cy, radius, style);
    addHexagon(shapes, cx, cy, radius, style);
    if (style.gap > 0) {
        shapes.cuts.push_back(spokes(cx, cy, radius * style.ringInner - 1, radius + 1, -75, 12, style.gap));
        shapes.cuts.push_back(spokes(cx, cy, 0, radius * style.hexRadius + 1, -60, 6, style.gap * 0.8));
    }
    // After the cuts, so the light covers the point where they meet.
    if (style.shading)
        shapes.light.push_back(centre(cx, cy, radius, style));
    return shapes;
}

void drawEmblem(cairo_t *cr, const EmblemShapes &shapes) {
    cairo_save(cr);
    cairo_push_group(cr);
    for (const EmblemPiece &piece : shapes.pieces)
        fillPiece(cr, piece);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const EmblemCut &cut : shapes.cuts) {
        for (const EmblemCut::Line &line : cut.lines) {
            cairo_move_to(cr, line.x0, line.y0);
            cairo_line_to(cr, line.x1, line.y1);
        }
        cairo_set_line_width(cr, cut.width);
        cairo_stroke(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const EmblemPiece &piece : shapes.light)
        fillPiece(cr, piece);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawEmblem(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style) {
    drawEmblem(cr, emblemShapes(cx, cy, radius, style));
}
