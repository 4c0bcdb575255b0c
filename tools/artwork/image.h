// Shared records of the artwork generator: a palette image ready for an
// 8-bit BMP, and one size of the icon; the file writers.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> palette; // 0x00RRGGBB, at most 256 entries
    std::vector<uint8_t> indices;  // row-major, top row first
};

struct IconImage {
    int size = 0;
    cairo_surface_t *surface = nullptr; // ARGB32, premultiplied, size x size
    bool png = false;                   // stored PNG-compressed instead of as a DIB
};

// Reduces an RGB24 or ARGB32 (opaque) surface to at most 256 colours.
IndexedImage quantise(cairo_surface_t *surface, double ditherStrength);

bool writeBmp8(const std::string &path, const IndexedImage &image);
bool writeIco(const std::string &path, const std::vector<IconImage> &images);
bool writePng(const std::string &path, cairo_surface_t *surface);
// The emblem as an SVG picture of size x size (svg.cpp).
struct EmblemShapes;
bool writeEmblemSvg(const std::string &path, int size, const EmblemShapes &shapes);
