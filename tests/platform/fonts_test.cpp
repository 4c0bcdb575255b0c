// Fonts: LOGFONTW heights, the stock GUI font and the mapping of Windows faces.
#include <gtest/gtest.h>

#include <cstring>

#include "canvas.h"
#include "platform/linux/gdi/pixels.h"

namespace {

LOGFONTW stockDescription() {
    LOGFONTW description{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    return description;
}

HFONT fontOf(LONG height, const wchar_t *face = nullptr, LONG weight = FW_NORMAL) {
    LOGFONTW description = stockDescription();
    description.lfHeight = height;
    description.lfWeight = weight;
    if (face)
        wcscpy(description.lfFaceName, face);
    return CreateFontIndirectW(&description);
}

// Cell height and width of a text in a font, by DT_CALCRECT.
RECT measure(HFONT font, const wchar_t *text) {
    Canvas canvas(4, 4);
    HGDIOBJ previous = SelectObject(canvas.dc, font);
    RECT box{0, 0, 1000, 500};
    DrawTextW(canvas.dc, text, -1, &box, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(canvas.dc, previous);
    return box;
}

TEST(Fonts, stockGuiFontHasTheDocumentedDescription) {
    LOGFONTW description{};
    HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(GetObjectW(stock, sizeof description, &description), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(description.lfHeight, -11);
    EXPECT_EQ(description.lfWidth, 0);
    EXPECT_EQ(description.lfWeight, FW_NORMAL);
    EXPECT_EQ(description.lfItalic, 0);
    EXPECT_EQ(description.lfUnderline, 0);
    EXPECT_EQ(description.lfCharSet, 1);
    EXPECT_STREQ(description.lfFaceName, L"MS Shell Dlg");
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), stock);
}

TEST(Fonts, getObjectReportsSizeAndCopiesOnlyWhatFits) {
    HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
    EXPECT_EQ(GetObjectW(stock, 0, nullptr), static_cast<int>(sizeof(LOGFONTW)));
    LONG height = 0;
    EXPECT_EQ(GetObjectW(stock, sizeof height, &height), static_cast<int>(sizeof height));
    EXPECT_EQ(height, -11);
    EXPECT_EQ(GetObjectW(nullptr, sizeof height, &height), 0);
    EXPECT_EQ(GetStockObject(12345), nullptr);
}

TEST(Fonts, createdFontKeepsItsDescription) {
    LOGFONTW wanted = stockDescription();
    wanted.lfHeight = 26;
    wanted.lfWeight = FW_BOLD;
    wcscpy(wanted.lfFaceName, L"微软雅黑");
    HFONT font = CreateFontIndirectW(&wanted);
    LOGFONTW read{};
    EXPECT_EQ(GetObjectW(font, sizeof read, &read), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(memcmp(&read, &wanted, sizeof read), 0);
    DeleteObject(font);
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

TEST(Fonts, positiveHeightIsTheCellAndNegativeTheEm) {
    struct Case {
        LONG height;
        int cellAtLeast, cellAtMost;
    } cases[] = {
        {12, 12, 12}, {20, 20, 20}, {26, 26, 26}, {1, 1, 1},
        // An em of n pixels has a cell of a little more: ascent plus descent.
        {-11, 12, 15}, {-12, 13, 16}, {-20, 21, 26},
        // Zero: the stock font's size.
        {0, 12, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        HFONT font = fontOf(c.height);
        RECT box = measure(font, L"A100");
        EXPECT_GE(box.bottom, c.cellAtLeast);
        EXPECT_LE(box.bottom, c.cellAtMost);
        DeleteObject(font);
    }
    HFONT zero = fontOf(0), stock = fontOf(-11);
    EXPECT_EQ(measure(zero, L"A100").bottom, measure(stock, L"A100").bottom);
    DeleteObject(zero);
    DeleteObject(stock);
}

TEST(Fonts, largerHeightsDrawLargerText) {
    HFONT cell12 = fontOf(12), em12 = fontOf(-12), cell26 = fontOf(26);
    int widthCell12 = measure(cell12, L"A100").right;
    int widthEm12 = measure(em12, L"A100").right;
    int widthCell26 = measure(cell26, L"A100").right;
    EXPECT_GT(widthEm12, widthCell12);
    EXPECT_GT(widthCell26, 2 * widthCell12 - 4);
    DeleteObject(cell12);
    DeleteObject(em12);
    DeleteObject(cell26);
}

TEST(Fonts, windowsFacesResolveToFamiliesThatCoverTheirScript) {
    const std::string stockFamily = fontFamilyOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    EXPECT_FALSE(stockFamily.empty());
    struct Case {
        const wchar_t *face;
        bool chinese;
    } cases[] = {
        {L"微软雅黑", true},       {L"宋体", true},   {L"Microsoft YaHei", true}, {L"simsun", true},
        {L"MS Shell Dlg", false}, {L"Tahoma", false}, {L"No Such Face 42", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.face);
        HFONT font = fontOf(20, c.face);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(fontCovers(font, L'A'));
        if (c.chinese) {
            EXPECT_TRUE(fontCovers(font, L'随'));
            EXPECT_TRUE(fontCovers(font, L'色'));
        } else {
            EXPECT_EQ(fontFamilyOf(font), stockFamily);
        }
        DeleteObject(font);
    }
}

TEST(Fonts, boldDrawsHeavierStrokes) {
    auto inkOf = [](HFONT font) {
        Canvas canvas(80, 30);
        HGDIOBJ previous = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        RECT rect{0, 0, 80, 30};
        DrawTextW(canvas.dc, L"Primary", -1, &rect, DT_SINGLELINE);
        SelectObject(canvas.dc, previous);
        long darkness = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x)
                darkness += 255 - GetRValue(canvas.at(x, y));
        return darkness;
    };
    HFONT regular = fontOf(20), bold = fontOf(20, nullptr, FW_BOLD);
    EXPECT_GT(inkOf(bold), inkOf(regular) * 11 / 10);
    DeleteObject(regular);
    DeleteObject(bold);
}

}  // namespace
