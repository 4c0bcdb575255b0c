// paintElement and paintActionButton on small offscreen surfaces.
#include <gtest/gtest.h>

#include "screen/compose.h"
#include "screen/element.h"
#include "screen/paint.h"
#include "testsurface.h"

namespace {

const COLORREF GROUND = 0x808080;
const COLORREF WHITE = 0xFFFFFF;
const COLORREF NONE = 0xFFFFFFFF;

// A free-standing element with the kind's usual defaults, in no list.
ScreenElement makeElement(ElementKind kind, int x, int y, int width, int height, COLORREF background) {
    ScreenElement element = {};
    element.kind = kind;
    element.backgroundColor = background;
    element.formatFlags = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
    element.shadeIndex = -1;
    element.rowIndex = -1;
    element.visible = 1;
    placeElement(&element, x, y, width, height);
    return element;
}

bool inside(const RECT &r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

class PaintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
        if (!sharedDefaultFont)
            sharedDefaultFont = createUiFont(nullptr, 12, FW_NORMAL);
    }
};

TEST_F(PaintTest, opaqueBackgroundCoversExactlyTheRect) {
    const ElementKind kinds[] = {Panel, Button, PaletteSwatch, SchemeSwatch};
    for (ElementKind kind : kinds) {
        SCOPED_TRACE(kind);
        TestSurface surface(24, 20, GROUND);
        ScreenElement element = makeElement(kind, 3, 4, 10, 5, 0x00C000);
        paintElement(&element, surface.dc(), 96);
        for (int y = 0; y < surface.height(); y++)
            for (int x = 0; x < surface.width(); x++)
                ASSERT_EQ(surface.pixel(x, y), inside(element.rect, x, y) ? 0x00C000u : GROUND)
                    << "at " << x << ", " << y;
    }
}

TEST_F(PaintTest, hiddenOrTransparentElementsFillNothing) {
    struct Case {
        const char *name;
        ElementKind kind;
        int visible;
        COLORREF background;
        const WCHAR *text;
    };
    const Case cases[] = {
        {"hidden panel with text", Panel, 0, 0x00C000, L"Hidden"},
        {"hidden action button", ActionButton, 0, 0x00C000, nullptr},
        {"panel without background", Panel, 1, NONE, nullptr},
        {"action button without background", ActionButton, 1, NONE, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface surface(70, 70, GROUND);
        ScreenElement element = makeElement(c.kind, 10, 10, 50, 50, c.background);
        element.visible = c.visible;
        setElementText(&element, c.text);
        paintElement(&element, surface.dc(), 96);
        EXPECT_EQ(surface.pixels(), std::vector<COLORREF>(70 * 70, GROUND));
        setElementText(&element, nullptr);
    }
}

// Thirty at 200 %.
TEST_F(PaintTest, textNeedsAWidthAboveFifteen) {
    struct Case {
        int width;
        int dpi;
        bool inked;
    };
    const Case cases[] = {{15, 96, false}, {16, 96, true}, {30, 192, false}, {31, 192, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.dpi);
        TestSurface surface(40, 30, WHITE);
        ScreenElement element = makeElement(Panel, 2, 2, c.width, 20, NONE);
        setElementText(&element, L"WWWW");
        paintElement(&element, surface.dc(), c.dpi);
        const RECT ink = inkBounds(surface, WHITE);
        EXPECT_EQ(ink.right > ink.left, c.inked);
        setElementText(&element, nullptr);
    }
}

TEST_F(PaintTest, textOnTransparentActionButtonStillDrawn) {
    TestSurface surface(70, 70, WHITE);
    ScreenElement element = makeElement(ActionButton, 10, 10, 50, 50, NONE);
    setElementText(&element, L"WWWW");
    paintElement(&element, surface.dc(), 96);
    const RECT ink = inkBounds(surface, WHITE);
    EXPECT_GT(ink.right, ink.left);
    setElementText(&element, nullptr);
}

// Two pixels at 200 %.
TEST_F(PaintTest, pressedMovesOnlyTheTextOnePixelRightAndDown) {
    for (int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        const int offset = dpi / 96;
        const COLORREF background = 0xE0E0E0;
        RECT inks[2];
        for (int pressed = 0; pressed < 2; pressed++) {
            TestSurface surface(60, 30, GROUND);
            ScreenElement element = makeElement(Button, 5, 5, 50, 20, background);
            element.formatFlags = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER;
            element.textInsets = {2, 2, 2, 2};
            element.pressed = pressed;
            setElementText(&element, L"Mix");
            paintElement(&element, surface.dc(), dpi);
            EXPECT_EQ(surface.pixel(5, 5), background);
            EXPECT_EQ(surface.pixel(54, 24), background);
            EXPECT_EQ(surface.pixel(4, 5), GROUND);
            EXPECT_EQ(surface.pixel(55, 25), GROUND);

            // Ink is whatever is neither the ground nor the button's own fill.
            RECT ink = {60, 30, 0, 0};
            for (int y = 0; y < 30; y++)
                for (int x = 0; x < 60; x++) {
                    const COLORREF p = surface.pixel(x, y);
                    if (p == GROUND || p == background)
                        continue;
                    ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                           std::max<LONG>(ink.bottom, y + 1)};
                }
            inks[pressed] = ink;
            setElementText(&element, nullptr);
        }
        ASSERT_GT(inks[0].right, inks[0].left);
        EXPECT_EQ(inks[1].left, inks[0].left + offset);
        EXPECT_EQ(inks[1].top, inks[0].top + offset);
        EXPECT_EQ(inks[1].right, inks[0].right + offset);
        EXPECT_EQ(inks[1].bottom, inks[0].bottom + offset);
    }
}

TEST_F(PaintTest, textTakesTheElementsColourAndGivesTheFontBack) {
    const COLORREF red = 0x0000FF;
    HFONT large = createUiFont(nullptr, 40, FW_BOLD);
    HFONT before = createUiFont(nullptr, 10, FW_NORMAL);
    TestSurface surface(120, 60, WHITE);
    HGDIOBJ original = SelectObject(surface.dc(), before);
    ScreenElement element = makeElement(Panel, 0, 0, 120, 60, NONE);
    element.font = large;
    element.textColor = red;
    setElementText(&element, L"HH");
    paintElement(&element, surface.dc(), 96);

    int solid = 0;
    for (COLORREF p : surface.pixels())
        solid += p == red;
    EXPECT_GT(solid, 20) << "the stems of a 40-pixel bold H are solid red";
    EXPECT_EQ(SelectObject(surface.dc(), original), static_cast<HGDIOBJ>(before));
    setElementText(&element, nullptr);
    DeleteObject(large);
    DeleteObject(before);
}

// The round button at (20, 20), 50 x 50: plus bars 12 x 2 and 2 x 12 in the middle.
TEST_F(PaintTest, actionButtonDrawsDiscShadowAndPlus) {
    const COLORREF accent = 0x3050C0;
    TestSurface surface(90, 90, GROUND);
    ScreenElement element = makeElement(ActionButton, 20, 20, 50, 50, accent);
    paintElement(&element, surface.dc(), 96);

    const RECT horizontal = {39, 44, 51, 46};
    const RECT vertical = {44, 39, 46, 51};
    for (int y = 36; y < 54; y++)
        for (int x = 36; x < 54; x++) {
            const bool onPlus = inside(horizontal, x, y) || inside(vertical, x, y);
            EXPECT_EQ(surface.pixel(x, y) == WHITE, onPlus) << "at " << x << ", " << y;
        }

    const POINT discPoints[] = {{45, 30}, {30, 45}, {35, 55}, {56, 38}, {45, 62}};
    for (POINT p : discPoints)
        EXPECT_EQ(surface.pixel(p.x, p.y), accent) << "disc at " << p.x << ", " << p.y;

    // Outside the disc the black rings darken the ground, fainter at each step
    // out, and four steps out it is untouched: left, right, top, bottom.
    const POINT sides[4][4] = {
        {{19, 45}, {18, 45}, {17, 45}, {16, 45}},
        {{71, 45}, {72, 45}, {73, 45}, {74, 45}},
        {{45, 19}, {45, 18}, {45, 17}, {45, 16}},
        {{45, 71}, {45, 72}, {45, 73}, {45, 74}},
    };
    for (const auto &side : sides) {
        for (int d = 0; d < 3; d++) {
            const COLORREF c = surface.pixel(side[d].x, side[d].y);
            const COLORREF further = surface.pixel(side[d + 1].x, side[d + 1].y);
            EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c))
                << "grey shadow at " << side[d].x << ", " << side[d].y << ": " << std::hex << c;
            EXPECT_LT(GetRValue(c), GetRValue(further)) << "at " << side[d].x << ", " << side[d].y;
        }
        EXPECT_EQ(surface.pixel(side[3].x, side[3].y), GROUND);
    }
    const POINT clearPoints[] = {{45, 12}, {12, 45}, {78, 45}, {45, 78}, {22, 22}, {68, 68}};
    for (POINT p : clearPoints)
        EXPECT_EQ(surface.pixel(p.x, p.y), GROUND) << "clear at " << p.x << ", " << p.y;
}

// At 200 % the button of 100 x 100 at (20, 20) has bars of 24 x 4 and a
// shadow twice as wide: still there six pixels out, gone at ten.
TEST_F(PaintTest, actionButtonAt200PercentHasItsPlusAndShadowScaled) {
    const COLORREF accent = 0x3050C0;
    TestSurface surface(140, 140, GROUND);
    ScreenElement element = makeElement(ActionButton, 20, 20, 100, 100, accent);
    paintElement(&element, surface.dc(), 192);

    const RECT horizontal = {58, 68, 82, 72};
    const RECT vertical = {68, 58, 72, 82};
    for (int y = 54; y < 86; y++)
        for (int x = 54; x < 86; x++) {
            const bool onPlus = inside(horizontal, x, y) || inside(vertical, x, y);
            ASSERT_EQ(surface.pixel(x, y) == WHITE, onPlus) << "at " << x << ", " << y;
        }
    const POINT shadowed[] = {{14, 70}, {125, 70}, {70, 14}, {70, 125}};
    for (POINT p : shadowed)
        EXPECT_LT(GetRValue(surface.pixel(p.x, p.y)), GetRValue(GROUND)) << "shadow at " << p.x << ", " << p.y;
    const POINT clear[] = {{10, 70}, {129, 70}, {70, 10}, {70, 129}};
    for (POINT p : clear)
        EXPECT_EQ(surface.pixel(p.x, p.y), GROUND) << "clear at " << p.x << ", " << p.y;
}

// With w = 5, (5 - 12) / 2 truncates to -3: the bar starts three pixels left of x.
TEST_F(PaintTest, narrowActionButtonTruncatesTheBarOffsetTowardZero) {
    TestSurface surface(40, 40, GROUND);
    ScreenElement element = makeElement(ActionButton, 20, 10, 5, 20, 0x3050C0);
    paintElement(&element, surface.dc(), 96);
    const int barTop = 10 + (20 - 2) / 2;
    EXPECT_NE(surface.pixel(16, barTop), WHITE);
    EXPECT_EQ(surface.pixel(17, barTop), WHITE);
    EXPECT_EQ(surface.pixel(28, barTop + 1), WHITE);
    EXPECT_NE(surface.pixel(29, barTop), WHITE);
}

TEST_F(PaintTest, measuringIgnoresFormatFlagsAndAddsInsets) {
    HDC screen = GetDC(nullptr);
    ScreenElement plain = makeElement(Panel, 0, 0, 0, 0, NONE);
    setElementText(&plain, L"Primary Shade");
    int plainWidth = -1;
    int plainHeight = -1;
    measureElementText(screen, &plain, 96, &plainWidth, &plainHeight);
    EXPECT_GT(plainWidth, 0);
    EXPECT_GT(plainHeight, 0);

    const uint32_t flagSets[] = {0, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER,
                                 DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER, DT_RIGHT | DT_BOTTOM};
    for (uint32_t flags : flagSets) {
        SCOPED_TRACE(flags);
        ScreenElement other = plain;
        other.text = nullptr;
        setElementText(&other, L"Primary Shade");
        other.formatFlags = flags;
        other.textInsets = {2, 3, 4, 5};
        int width = -1;
        int height = -1;
        measureElementText(screen, &other, 96, &width, &height);
        EXPECT_EQ(width, plainWidth + 6);
        EXPECT_EQ(height, plainHeight + 8);
        setElementText(&other, nullptr);
    }

    int heightOnly = -1;
    measureElementText(screen, &plain, 96, nullptr, &heightOnly);
    EXPECT_EQ(heightOnly, plainHeight);
    setElementText(&plain, nullptr);
    ReleaseDC(nullptr, screen);
}

// The insets are kept at 96 DPI and scaled one by one: 2 + 4 and 3 + 5 at 150 % are 3 + 6 and 5 + 8.
TEST_F(PaintTest, measuringWithoutTextGivesTheInsetsAlone) {
    struct Case {
        int dpi, width, height;
    };
    for (Case c : {Case{96, 6, 8}, Case{144, 9, 13}, Case{192, 12, 16}}) {
        SCOPED_TRACE(c.dpi);
        ScreenElement element = makeElement(Button, 0, 0, 0, 0, NONE);
        element.textInsets = {2, 3, 4, 5};
        // No DC at all: without text there is nothing to measure and no font to select.
        int width = -1;
        int height = -1;
        measureElementText(nullptr, &element, c.dpi, &width, &height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

}  // namespace
