// The emblem: a ring of twelve hues around a hexagon of the primary and
// secondary colours. Used by the icon at every size and by the banner. It is
// described as shapes first, so that Cairo draws it and the scalable icon
// (svg.cpp) writes it out alike.
#pragma once

#include <cairo.h>

#include <vector>

struct EmblemStyle {
    double gap = 0;          // width of the transparent cuts between pieces, pixels
    bool shading = true;     // soft gradients and the bright centre; off for tiny sizes
    double ringInner = 0.60; // inner radius of the ring as a fraction of the outer
    double hexRadius = 0.50; // corner radius of the hexagon as a fraction of the outer
};

struct ColourStop {
    double offset, r, g, b, a;
};

// A flat colour (its one stop), a gradient along the line from (x0, y0) to
// (x1, y1), or one between the circles (x0, y0, r0) and (x1, y1, r1).
struct Paint {
    enum class Kind { Flat, Linear, Radial } kind = Kind::Flat;
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
    std::vector<ColourStop> stops;
};

// One step of a closed outline, as Cairo takes it: a move or a line to (x, y),
// or an arc round (x, y) of radius r from angle a0 to a1 (radians, growing
// clockwise on the screen; backwards for ArcBack), joined by a line to
// whatever came before it.
struct PathStep {
    enum class Kind { Move, Line, Arc, ArcBack } kind;
    double x, y, r = 0, a0 = 0, a1 = 0;
};

struct EmblemPiece {
    std::vector<PathStep> outline;
    Paint paint;
};

// Straight cuts of one width (butt ends), each line from (x0, y0) to (x1, y1).
struct EmblemCut {
    struct Line {
        double x0, y0, x1, y1;
    };
    std::vector<Line> lines;
    double width;
};

struct EmblemShapes {
    std::vector<EmblemPiece> pieces; // the ring, then the hexagon
    std::vector<EmblemCut> cuts;     // made transparent through the pieces
    std::vector<EmblemPiece> light;  // over the cuts: the bright centre, when shaded
};

// The emblem centred on (cx, cy) with the given outer radius.
EmblemShapes emblemShapes(double cx, double cy, double radius, const EmblemStyle &style);
void drawEmblem(cairo_t *cr, const EmblemShapes &shapes);
void drawEmblem(cairo_t *cr, double cx, double cy, double radius, const EmblemStyle &style);
