// Pixels are read back through the layer's inspection calls.
#include "testsurface.h"

#include "platform/linux/gdi/pixels.h"

TestSurface::TestSurface(int width, int height, COLORREF ground) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    previous_ = SelectObject(dc_, bitmap_);
    const RECT all = {0, 0, width, height};
    SetBkColor(dc_, ground);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    SetBkMode(dc_, TRANSPARENT);
}

TestSurface::~TestSurface() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

COLORREF TestSurface::pixel(int x, int y) const {
    return readPixel(dc_, x, y);
}

std::vector<COLORREF> TestSurface::pixels() const {
    std::vector<COLORREF> all;
    all.reserve(static_cast<size_t>(width_ * height_));
    for (int y = 0; y < height_; y++)
        for (int x = 0; x < width_; x++)
            all.push_back(pixel(x, y));
    return all;
}

RECT inkBounds(const TestSurface &surface, COLORREF ground) {
    RECT bounds = {surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); y++) {
        for (int x = 0; x < surface.width(); x++) {
            if (surface.pixel(x, y) == ground)
                continue;
            bounds.left = x < bounds.left ? x : bounds.left;
            bounds.top = y < bounds.top ? y : bounds.top;
            bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
            bounds.bottom = y + 1 > bounds.bottom ? y + 1 : bounds.bottom;
        }
    }
    if (bounds.right == 0)
        return RECT{0, 0, 0, 0};
    return bounds;
}
