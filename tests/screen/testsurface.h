// A small offscreen drawing surface for pixel checks: a memory DC with a
// screen-compatible bitmap selected, filled with a known ground colour.
#pragma once

#include <vector>

#include "platform/win32.h"

class TestSurface {
public:
    TestSurface(int width, int height, COLORREF ground);
    ~TestSurface();
    TestSurface(const TestSurface &) = delete;
    TestSurface &operator=(const TestSurface &) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF pixel(int x, int y) const;
    // Every pixel, row by row.
    std::vector<COLORREF> pixels() const;

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    int width_;
    int height_;
};

// The smallest rectangle holding every pixel that differs from ground;
// an empty rectangle when there is none.
RECT inkBounds(const TestSurface &surface, COLORREF ground);
