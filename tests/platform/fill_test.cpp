// Rectangle fills, frames and pattern brushes cover exact pixels.
#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/linux/gdi/surfaces.h"

namespace {

const COLORREF paper = RGB(10, 20, 30);
const COLORREF ink = RGB(200, 100, 50);

enum class Fill { ExtTextOutOpaque, FillRectSolid };

void fill(HDC dc, Fill how, const RECT &rect) {
    if (how == Fill::ExtTextOutOpaque) {
        SetBkColor(dc, ink);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    } else {
        HBRUSH brush = CreateSolidBrush(ink);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
}

void expectExactly(const Canvas &canvas, const RECT &covered, COLORREF color) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            ASSERT_EQ(canvas.at(x, y), PtInRect(&covered, POINT{x, y}) ? color : paper) << x << ", " << y;
}

TEST(Fills, opaqueFillsCoverExactlyTheRectangle) {
    const RECT rects[] = {{2, 3, 9, 7}, {0, 0, 12, 10}, {-5, -5, 3, 2}, {11, 9, 40, 40}, {4, 4, 5, 5}};
    for (Fill how : {Fill::ExtTextOutOpaque, Fill::FillRectSolid})
        for (const RECT &rect : rects) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(how) << ": " << rect.left << ", " << rect.top << ", "
                                            << rect.right << ", " << rect.bottom);
            Canvas canvas(12, 10, paper);
            fill(canvas.dc, how, rect);
            expectExactly(canvas, rect, ink);
        }
}

TEST(Fills, emptyAndInvertedRectanglesFillNothing) {
    const RECT rects[] = {{3, 3, 3, 8}, {3, 3, 8, 3}, {8, 3, 2, 9}, {2, 9, 8, 3}};
    for (Fill how : {Fill::ExtTextOutOpaque, Fill::FillRectSolid})
        for (const RECT &rect : rects) {
            Canvas canvas(12, 10, paper);
            fill(canvas.dc, how, rect);
            EXPECT_EQ(canvas.inkBox(paper).right, 0);
        }
}

TEST(Fills, extTextOutWithoutTheOpaqueFlagOrRectangleFillsNothing) {
    Canvas canvas(6, 6, paper);
    SetBkColor(canvas.dc, ink);
    RECT rect{0, 0, 6, 6};
    EXPECT_TRUE(ExtTextOutW(canvas.dc, 0, 0, 0, &rect, nullptr, 0, nullptr));
    EXPECT_TRUE(ExtTextOutW(canvas.dc, 0, 0, ETO_OPAQUE, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(canvas.inkBox(paper).right, 0);
    EXPECT_FALSE(ExtTextOutW(nullptr, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr));
}

TEST(Fills, fillRectRefusesMissingArguments) {
    Canvas canvas(4, 4, paper);
    HBRUSH brush = CreateSolidBrush(ink);
    RECT rect{0, 0, 4, 4};
    EXPECT_EQ(FillRect(nullptr, &rect, brush), 0);
    EXPECT_EQ(FillRect(canvas.dc, nullptr, brush), 0);
    EXPECT_EQ(FillRect(canvas.dc, &rect, nullptr), 0);
    DeleteObject(brush);
    EXPECT_EQ(FillRect(canvas.dc, &rect, brush), 0);
    EXPECT_EQ(canvas.inkBox(paper).right, 0);
}

TEST(Fills, windowColourBrushIsWhite) {
    Canvas canvas(4, 4, paper);
    RECT rect{1, 1, 3, 3};
    FillRect(canvas.dc, &rect, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1)));
    expectExactly(canvas, rect, RGB(255, 255, 255));
}

TEST(Frames, frameRectTouchesExactlyTheFramePixels) {
    const RECT rects[] = {{2, 2, 9, 8}, {1, 1, 3, 3}, {4, 1, 5, 9}, {1, 4, 10, 5}, {-2, -2, 5, 5}, {0, 0, 12, 10}};
    for (const RECT &rect : rects) {
        SCOPED_TRACE(testing::Message() << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom);
        Canvas canvas(12, 10, paper);
        HBRUSH brush = CreateSolidBrush(ink);
        EXPECT_NE(FrameRect(canvas.dc, &rect, brush), 0);
        DeleteObject(brush);
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                bool inside = PtInRect(&rect, POINT{x, y});
                bool onEdge = x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
                ASSERT_EQ(canvas.at(x, y), inside && onEdge ? ink : paper) << x << ", " << y;
            }
    }
}

TEST(Frames, emptyRectangleDrawsNoFrame) {
    Canvas canvas(8, 8, paper);
    HBRUSH brush = CreateSolidBrush(ink);
    RECT rect{5, 5, 2, 2};
    FrameRect(canvas.dc, &rect, brush);
    rect = {2, 2, 2, 6};
    FrameRect(canvas.dc, &rect, brush);
    DeleteObject(brush);
    EXPECT_EQ(canvas.inkBox(paper).right, 0);
}

// A 3 x 2 pattern of six different colours.
COLORREF patternColor(int x, int y) { return RGB(40 * x + 10, 100 * y + 5, 77); }

struct Pattern {
    Canvas source{3, 2};
    HBRUSH brush = nullptr;
    Pattern() {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                source.setPixel(x, y, patternColor(x, y));
        brush = CreatePatternBrush(source.bitmap);
    }
    ~Pattern() { DeleteObject(brush); }
};

TEST(PatternBrush, tilesFromTheDcOrigin) {
    Pattern pattern;
    Canvas canvas(20, 9, paper);
    RECT band{4, 3, 17, 8};
    FillRect(canvas.dc, &band, pattern.brush);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            ASSERT_EQ(canvas.at(x, y), PtInRect(&band, POINT{x, y}) ? patternColor(x % 3, y % 2) : paper)
                << x << ", " << y;
    // The same pattern pixel one pattern width further on.
    EXPECT_EQ(canvas.at(5, 4), canvas.at(8, 4));
}

TEST(PatternBrush, keepsItsOwnCopyOfTheBitmap) {
    Pattern pattern;
    pattern.source.paint(ink);
    Canvas canvas(6, 4, paper);
    RECT all{0, 0, 6, 4};
    FillRect(canvas.dc, &all, pattern.brush);
    EXPECT_EQ(canvas.at(4, 3), patternColor(1, 1));
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
}

// A bitmap in no DC lends its pixels to the brush; selected into a DC again and
// drawn on, it changes alone, and the brush paints the pixels it was made from.
TEST(PatternBrush, keepsThePixelsOfABitmapDrawnOnAfterwards) {
    Pattern pattern;
    SelectObject(pattern.source.dc, pattern.source.previousBitmap);
    HBRUSH lent = CreatePatternBrush(pattern.source.bitmap);
    ASSERT_NE(SelectObject(pattern.source.dc, pattern.source.bitmap), nullptr);
    HBRUSH solid = CreateSolidBrush(ink);
    RECT source{0, 0, 3, 2};
    FillRect(pattern.source.dc, &source, solid);
    DeleteObject(solid);
    EXPECT_EQ(pattern.source.at(2, 1), ink);
    Canvas canvas(6, 4, paper);
    RECT all{0, 0, 6, 4};
    FillRect(canvas.dc, &all, lent);
    DeleteObject(lent);
    EXPECT_EQ(canvas.at(4, 3), patternColor(1, 1));
    EXPECT_EQ(canvas.at(2, 0), patternColor(2, 0));
}

TEST(PatternBrush, framesWithThePatternToo) {
    Pattern pattern;
    Canvas canvas(8, 6, paper);
    RECT rect{0, 0, 8, 6};
    FrameRect(canvas.dc, &rect, pattern.brush);
    EXPECT_EQ(canvas.at(7, 5), patternColor(1, 1));
    EXPECT_EQ(canvas.at(0, 3), patternColor(0, 1));
    EXPECT_EQ(canvas.at(3, 3), paper);
}

TEST(PatternBrush, tilesInLogicalPixelsOnAHiDpiPicture) {
    Pattern pattern;
    cairo_surface_t *window = scaledSurface(8, 4, 2);
    HDC windowDc = createSurfaceDC(window);
    RECT all{0, 0, 8, 4};
    FillRect(windowDc, &all, pattern.brush);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(devicePixel(window, x, 3), patternColor((x / 2) % 3, 1)) << x;
    destroySurfaceDC(windowDc);
    cairo_surface_destroy(window);
}

}  // namespace
