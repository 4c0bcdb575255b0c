// The GDI+ shapes of the action button and the intro ring.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

const COLORREF white = RGB(255, 255, 255);

class GdiplusDrawing : public testing::Test {
protected:
    void SetUp() override {
        GdiplusStartupInput input;
        ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    }
    void TearDown() override { GdiplusShutdown(token); }

    // Draws with a fresh graphics object and solid brush, as the program does.
    template <typename Draw>
    void withBrush(HDC dc, SmoothingMode mode, ARGB color, Draw draw) {
        GpGraphics *graphics = nullptr;
        ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
        ASSERT_EQ(GdipSetSmoothingMode(graphics, mode), Ok);
        GpSolidFill *brush = nullptr;
        ASSERT_EQ(GdipCreateSolidFill(color, &brush), Ok);
        draw(graphics, brush);
        EXPECT_EQ(GdipDeleteBrush(brush), Ok);
        EXPECT_EQ(GdipDeleteGraphics(graphics), Ok);
    }

    ULONG_PTR token = 0;
};

TEST_F(GdiplusDrawing, antiAliasedDiscHasTheFillColourInsideAndLeavesTheOutsideAlone) {
    Canvas canvas(60, 60, white);
    withBrush(canvas.dc, SmoothingModeAntiAlias, 0xFF2196F3, [](GpGraphics *graphics, GpSolidFill *brush) {
        EXPECT_EQ(GdipFillEllipseI(graphics, brush, 5, 5, 50, 50), Ok);
    });
    const COLORREF blue = RGB(0x21, 0x96, 0xF3);
    EXPECT_EQ(canvas.at(30, 30), blue);
    EXPECT_EQ(canvas.at(10, 30), blue);
    EXPECT_EQ(canvas.at(8, 8), white);  // outside the disc, inside its box
    EXPECT_FALSE(canvas.hasInkOutside(RECT{5, 5, 56, 56}, white));
    // Anti-aliasing: the rim blends between the two colours.
    COLORREF rim = canvas.at(5, 30);
    EXPECT_NE(rim, white);
    EXPECT_NE(rim, blue);
}

TEST_F(GdiplusDrawing, faintOutlineDarkensItsRingButNotTheCentre) {
    Canvas canvas(60, 60, white);
    GpGraphics *graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(canvas.dc, &graphics), Ok);
    GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
    GpPen *pen = nullptr;
    ASSERT_EQ(GdipCreatePen1(0x28000000, 1.0f, UnitWorld, &pen), Ok);
    EXPECT_EQ(GdipDrawEllipseI(graphics, pen, 5, 5, 50, 50), Ok);
    GdipDeletePen(pen);
    GdipDeleteGraphics(graphics);

    // The ring's extremes sit on whole pixels of the box: alpha 40 of black.
    for (POINT p : {POINT{5, 30}, POINT{30, 5}, POINT{55, 30}, POINT{30, 55}}) {
        COLORREF ring = canvas.at(p.x, p.y);
        EXPECT_NEAR(GetRValue(ring), 255 - 40, 4) << p.x << ", " << p.y;
    }
    EXPECT_EQ(canvas.at(30, 30), white);
    EXPECT_EQ(canvas.at(4, 30), white);
    EXPECT_EQ(canvas.at(10, 10), white);
}

TEST_F(GdiplusDrawing, rectanglesFillExactPixelsInEverySmoothingMode) {
    for (SmoothingMode mode : {SmoothingModeDefault, SmoothingModeNone, SmoothingModeHighSpeed,
                               SmoothingModeAntiAlias, SmoothingModeHighQuality}) {
        SCOPED_TRACE(mode);
        Canvas canvas(20, 20, RGB(0, 0, 0));
        withBrush(canvas.dc, mode, 0xFFFFFFFF, [](GpGraphics *graphics, GpSolidFill *brush) {
            EXPECT_EQ(GdipFillRectangleI(graphics, brush, 4, 9, 12, 2), Ok);
        });
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(canvas.at(x, y), x >= 4 && x < 16 && y >= 9 && y < 11 ? white : 0u) << x << ", " << y;
    }
}

TEST_F(GdiplusDrawing, translucentFillsBlendOverThePicture) {
    Canvas canvas(10, 10, white);
    withBrush(canvas.dc, SmoothingModeHighQuality, 0x96000000, [](GpGraphics *graphics, GpSolidFill *brush) {
        GdipFillRectangleI(graphics, brush, 0, 0, 10, 10);
        // The same brush, recoloured, as the intro ring does.
        EXPECT_EQ(GdipSetSolidFillColor(brush, 0xFFFF0000), Ok);
        GdipFillRectangleI(graphics, brush, 5, 5, 5, 5);
    });
    COLORREF dimmed = canvas.at(0, 0);
    EXPECT_NEAR(GetRValue(dimmed), 255 - 150, 2);
    EXPECT_EQ(GetRValue(dimmed), GetBValue(dimmed));
    EXPECT_EQ(canvas.at(9, 9), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(4, 4), dimmed);
}

TEST_F(GdiplusDrawing, pieAnglesRunClockwiseFromTheRight) {
    Canvas canvas(100, 100, white);
    withBrush(canvas.dc, SmoothingModeHighQuality, 0xFF000000, [](GpGraphics *graphics, GpSolidFill *brush) {
        EXPECT_EQ(GdipFillPieI(graphics, brush, 0, 0, 100, 100, -90, 28), Ok);
    });
    // The wedge from straight up turning 28 degrees clockwise, towards the right.
    EXPECT_EQ(canvas.at(55, 15), 0u);
    EXPECT_EQ(canvas.at(58, 30), 0u);
    // Left of straight up, straight down (+90) and straight right (0) stay untouched.
    EXPECT_EQ(canvas.at(44, 15), white);
    EXPECT_EQ(canvas.at(55, 85), white);
    EXPECT_EQ(canvas.at(45, 85), white);
    EXPECT_EQ(canvas.at(85, 50), white);
}

TEST_F(GdiplusDrawing, pieSweepsOfAFullTurnFillTheWholeEllipseAndNoneFillNothing) {
    struct Case {
        float sweep;
        bool filled;
    } cases[] = {{360, true}, {-400, true}, {0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sweep);
        Canvas canvas(40, 40, white);
        withBrush(canvas.dc, SmoothingModeAntiAlias, 0xFF000000, [&](GpGraphics *graphics, GpSolidFill *brush) {
            GdipFillPieI(graphics, brush, 0, 0, 40, 40, 30, c.sweep);
        });
        for (POINT p : {POINT{20, 3}, POINT{3, 20}, POINT{20, 37}, POINT{37, 20}})
            EXPECT_EQ(canvas.at(p.x, p.y), c.filled ? 0u : white) << p.x << ", " << p.y;
    }
}

TEST_F(GdiplusDrawing, negativeSweepTurnsCounterClockwise) {
    Canvas canvas(100, 100, white);
    withBrush(canvas.dc, SmoothingModeAntiAlias, 0xFF000000, [](GpGraphics *graphics, GpSolidFill *brush) {
        GdipFillPieI(graphics, brush, 0, 0, 100, 100, -90, -28);
    });
    EXPECT_EQ(canvas.at(44, 15), 0u);
    EXPECT_EQ(canvas.at(56, 15), white);
}

TEST_F(GdiplusDrawing, invalidArgumentsAreReportedAndDrawNothing) {
    Canvas canvas(10, 10, white);
    GpGraphics *graphics = nullptr;
    EXPECT_EQ(GdipCreateFromHDC(nullptr, &graphics), InvalidParameter);
    EXPECT_EQ(GdipCreateFromHDC(canvas.dc, nullptr), InvalidParameter);
    ASSERT_EQ(GdipCreateFromHDC(canvas.dc, &graphics), Ok);
    EXPECT_EQ(GdipSetSmoothingMode(graphics, SmoothingModeInvalid), InvalidParameter);
    EXPECT_EQ(GdipSetSmoothingMode(nullptr, SmoothingModeAntiAlias), InvalidParameter);
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(0xFF000000, &brush);
    EXPECT_EQ(GdipFillEllipseI(nullptr, brush, 0, 0, 5, 5), InvalidParameter);
    EXPECT_EQ(GdipFillRectangleI(graphics, nullptr, 0, 0, 5, 5), InvalidParameter);
    EXPECT_EQ(GdipFillPieI(graphics, brush, 0, 0, 5, 5, 0, NAN), InvalidParameter);
    EXPECT_EQ(GdipFillEllipseI(graphics, brush, 2, 2, 0, 5), Ok);
    EXPECT_EQ(GdipCreatePen1(0xFF000000, -1, UnitWorld, nullptr), InvalidParameter);
    EXPECT_EQ(GdipDeleteBrush(nullptr), InvalidParameter);
    EXPECT_EQ(canvas.inkBox(white).right, 0);
    // A bad call leaves later drawing working.
    EXPECT_EQ(GdipFillRectangleI(graphics, brush, 1, 1, 2, 2), Ok);
    EXPECT_EQ(canvas.at(1, 1), 0u);
    GdipDeleteBrush(brush);
    GdipDeleteGraphics(graphics);
    GdiplusStartupInput input;
    EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
}

TEST_F(GdiplusDrawing, graphicsOutlivingItsDcStillDrawsSafely) {
    auto *canvas = new Canvas(10, 10, white);
    GpGraphics *graphics = nullptr;
    GdipCreateFromHDC(canvas->dc, &graphics);
    delete canvas;
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(0xFF000000, &brush);
    EXPECT_EQ(GdipFillRectangleI(graphics, brush, 0, 0, 10, 10), Ok);
    GdipDeleteBrush(brush);
    EXPECT_EQ(GdipDeleteGraphics(graphics), Ok);
}

TEST_F(GdiplusDrawing, nothingLeaksIntoTheNextGdiCall) {
    Canvas canvas(12, 12, white);
    withBrush(canvas.dc, SmoothingModeAntiAlias, 0x40000000, [](GpGraphics *graphics, GpSolidFill *brush) {
        GdipFillEllipseI(graphics, brush, 0, 0, 12, 12);
    });
    // An opaque GDI fill afterwards replaces the pixels: no alpha, no blur.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT rect{0, 0, 12, 12};
    FillRect(canvas.dc, &rect, red);
    DeleteObject(red);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(canvas.at(x, y), RGB(255, 0, 0));
}

}  // namespace
