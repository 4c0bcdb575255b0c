// The emblem written as SVG 1.1: the same shapes Cairo fills for the PNG
// icons, so that a desktop that scales the icon shows the same picture. The
// pieces become paths with their gradients, the cuts a mask over them, the
// bright centre a path above the mask.
#include "emblem.h"
#include "image.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string result = text;
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.')
        result.pop_back();
    return result == "-0" ? "0" : result;
}

std::string point(double x, double y) {
    return number(x) + " " + number(y);
}

// Cairo's arc from a0 to a1 as SVG arc commands, at most half a turn each.
std::string arc(const PathStep &step, bool first) {
    double sweep = step.a1 - step.a0;
    int halves = std::fabs(sweep) > M_PI ? 2 : 1;
    std::string d = (first ? "M" : "L") + point(step.x + step.r * std::cos(step.a0), step.y + step.r * std::sin(step.a0));
    for (int i = 1; i <= halves; ++i) {
        double angle = step.a0 + sweep * i / halves;
        d += "A" + number(step.r) + " " + number(step.r) + " 0 0 " + (sweep > 0 ? "1 " : "0 ") +
             point(step.x + step.r * std::cos(angle), step.y + step.r * std::sin(angle));
    }
    return d;
}

std::string pathData(const std::vector<PathStep> &outline) {
    std::string d;
    for (const PathStep &step : outline) {
        bool first = d.empty();
        switch (step.kind) {
        case PathStep::Kind::Move:
        case PathStep::Kind::Line:
            d += (first || step.kind == PathStep::Kind::Move ? "M" : "L") + point(step.x, step.y);
            break;
        case PathStep::Kind::Arc:
        case PathStep::Kind::ArcBack:
            d += arc(step, first);
            break;
        }
    }
    return d + "Z";
}

std::string colour(const ColourStop &stop) {
    char text[8];
    auto level = [](double v) { return int(std::lround(v * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", level(stop.r), level(stop.g), level(stop.b));
    return text;
}

// A gradient definition, or the colour itself for a flat paint; false for a
// radial gradient between circles of different centres, which SVG 1.1 has not.
bool paintOf(const Paint &paint, const std::string &id, std::string &definitions, std::string &fill) {
    if (paint.kind == Paint::Kind::Flat) {
        fill = colour(paint.stops.front());
        return true;
    }
    double inner = 0;
    if (paint.kind == Paint::Kind::Linear) {
        definitions += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                       number(paint.x0) + "\" y1=\"" + number(paint.y0) + "\" x2=\"" + number(paint.x1) +
                       "\" y2=\"" + number(paint.y1) + "\">";
    } else {
        if (paint.x0 != paint.x1 || paint.y0 != paint.y1 || paint.r1 <= 0)
            return false;
        // SVG's gradient starts at the centre: Cairo's from the inner circle on.
        inner = paint.r0 / paint.r1;
        definitions += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                       number(paint.x1) + "\" cy=\"" + number(paint.y1) + "\" r=\"" + number(paint.r1) + "\">";
    }
    for (const ColourStop &stop : paint.stops) {
        definitions += "<stop offset=\"" + number(inner + stop.offset * (1 - inner)) + "\" stop-color=\"" +
                       colour(stop) + "\"";
        if (stop.a < 1)
            definitions += " stop-opacity=\"" + number(stop.a) + "\"";
        definitions += "/>";
    }
    definitions += paint.kind == Paint::Kind::Linear ? "</linearGradient>\n" : "</radialGradient>\n";
    fill = "url(#" + id + ")";
    return true;
}

bool piecesOf(const std::vector<EmblemPiece> &pieces, const std::string &prefix, std::string &definitions,
              std::string &body) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string fill;
        if (!paintOf(pieces[i].paint, prefix + std::to_string(i), definitions, fill))
            return false;
        body += "<path d=\"" + pathData(pieces[i].outline) + "\" fill=\"" + fill + "\"/>\n";
    }
    return true;
}

// White keeps, black cuts: the cuts stroked black over a white ground.
std::string cutMask(const std::vector<EmblemCut> &cuts, int size) {
    std::string mask = "<mask id=\"cuts\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" +
                       std::to_string(size) + "\" height=\"" + std::to_string(size) + "\">\n<rect width=\"" +
                       std::to_string(size) + "\" height=\"" + std::to_string(size) + "\" fill=\"#ffffff\"/>\n";
    for (const EmblemCut &cut : cuts) {
        std::string d;
        for (const EmblemCut::Line &line : cut.lines)
            d += "M" + point(line.x0, line.y0) + "L" + point(line.x1, line.y1);
        mask += "<path d=\"" + d + "\" stroke=\"#000000\" stroke-width=\"" + number(cut.width) + "\"/>\n";
    }
    return mask + "</mask>\n";
}

} // namespace

bool writeEmblemSvg(const std::string &path, int size, const EmblemShapes &shapes) {
    std::string definitions, pieces, light;
    if (!piecesOf(shapes.pieces, "piece", definitions, pieces) || !piecesOf(shapes.light, "light", definitions, light))
        return false;
    std::string cut = shapes.cuts.empty() ? "" : " mask=\"url(#cuts)\"";
    if (!shapes.cuts.empty())
        definitions += cutMask(shapes.cuts, size);
    std::string side = std::to_string(size);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + side + "\" height=\"" +
                       side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n<defs>\n" + definitions +
                       "</defs>\n<g" + cut + ">\n" + pieces + "</g>\n" + light + "</svg>\n";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}
