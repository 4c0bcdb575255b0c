#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "core/color.h"
#include "screen/element.h"

namespace {

std::string hex(COLORREF color) {
    char text[16];
    snprintf(text, sizeof text, "x%08X", static_cast<unsigned>(color));
    return text;
}

struct BlendCase {
    COLORREF a;
    COLORREF b;
    int percent;
    COLORREF expected;
};

void PrintTo(const BlendCase &c, std::ostream *os) { *os << hex(c.a) << " into " << hex(c.b) << " at " << c.percent; }

class BlendColors : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendColors, mixesAsTheSchemeShowsIt) {
    const BlendCase &c = GetParam();
    EXPECT_EQ(blendColors(c.a, c.b, c.percent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendColors,
    ::testing::Values(
        // Tint of the start scheme; green lies just below 213 exactly and rounds up in single precision.
        BlendCase{0xF39621, 0xFFFFFF, 40, 0xFAD5A6},
        // Shade of the start scheme and of Blue 500.
        BlendCase{0xF39621, 0xFBDEBB, 10, 0xFAD6AB}, BlendCase{0xF39621, 0xF9CA90, 10, 0xF8C484},
        // 0.9 * 10 is 8.99999998 in double and 9 once rounded to single precision.
        BlendCase{0x000000, 0x0A0A0A, 10, 0x090909},
        // Percent at or beyond the ends, and equal colours, return an input unchanged.
        BlendCase{0x123456, 0xABCDEF, 0, 0xABCDEF}, BlendCase{0x123456, 0xABCDEF, -5, 0xABCDEF},
        BlendCase{0x123456, 0xABCDEF, 100, 0x123456}, BlendCase{0x123456, 0xABCDEF, 250, 0x123456},
        BlendCase{0x123456, 0x123456, 37, 0x123456}, BlendCase{0xFFFFFFFF, 0xFFFFFFFF, 50, 0xFFFFFFFF}),
    [](const ::testing::TestParamInfo<BlendCase> &info) {
        int percent = info.param.percent;
        return hex(info.param.a) + "_" + hex(info.param.b) + "_" + (percent < 0 ? "minus" : "") +
               std::to_string(percent < 0 ? -percent : percent);
    });

struct ContrastCase {
    COLORREF background;
    COLORREF expected;
};

void PrintTo(const ContrastCase &c, std::ostream *os) { *os << hex(c.background); }

class ContrastText : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastText, storesAndReturnsBlackOrWhite) {
    ScreenElement element{};
    element.backgroundColor = GetParam().background;
    element.textColor = 0x123456;
    EXPECT_EQ(contrastTextColor(&element), GetParam().expected);
    EXPECT_EQ(element.textColor, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastText,
    ::testing::Values(
        // #2196F3 weighs 125.619: white.
        ContrastCase{0xF39621, COLOR_WHITE}, ContrastCase{0xD27619, COLOR_WHITE},
        ContrastCase{0x3643F4, COLOR_WHITE}, ContrastCase{0x0000FF, COLOR_WHITE},
        ContrastCase{COLOR_BLACK, COLOR_WHITE}, ContrastCase{0xFBDEBB, COLOR_BLACK},
        ContrastCase{0xFFFF18, COLOR_BLACK}, ContrastCase{0xFFFF84, COLOR_BLACK},
        ContrastCase{COLOR_WHITE, COLOR_BLACK},
        // Threshold greys: 126.0 reads black, 125.0 white.
        ContrastCase{0x7E7E7E, COLOR_BLACK}, ContrastCase{0x7D7D7D, COLOR_WHITE},
        // #02D01D sums to 126 in decimals but just below it in double precision.
        ContrastCase{0x1DD002, COLOR_WHITE},
        // No background: black text.
        ContrastCase{COLOR_NONE, COLOR_BLACK}),
    [](const ::testing::TestParamInfo<ContrastCase> &info) { return hex(info.param.background); });

struct RatioCase {
    COLORREF a;
    COLORREF b;
    double expected;
};

TEST(ContrastRatio, agreesWithKnownPairsInEitherOrder) {
    const RatioCase cases[] = {
        {COLOR_BLACK, COLOR_WHITE, 21.0},
        {0x123456, 0x123456, 1.0},
        // #767676 is the lightest grey that still reads at 4.5:1 on white.
        {0x767676, COLOR_WHITE, 4.542},
        // The header buttons' blue: too little for white, plenty for black.
        {0xF39621, COLOR_WHITE, 3.124},
        {0xF39621, COLOR_BLACK, 6.721},
        {0x18FFFF, COLOR_WHITE, 1.073},
    };
    for (const RatioCase &c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.expected, 0.001) << hex(c.a) << " on " << hex(c.b);
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.expected, 0.001) << hex(c.b) << " on " << hex(c.a);
    }
}

TEST(StrongestContrastColor, picksBlackOrWhiteByLuminanceNotByTheTextRule) {
    const ContrastCase cases[] = {
        // White text reads on #2196F3 by the text rule, yet black stands out more.
        {0xF39621, COLOR_BLACK},
        {0xD27619, COLOR_WHITE},
        {0xFFFF18, COLOR_BLACK},
        // Either side of the grey where black and white are equally far: #757575 and #767676.
        {0x757575, COLOR_WHITE},
        {0x767676, COLOR_BLACK},
        {COLOR_BLACK, COLOR_WHITE},
        {COLOR_WHITE, COLOR_BLACK},
    };
    for (const ContrastCase &c : cases) {
        EXPECT_EQ(strongestContrastColor(c.background), c.expected) << hex(c.background);
        EXPECT_GE(contrastRatio(strongestContrastColor(c.background), c.background), 4.5) << hex(c.background);
    }
}

// A pair of system colours that are not black and white: whichever of the two
// stands out more, the first on a tie.
TEST(StrongerContrast, picksTheFartherOfTwoColours) {
    const COLORREF yellow = 0x00FFFF;
    const COLORREF navy = 0x800000;
    EXPECT_EQ(strongerContrast(COLOR_BLACK, yellow, navy), yellow);
    EXPECT_EQ(strongerContrast(COLOR_WHITE, yellow, navy), navy);
    EXPECT_EQ(strongerContrast(0xF39621, yellow, navy), navy);
    EXPECT_EQ(strongerContrast(0x808080, yellow, yellow), yellow);
    EXPECT_EQ(strongerContrast(0x808080, COLOR_WHITE, COLOR_WHITE), COLOR_WHITE);
}

struct CmykCase {
    COLORREF color;
    CmykColor expected;
};

void PrintTo(const CmykCase &c, std::ostream *os) { *os << hex(c.color); }

class ColorToCmyk : public ::testing::TestWithParam<CmykCase> {};

TEST_P(ColorToCmyk, truncatesPercentages) {
    CmykColor cmyk = colorToCmyk(GetParam().color);
    const CmykColor &expected = GetParam().expected;
    EXPECT_EQ(cmyk.cyan, expected.cyan);
    EXPECT_EQ(cmyk.magenta, expected.magenta);
    EXPECT_EQ(cmyk.yellow, expected.yellow);
    EXPECT_EQ(cmyk.black, expected.black);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorToCmyk,
                         ::testing::Values(CmykCase{0xF39621, {86, 38, 0, 4}}, CmykCase{COLOR_BLACK, {0, 0, 0, 100}},
                                           CmykCase{COLOR_WHITE, {0, 0, 0, 0}}, CmykCase{0x0000FF, {0, 100, 100, 0}},
                                           // 49.8 truncated, not rounded.
                                           CmykCase{0x808080, {0, 0, 0, 49}}, CmykCase{0xFFFF18, {90, 0, 0, 0}},
                                           CmykCase{0xD27619, {88, 43, 0, 17}}),
                         [](const ::testing::TestParamInfo<CmykCase> &info) { return hex(info.param.color); });

}  // namespace
