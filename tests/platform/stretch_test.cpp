// StretchBlt in its two kinds of stretch mode, and the DPI GetDeviceCaps reports.
#include <gtest/gtest.h>

#include <cstdlib>

#include "canvas.h"
#include "platform/linux/gdi/surfaces.h"

namespace {

const COLORREF paper = RGB(1, 2, 3);
const COLORREF red = RGB(200, 10, 20);
const COLORREF blue = RGB(10, 20, 200);

// Within two steps per channel: filtering rounds.
bool near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 2 && std::abs(GetGValue(a) - GetGValue(b)) <= 2 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 2;
}

// Columns of one pixel, red and blue in turn.
void paintStripes(Canvas &canvas) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            canvas.setPixel(x, y, x % 2 ? blue : red);
}

TEST(StretchBlt, withoutHalftoneEachTargetPixelTakesTheNearestSourcePixel) {
    Canvas source(2, 2);
    source.setPixel(0, 0, red);
    source.setPixel(1, 0, blue);
    source.setPixel(0, 1, blue);
    source.setPixel(1, 1, red);
    Canvas target(6, 6, paper);
    SetStretchBltMode(target.dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(target.dc, 1, 1, 4, 4, source.dc, 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            COLORREF wanted = !inside ? paper : ((x - 1) / 2 == (y - 1) / 2 ? red : blue);
            ASSERT_EQ(target.at(x, y), wanted) << x << ", " << y;
        }
}

TEST(StretchBlt, halftoneAveragesWhatATargetPixelCovers) {
    Canvas source(8, 4);
    paintStripes(source);
    Canvas target(4, 2, paper);
    SetStretchBltMode(target.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(target.dc, 0, 0, 4, 2, source.dc, 0, 0, 8, 4, SRCCOPY));
    const COLORREF mixed = RGB(105, 15, 110);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_PRED2(near, target.at(x, y), mixed) << x << ", " << y;
}

// A filter reaching past the picture's edge must not fade the edge into black.
TEST(StretchBlt, halftoneKeepsAPlainPicturePlainUpToItsEdges) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{9, 6}, Case{4, 3}, Case{15, 10}}) {
        Canvas source(6, 4, red);
        Canvas target(c.width, c.height, paper);
        SetStretchBltMode(target.dc, HALFTONE);
        ASSERT_TRUE(StretchBlt(target.dc, 0, 0, c.width, c.height, source.dc, 0, 0, 6, 4, SRCCOPY));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_PRED2(near, target.at(x, y), red) << c.width << " x " << c.height << " at " << x << ", " << y;
    }
}

TEST(StretchBlt, partOfTheSourceAndClippedAtTheTarget) {
    Canvas source(4, 4, blue);
    source.setPixel(2, 2, red);
    source.setPixel(3, 2, red);
    source.setPixel(2, 3, red);
    source.setPixel(3, 3, red);
    Canvas target(4, 4, paper);
    ASSERT_TRUE(StretchBlt(target.dc, 2, 2, 4, 4, source.dc, 2, 2, 2, 2, SRCCOPY));
    EXPECT_EQ(target.at(1, 1), paper);
    EXPECT_EQ(target.at(2, 2), red);
    EXPECT_EQ(target.at(3, 3), red);
}

TEST(StretchBlt, refusesWhatItCannotDo) {
    Canvas source(4, 4, red);
    Canvas target(4, 4, paper);
    struct Case {
        const char *what;
        int width, height, sourceWidth, sourceHeight;
        DWORD rop;
    };
    const Case cases[] = {
        {"mirrored", -4, 4, 4, 4, SRCCOPY},
        {"an empty source", 4, 4, 0, 4, SRCCOPY},
        {"another raster operation", 4, 4, 4, 4, 0x00EE0086},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(StretchBlt(target.dc, 0, 0, c.width, c.height, source.dc, 0, 0, c.sourceWidth, c.sourceHeight,
                                c.rop))
            << c.what;
        EXPECT_EQ(target.at(0, 0), paper) << c.what;
    }
    EXPECT_FALSE(StretchBlt(nullptr, 0, 0, 4, 4, source.dc, 0, 0, 4, 4, SRCCOPY));
}

TEST(StretchBlt, stretchModeAndBrushOriginReportWhatTheyReplace) {
    Canvas canvas(2, 2);
    EXPECT_EQ(SetStretchBltMode(canvas.dc, HALFTONE), 1) << "BLACKONWHITE in a new DC";
    EXPECT_EQ(SetStretchBltMode(canvas.dc, COLORONCOLOR), HALFTONE);
    EXPECT_EQ(SetStretchBltMode(canvas.dc, 0), 0);
    EXPECT_EQ(SetStretchBltMode(canvas.dc, 5), 0);
    POINT previous = {-1, -1};
    EXPECT_TRUE(SetBrushOrgEx(canvas.dc, 3, 4, &previous));
    EXPECT_EQ(previous.x, 0);
    EXPECT_EQ(previous.y, 0);
    EXPECT_TRUE(SetBrushOrgEx(canvas.dc, 0, 0, &previous));
    EXPECT_EQ(previous.x, 3);
    EXPECT_EQ(previous.y, 4);
    EXPECT_FALSE(SetBrushOrgEx(nullptr, 0, 0, nullptr));
}

TEST(DeviceCaps, logicalPixelsPerInchAreTheSystemDpi) {
    Canvas canvas(2, 2);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(canvas.dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    setSystemDpi(144);
    EXPECT_EQ(GetDeviceCaps(canvas.dc, LOGPIXELSX), 144);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 144);
    EXPECT_EQ(GetDeviceCaps(screen, 8), 0) << "other capabilities are not reported";
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 0);
    setSystemDpi(96);
    ReleaseDC(nullptr, screen);
}

}  // namespace
