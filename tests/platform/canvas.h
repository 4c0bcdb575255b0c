// A small memory DC with a bitmap of its own, painted a known colour, for
// pixel checks.
#pragma once

#include <cairo.h>

#include "platform/win32.h"

struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    int width = 0;
    int height = 0;

    // reference: the DC the bitmap is made compatible with (device scale).
    Canvas(int width, int height, COLORREF paper = 0xFFFFFF, HDC reference = nullptr);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // Paints every pixel with Cairo, so preparing a test does not lean on the
    // calls under test.
    void paint(COLORREF color);
    void setPixel(int x, int y, COLORREF color);
    COLORREF at(int x, int y) const;
    // The smallest rectangle holding every pixel that is not paper; all zero
    // when there is none.
    RECT inkBox(COLORREF paper) const;
    bool hasInkOutside(const RECT &box, COLORREF paper) const;
};

// An image surface with a device scale, as a HiDPI window has.
cairo_surface_t *scaledSurface(int logicalWidth, int logicalHeight, double scale,
                               cairo_format_t format = CAIRO_FORMAT_RGB24);
// The device pixel (x, y) of a surface as COLORREF.
COLORREF devicePixel(cairo_surface_t *surface, int x, int y);
