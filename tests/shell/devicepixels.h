// Reading pictures in device pixels, for the checks at a device scale above 1:
// whether a picture is the artwork made for those pixels, or a smaller one
// blown up.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/linux/gdi/surfaces.h"

// The device pixels of an area given in device pixels, row by row, as 0xRRGGBB.
inline std::vector<uint32_t> devicePixels(cairo_surface_t *surface, const RECT &area) {
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint32_t> pixels;
    for (int y = area.top; y < area.bottom; y++) {
        const auto *row = reinterpret_cast<const uint32_t *>(data + y * stride);
        for (int x = area.left; x < area.right; x++)
            pixels.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}

// Whether every aligned 2 x 2 block of device pixels in the area is of one
// colour, as it is where a picture of half the pixels was doubled.
inline bool everyBlockOfTwoIsOneColour(cairo_surface_t *surface, const RECT &area) {
    const int width = area.right - area.left;
    const std::vector<uint32_t> pixels = devicePixels(surface, area);
    for (int y = 0; y + 1 < area.bottom - area.top; y += 2)
        for (int x = 0; x + 1 < width; x += 2) {
            const uint32_t first = pixels[y * width + x];
            if (pixels[y * width + x + 1] != first || pixels[(y + 1) * width + x] != first ||
                pixels[(y + 1) * width + x + 1] != first)
                return false;
        }
    return true;
}

// The pixels of a bitmap resource as it is stored.
inline std::vector<uint32_t> resourcePixels(int id, const RECT &area) {
    HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(id));
    std::vector<uint32_t> pixels = bitmap ? devicePixels(surfaceOfBitmap(bitmap), area) : std::vector<uint32_t>();
    DeleteObject(bitmap);
    return pixels;
}
