// BitBlt SRCCOPY copies pixel for pixel, clipped at both pictures' edges.
#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/linux/gdi/surfaces.h"

namespace {

const COLORREF paper = RGB(1, 2, 3);

// Every source pixel different, none equal to the paper.
COLORREF sourceColor(int x, int y) { return RGB(20 * x + 7, 30 * y + 9, 200); }

void paintGradient(Canvas &canvas) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            canvas.setPixel(x, y, sourceColor(x, y));
}

struct Copy {
    int x, y, width, height, sourceX, sourceY;
};

// What a target pixel must show after the copy: the source pixel that lands
// there when both lie inside their pictures, the paper otherwise.
COLORREF expected(const Copy &c, int x, int y, int sourceWidth, int sourceHeight) {
    int sx = x - c.x + c.sourceX;
    int sy = y - c.y + c.sourceY;
    bool copied = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height && sx >= 0 && sy >= 0 &&
                  sx < sourceWidth && sy < sourceHeight;
    return copied ? sourceColor(sx, sy) : paper;
}

TEST(BitBlt, copiesExactlyAndClipsAtBothPictures) {
    const Copy copies[] = {
        {0, 0, 8, 6, 0, 0},    {2, 1, 3, 2, 4, 3},     {-2, -1, 8, 6, 0, 0}, {0, 0, 8, 6, -3, -2},
        {7, 5, 8, 6, 0, 0},    {0, 0, 20, 20, 5, 4},   {3, 2, 4, 4, 6, 4},   {-5, 0, 4, 6, 0, 0},
        {0, 0, 3, 3, 9, 9},    {1, 1, 0, 5, 0, 0},     {1, 1, 5, -2, 0, 0},
    };
    for (const Copy &c : copies) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.width << " x " << c.height << " from "
                                        << c.sourceX << ", " << c.sourceY);
        Canvas source(8, 6);
        paintGradient(source);
        Canvas target(9, 7, paper);
        EXPECT_TRUE(BitBlt(target.dc, c.x, c.y, c.width, c.height, source.dc, c.sourceX, c.sourceY, SRCCOPY));
        for (int y = 0; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x)
                ASSERT_EQ(target.at(x, y), expected(c, x, y, source.width, source.height)) << x << ", " << y;
    }
}

TEST(BitBlt, overlappingCopiesWithinOneDcMoveTheOriginalPixels) {
    const Copy shifts[] = {{1, 1, 6, 4, 0, 0}, {0, 0, 6, 4, 2, 1}, {2, 0, 5, 6, 0, 0}, {0, 0, 8, 5, 0, 1}};
    for (const Copy &c : shifts) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " from " << c.sourceX << ", " << c.sourceY);
        Canvas canvas(8, 6);
        paintGradient(canvas);
        BitBlt(canvas.dc, c.x, c.y, c.width, c.height, canvas.dc, c.sourceX, c.sourceY, SRCCOPY);
        for (int y = c.y; y < c.y + c.height; ++y)
            for (int x = c.x; x < c.x + c.width; ++x)
                ASSERT_EQ(canvas.at(x, y), sourceColor(x - c.x + c.sourceX, y - c.y + c.sourceY)) << x << ", " << y;
    }
}

TEST(BitBlt, refusesOtherRasterOperationsAndMissingDcs) {
    Canvas source(4, 4);
    paintGradient(source);
    Canvas target(4, 4, paper);
    const DWORD sourcePaint = 0x00EE0086;
    EXPECT_FALSE(BitBlt(target.dc, 0, 0, 4, 4, source.dc, 0, 0, sourcePaint));
    EXPECT_FALSE(BitBlt(target.dc, 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 4, 4, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.inkBox(paper).right, 0);
}

TEST(BitBlt, aLogicalPixelCoversWholeDevicePixelsAcrossScales) {
    struct Case {
        double sourceScale, targetScale;
    } cases[] = {{1, 2}, {2, 1}, {2, 2}, {1, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceScale << " to " << c.targetScale);
        cairo_surface_t *sourceSurface = scaledSurface(4, 3, c.sourceScale);
        HDC sourceDc = createSurfaceDC(sourceSurface);
        HBITMAP bitmap = CreateCompatibleBitmap(sourceDc, 4, 3);
        HDC memory = CreateCompatibleDC(sourceDc);
        HGDIOBJ stock = SelectObject(memory, bitmap);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                HBRUSH brush = CreateSolidBrush(sourceColor(x, y));
                RECT pixel{x, y, x + 1, y + 1};
                FillRect(memory, &pixel, brush);
                DeleteObject(brush);
            }
        cairo_surface_t *targetSurface = scaledSurface(6, 4, c.targetScale);
        HDC targetDc = createSurfaceDC(targetSurface);
        BitBlt(targetDc, 1, 1, 4, 3, memory, 0, 0, SRCCOPY);
        int scale = static_cast<int>(c.targetScale);
        for (int y = 0; y < 4 * scale; ++y)
            for (int x = 0; x < 6 * scale; ++x) {
                int lx = x / scale, ly = y / scale;
                COLORREF want = lx >= 1 && lx < 5 && ly >= 1 ? sourceColor(lx - 1, ly - 1) : 0;
                ASSERT_EQ(devicePixel(targetSurface, x, y), want) << x << ", " << y;
            }
        SelectObject(memory, stock);
        DeleteObject(bitmap);
        DeleteDC(memory);
        destroySurfaceDC(sourceDc);
        destroySurfaceDC(targetDc);
        cairo_surface_destroy(sourceSurface);
        cairo_surface_destroy(targetSurface);
    }
}

TEST(BitBlt, copiesIntoAWindowPictureWithAlphaAsOpaque) {
    Canvas source(3, 3);
    paintGradient(source);
    cairo_surface_t *window = scaledSurface(3, 3, 1, CAIRO_FORMAT_ARGB32);
    HDC windowDc = createSurfaceDC(window);
    BitBlt(windowDc, 0, 0, 3, 3, source.dc, 0, 0, SRCCOPY);
    cairo_surface_flush(window);
    auto *pixels = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(window));
    EXPECT_EQ(pixels[0] >> 24, 0xFFu);
    EXPECT_EQ(devicePixel(window, 2, 1), sourceColor(2, 1));
    destroySurfaceDC(windowDc);
    cairo_surface_destroy(window);
}

}  // namespace
