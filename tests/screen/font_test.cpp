// createUiFont: the stock description, the face copy and the two fallbacks.
//
// Font creation is routed through a stand-in (the linker's --wrap) that can
// refuse chosen face names, since a real font system substitutes any face
// and would never let the fallbacks run.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "screen/paint.h"

#define REAL_CREATE_FONT __real__Z19CreateFontIndirectWPK8LOGFONTW
#define WRAPPED_CREATE_FONT __wrap__Z19CreateFontIndirectWPK8LOGFONTW

extern "C" HFONT REAL_CREATE_FONT(const LOGFONTW *font);

namespace {

std::vector<LOGFONTW> requested;
std::vector<std::wstring> refusedFaces;
bool refuseEverything = false;

}  // namespace

extern "C" HFONT WRAPPED_CREATE_FONT(const LOGFONTW *font) {
    requested.push_back(*font);
    if (refuseEverything)
        return nullptr;
    for (const std::wstring &face : refusedFaces)
        if (face == font->lfFaceName)
            return nullptr;
    return REAL_CREATE_FONT(font);
}

namespace {

LOGFONTW stockDescription() {
    LOGFONTW stock = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), &stock);
    return stock;
}

LOGFONTW describe(HFONT font) {
    LOGFONTW description = {};
    EXPECT_EQ(GetObjectW(font, sizeof(LOGFONTW), &description), static_cast<int>(sizeof(LOGFONTW)));
    return description;
}

std::wstring faceOf(const LOGFONTW &font) {
    return std::wstring(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE));
}

// Every field but the five the recipe sets and the face keeps its stock value.
void expectStockRest(const LOGFONTW &font, const LOGFONTW &stock) {
    EXPECT_EQ(font.lfEscapement, stock.lfEscapement);
    EXPECT_EQ(font.lfOrientation, stock.lfOrientation);
    EXPECT_EQ(font.lfStrikeOut, stock.lfStrikeOut);
    EXPECT_EQ(font.lfCharSet, stock.lfCharSet);
    EXPECT_EQ(font.lfOutPrecision, stock.lfOutPrecision);
    EXPECT_EQ(font.lfClipPrecision, stock.lfClipPrecision);
    EXPECT_EQ(font.lfQuality, stock.lfQuality);
    EXPECT_EQ(font.lfPitchAndFamily, stock.lfPitchAndFamily);
}

class UiFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        requested.clear();
        refusedFaces.clear();
        refuseEverything = false;
        stock = stockDescription();
        ASSERT_NE(faceOf(stock), L"");
    }
    void TearDown() override {
        refusedFaces.clear();
        refuseEverything = false;
    }
    LOGFONTW stock = {};
};

TEST_F(UiFontTest, noFaceKeepsTheStockFaceAtTheRequestedSize) {
    HFONT font = createUiFont(nullptr, 12, FW_NORMAL);
    ASSERT_NE(font, nullptr);
    const LOGFONTW made = describe(font);
    EXPECT_EQ(faceOf(made), faceOf(stock));
    EXPECT_EQ(made.lfHeight, 12);
    EXPECT_EQ(made.lfWidth, 0);
    EXPECT_EQ(made.lfWeight, FW_NORMAL);
    EXPECT_EQ(made.lfItalic, 0);
    EXPECT_EQ(made.lfUnderline, 0);
    expectStockRest(made, stock);
    EXPECT_EQ(requested.size(), 1u);
    DeleteObject(font);
}

TEST_F(UiFontTest, givenFaceIsUsedAtTheRequestedSizeAndWeight) {
    HFONT font = createUiFont(L"微软雅黑", 20, FW_BOLD);
    ASSERT_NE(font, nullptr);
    const LOGFONTW made = describe(font);
    EXPECT_EQ(faceOf(made), L"微软雅黑");
    EXPECT_EQ(made.lfHeight, 20);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    expectStockRest(made, stock);
    DeleteObject(font);
}

TEST_F(UiFontTest, refusedFaceFallsBackToTheStockFaceAtTheRequestedSize) {
    refusedFaces = {L"No Such Face"};
    HFONT font = createUiFont(L"No Such Face", 26, FW_BOLD);
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(requested.size(), 2u);
    const LOGFONTW made = describe(font);
    EXPECT_EQ(faceOf(made), faceOf(stock));
    EXPECT_EQ(made.lfHeight, 26);
    EXPECT_EQ(made.lfWidth, 0);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(made.lfItalic, 0);
    EXPECT_EQ(made.lfUnderline, 0);
    expectStockRest(made, stock);
    DeleteObject(font);
}

TEST_F(UiFontTest, whenEverySizedAttemptFailsTheStockDescriptionIsTriedUnchanged) {
    struct Case {
        const WCHAR *face;
        size_t attempts;
    };
    const Case cases[] = {{L"No Such Face", 3}, {nullptr, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attempts);
        requested.clear();
        refuseEverything = true;
        EXPECT_EQ(createUiFont(c.face, 26, FW_BOLD), nullptr);
        ASSERT_EQ(requested.size(), c.attempts);
        const LOGFONTW &last = requested.back();
        EXPECT_EQ(faceOf(last), faceOf(stock));
        EXPECT_EQ(last.lfHeight, stock.lfHeight);
        EXPECT_EQ(last.lfWeight, stock.lfWeight);
    }
}

TEST_F(UiFontTest, overlongFaceIsCutToTheFaceNameField) {
    const WCHAR *longFace = L"An Extremely Long Face Name Beyond Thirty-One Units";
    HFONT font = createUiFont(longFace, 12, FW_NORMAL);
    ASSERT_FALSE(requested.empty());
    const LOGFONTW &first = requested.front();
    EXPECT_EQ(first.lfFaceName[LF_FACESIZE - 1], L'\0');
    EXPECT_EQ(faceOf(first), std::wstring(longFace, LF_FACESIZE - 1));
    DeleteObject(font);
}

}  // namespace
