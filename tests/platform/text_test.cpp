// DrawTextW: placement by the format flags, measuring, ellipsis, prefixes,
// clipping and the background modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "canvas.h"
#include "platform/linux/gdi/gdistate.h"
#include "platform/linux/gdi/surfaces.h"

namespace {

const COLORREF paper = RGB(255, 255, 255);
const COLORREF black = RGB(0, 0, 0);

// The program's default font: the stock description at height 12, weight 400.
HFONT uiFont(LONG height = 12, LONG weight = FW_NORMAL, const wchar_t *face = nullptr) {
    LOGFONTW description{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    description.lfHeight = height;
    description.lfWeight = weight;
    if (face)
        wcscpy(description.lfFaceName, face);
    return CreateFontIndirectW(&description);
}

struct TextCanvas : Canvas {
    HFONT font;
    HGDIOBJ previousFont;
    explicit TextCanvas(int width, int height, HFONT font = uiFont(), HDC reference = nullptr)
        : Canvas(width, height, paper, reference), font(font) {
        previousFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
    }
    ~TextCanvas() {
        SelectObject(dc, previousFont);
        DeleteObject(font);
    }
    RECT measure(const wchar_t *text, UINT flags = 0) {
        RECT box{0, 0, 1000, 500};
        DrawTextW(dc, text, -1, &box, flags | DT_CALCRECT);
        return box;
    }
};

TEST(DrawText, linesLandWhereTheFormatFlagsPutThem) {
    struct Case {
        const char *name;
        UINT flags;
    } cases[] = {
        {"left, top", DT_SINGLELINE},
        {"left, vertical centre", DT_SINGLELINE | DT_VCENTER},
        {"centre, vertical centre", DT_SINGLELINE | DT_VCENTER | DT_CENTER},
        {"right, vertical centre", DT_SINGLELINE | DT_VCENTER | DT_RIGHT},
        {"right, bottom", DT_SINGLELINE | DT_BOTTOM | DT_RIGHT},
        {"centre, no prefix", DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextCanvas canvas(120, 50);
        RECT size = canvas.measure(L"A100");
        int width = size.right, cell = size.bottom;
        RECT rect{10, 5, 110, 45};
        int left = rect.left, top = rect.top;
        if (c.flags & DT_CENTER)
            left = rect.left + (rect.right - rect.left - width) / 2;
        if (c.flags & DT_RIGHT)
            left = rect.right - width;
        if (c.flags & DT_VCENTER)
            top = rect.top + (rect.bottom - rect.top - cell) / 2;
        if (c.flags & DT_BOTTOM)
            top = rect.bottom - cell;

        int returned = DrawTextW(canvas.dc, L"A100", -1, &rect, c.flags);
        EXPECT_EQ(returned, c.flags & (DT_VCENTER | DT_BOTTOM) ? top + cell - rect.top : cell);
        RECT ink = canvas.inkBox(paper);
        ASSERT_NE(ink.right, 0);
        // The ink lies in the text's cell, one pixel of slack for side bearings.
        EXPECT_GE(ink.left, left - 1);
        EXPECT_LE(ink.right, left + width + 1);
        EXPECT_GE(ink.top, top);
        EXPECT_LE(ink.bottom, top + cell);
        // And fills most of it: digits reach from near the baseline to near the cell's top.
        EXPECT_LE(ink.left, left + 2);
        EXPECT_GE(ink.right, left + width - 2);
        EXPECT_GE(ink.bottom - ink.top, cell / 2);
    }
}

TEST(DrawText, centredTextHasEqualMarginsWithinAPixel) {
    TextCanvas canvas(101, 41);
    RECT rect{0, 0, 101, 41};
    DrawTextW(canvas.dc, L"#2196F3", -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    RECT size = canvas.measure(L"#2196F3");
    RECT ink = canvas.inkBox(paper);
    int leftMargin = ink.left, rightMargin = 101 - ink.right;
    EXPECT_LE(std::abs(leftMargin - rightMargin), 2);
    int cellTop = (41 - size.bottom) / 2;
    EXPECT_GE(ink.top, cellTop);
    EXPECT_LE(ink.bottom, cellTop + size.bottom);
}

TEST(DrawText, measuringGrowsWithTheTextAndIgnoresAlignment) {
    TextCanvas canvas(10, 10);
    const wchar_t *texts[] = {L"A", L"A1", L"A10", L"A100", L"A100 Indigo"};
    int previous = 0;
    for (const wchar_t *text : texts) {
        SCOPED_TRACE(testing::Message() << text);
        RECT plain = canvas.measure(text);
        EXPECT_GT(plain.right, previous);
        previous = plain.right;
        EXPECT_EQ(plain.left, 0);
        EXPECT_EQ(plain.top, 0);
        EXPECT_EQ(plain.bottom, 12);
        for (UINT flags : {UINT(DT_CENTER), UINT(DT_RIGHT), UINT(DT_SINGLELINE | DT_VCENTER | DT_CENTER),
                           UINT(DT_END_ELLIPSIS | DT_SINGLELINE)}) {
            RECT aligned = canvas.measure(text, flags);
            EXPECT_EQ(aligned.right, plain.right) << flags;
            EXPECT_EQ(aligned.bottom, plain.bottom) << flags;
        }
    }
    // Measuring keeps the rectangle's origin and draws nothing.
    RECT box{7, 9, 8, 10};
    EXPECT_EQ(DrawTextW(canvas.dc, L"A100", -1, &box, DT_CALCRECT), 12);
    EXPECT_EQ(box.left, 7);
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.bottom, 21);
    EXPECT_EQ(canvas.inkBox(paper).right, 0);
}

TEST(DrawText, lineBreaksMakeLinesUnlessSingleLine) {
    TextCanvas canvas(10, 10);
    struct Case {
        const wchar_t *text;
        UINT flags;
        int lines;
    } cases[] = {
        {L"ab\ncd", 0, 2}, {L"ab\r\ncd", 0, 2}, {L"ab\rcd\nef", 0, 3}, {L"ab\n", 0, 2}, {L"ab\ncd", DT_SINGLELINE, 1},
    };
    for (const Case &c : cases) {
        RECT box = canvas.measure(c.text, c.flags);
        EXPECT_EQ(box.bottom, 12 * c.lines);
    }
    EXPECT_EQ(canvas.measure(L"a\nbbbb").right, canvas.measure(L"bbbb").right);
}

TEST(DrawText, countLimitsTheTextAndMinusOneMeansZeroTerminated) {
    TextCanvas canvas(10, 10);
    RECT limited{0, 0, 1000, 500};
    DrawTextW(canvas.dc, L"A100 and more", 4, &limited, DT_CALCRECT);
    EXPECT_EQ(limited.right, canvas.measure(L"A100").right);
    RECT empty{3, 4, 50, 50};
    EXPECT_EQ(DrawTextW(canvas.dc, L"", -1, &empty, DT_CALCRECT), 0);
    EXPECT_EQ(empty.right, 3);
    EXPECT_EQ(DrawTextW(nullptr, L"A", -1, &empty, 0), 0);
    EXPECT_EQ(DrawTextW(canvas.dc, nullptr, -1, &empty, 0), 0);
    EXPECT_EQ(DrawTextW(canvas.dc, L"A", -1, nullptr, 0), 0);
}

TEST(DrawText, prefixCharactersFollowTheAmpersandRules) {
    TextCanvas canvas(10, 10);
    struct Case {
        const wchar_t *text;
        const wchar_t *shownAs;
    } cases[] = {{L"A&&B", L"A&B"}, {L"&Copy", L"Copy"}, {L"Copy&", L"Copy"}, {L"&&", L"&"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        EXPECT_EQ(canvas.measure(c.text).right, canvas.measure(c.shownAs, DT_NOPREFIX).right);
    }
    EXPECT_GT(canvas.measure(L"A&&B", DT_NOPREFIX).right, canvas.measure(L"A&&B").right);
}

TEST(DrawText, prefixedCharacterIsUnderlined) {
    TextCanvas underlined(60, 20), plain(60, 20);
    RECT rect{0, 0, 60, 20};
    DrawTextW(underlined.dc, L"&x", -1, &rect, DT_SINGLELINE);
    DrawTextW(plain.dc, L"x", -1, &rect, DT_SINGLELINE);
    RECT withLine = underlined.inkBox(paper), without = plain.inkBox(paper);
    EXPECT_GT(withLine.bottom, without.bottom);
    EXPECT_LE(withLine.bottom, 12);
}

TEST(DrawText, endEllipsisCutsLongTextInsideTheRectangle) {
    const wchar_t *text = L"Swatchery makes colour schemes";
    TextCanvas cut(200, 20), clipped(200, 20);
    RECT rect{10, 0, 90, 20};
    DrawTextW(cut.dc, text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    DrawTextW(clipped.dc, text, -1, &rect, DT_SINGLELINE | DT_VCENTER);
    EXPECT_FALSE(cut.hasInkOutside(rect, paper));
    EXPECT_FALSE(clipped.hasInkOutside(rect, paper));
    // The cut text ends in the ellipsis, which a merely clipped text lacks.
    EXPECT_GE(cut.inkBox(paper).right, 80);
    bool differs = false;
    for (int x = 60; x < 90 && !differs; ++x)
        for (int y = 0; y < 20 && !differs; ++y)
            differs = cut.at(x, y) != clipped.at(x, y);
    EXPECT_TRUE(differs);

    // A text that fits is drawn as it is.
    TextCanvas fits(200, 20), reference(200, 20);
    DrawTextW(fits.dc, L"A100", -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS);
    DrawTextW(reference.dc, L"A100", -1, &rect, DT_SINGLELINE);
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(fits.at(x, y), reference.at(x, y));
}

TEST(DrawText, textIsClippedToItsRectangle) {
    struct Case {
        const char *name;
        RECT rect;
        UINT flags;
    } cases[] = {
        {"too short", {5, 8, 120, 13}, DT_SINGLELINE | DT_VCENTER},
        {"too narrow, centred", {30, 0, 40, 20}, DT_SINGLELINE | DT_CENTER},
        {"too narrow, right", {0, 0, 12, 20}, DT_SINGLELINE | DT_RIGHT},
        {"inverted", {50, 15, 10, 2}, DT_SINGLELINE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextCanvas canvas(130, 30);
        RECT rect = c.rect;
        DrawTextW(canvas.dc, L"Random scheme", -1, &rect, c.flags);
        EXPECT_FALSE(canvas.hasInkOutside(c.rect, paper));
    }
}

TEST(DrawText, clippingDoesNotOutliveTheCall) {
    TextCanvas canvas(40, 20);
    RECT small{0, 0, 5, 5};
    DrawTextW(canvas.dc, L"A100", -1, &small, DT_SINGLELINE);
    HBRUSH brush = CreateSolidBrush(black);
    RECT corner{30, 10, 40, 20};
    FillRect(canvas.dc, &corner, brush);
    DeleteObject(brush);
    EXPECT_EQ(canvas.at(39, 19), black);
}

TEST(DrawText, backgroundModeDecidesWhetherTheCellIsFilled) {
    const COLORREF box = RGB(0, 128, 0);
    struct Case {
        int mode;
        COLORREF corner;
    } cases[] = {{TRANSPARENT, paper}, {OPAQUE, box}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        TextCanvas canvas(60, 30);
        SetBkMode(canvas.dc, c.mode);
        SetBkColor(canvas.dc, box);
        SetTextColor(canvas.dc, RGB(255, 0, 0));
        RECT rect{5, 5, 55, 25};
        DrawTextW(canvas.dc, L"A1", -1, &rect, DT_SINGLELINE);
        RECT size = canvas.measure(L"A1");
        // The cell's top-left and bottom-right corners carry no glyph ink.
        EXPECT_EQ(canvas.at(5, 5), c.corner);
        EXPECT_EQ(canvas.at(5 + size.right - 1, 5 + size.bottom - 1), c.corner);
        EXPECT_EQ(canvas.at(5 + size.right + 1, 6), paper);
        EXPECT_EQ(canvas.at(6, 5 + size.bottom), paper);
    }
}

TEST(DrawText, glyphsBlendTheTextColourOverThePicture) {
    TextCanvas canvas(40, 20);
    SetTextColor(canvas.dc, RGB(0, 0, 255));
    RECT rect{0, 0, 40, 20};
    DrawTextW(canvas.dc, L"A100", -1, &rect, DT_SINGLELINE);
    // Blue over white: every touched pixel keeps full blue and loses equal red
    // and green; the stems lose most of them.
    int darkest = 255;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            COLORREF pixel = canvas.at(x, y);
            ASSERT_EQ(GetBValue(pixel), 255) << x << ", " << y;
            ASSERT_EQ(GetRValue(pixel), GetGValue(pixel)) << x << ", " << y;
            darkest = std::min(darkest, static_cast<int>(GetRValue(pixel)));
        }
    EXPECT_LT(darkest, 64);
}

TEST(DrawText, chineseTextDrawsInk) {
    for (const wchar_t *face : {static_cast<const wchar_t *>(nullptr), L"微软雅黑", L"宋体"}) {
        SCOPED_TRACE(testing::Message() << (face ? face : L"(stock)"));
        TextCanvas canvas(120, 40, uiFont(20, FW_BOLD, face));
        RECT rect{0, 0, 120, 40};
        DrawTextW(canvas.dc, L"随机配色", -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        RECT ink = canvas.inkBox(paper);
        // Four full-width characters of a 20-pixel cell: each close to square.
        EXPECT_GE(ink.right - ink.left, 4 * 12);
        EXPECT_GE(ink.bottom - ink.top, 10);
    }
}

TEST(DrawText, measuresInLogicalPixelsOnAHiDpiPicture) {
    cairo_surface_t *window = scaledSurface(100, 30, 2);
    HDC windowDc = createSurfaceDC(window);
    TextCanvas scaled(100, 30, uiFont(), windowDc), plain(100, 30);
    RECT a = scaled.measure(L"#2196F3"), b = plain.measure(L"#2196F3");
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.bottom, b.bottom);
    RECT rect{0, 0, 100, 30};
    DrawTextW(scaled.dc, L"#2196F3", -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_FALSE(scaled.hasInkOutside(RECT{(100 - a.right) / 2 - 1, (30 - a.bottom) / 2, (100 + a.right) / 2 + 2,
                                           (30 + a.bottom) / 2 + 1},
                                      paper));
    destroySurfaceDC(windowDc);
    cairo_surface_destroy(window);
}

// Each About box measures its template font, made anew each time: the lines
// of a deleted font leave the cache with it, instead of waiting there and
// pushing out the lines of the fonts still in use.
TEST(DrawText, aDeletedFontTakesItsLinesOutOfTheCache) {
    const size_t cached = gdiState().textCache.size();
    {
        TextCanvas canvas(200, 30, uiFont(13));
        canvas.measure(L"abcdefghijklmnopqrstuvwxyz");
        canvas.measure(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(gdiState().textCache.size(), cached + 2);
    }
    EXPECT_EQ(gdiState().textCache.size(), cached);
}

TEST(ExtTextOut, drawsTextWithItsCellAtThePoint) {
    TextCanvas canvas(60, 30);
    SetBkMode(canvas.dc, OPAQUE);
    SetBkColor(canvas.dc, RGB(0, 128, 0));
    EXPECT_TRUE(ExtTextOutW(canvas.dc, 10, 8, 0, nullptr, L"A1", 2, nullptr));
    RECT size = canvas.measure(L"A1");
    EXPECT_EQ(canvas.at(10, 8), RGB(0, 128, 0));
    EXPECT_EQ(canvas.at(9, 8), paper);
    EXPECT_EQ(canvas.at(10, 8 + size.bottom), paper);
}

}  // namespace
