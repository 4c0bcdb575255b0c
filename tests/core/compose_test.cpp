#include <cstdint>
#include <string>

#include "core/commands.h"
#include "screen/paint.h"
#include "screen_fixture.h"

namespace {

class ComposeTest : public ::testing::Test {
protected:
    void SetUp() override {
        offscreenReset();
        window.hinstance = GetModuleHandleW(nullptr);
        composeMainScreen(window);
    }
    void TearDown() override {
        releaseMainWindow(window);
        offscreenReset();
    }
    MainWindow window;
};

struct SlotCase {
    ScreenElement *MainWindow::*slot;
    ElementKind kind;
    int commandId;
    const WCHAR *text;
    TextInsets insets;
    uint32_t formatFlags;
};

const TextInsets NO_INSETS = {0, 0, 0, 0};
const TextInsets SWATCH_INSETS = {2, 2, 2, 2};

// The composition table, in creation order. Texts of the scheme swatches come from the start scheme.
const SlotCase SLOTS[] = {
    {&MainWindow::headerBackdrop, Panel, 0, nullptr, NO_INSETS, 0x824},
    {&MainWindow::randomButton, Button, CMD_RANDOM, L"随机配色", SWATCH_INSETS, 0x825},
    {&MainWindow::copyButton, Button, CMD_COPY_ALL, L"复制颜色", SWATCH_INSETS, 0x825},
    {&MainWindow::chineseButton, Button, CMD_LANG_CHINESE, L"简体中文", SWATCH_INSETS, 0x825},
    {&MainWindow::englishButton, Button, CMD_LANG_ENGLISH, L"ENGLISH", SWATCH_INSETS, 0x825},
    {&MainWindow::aboutButton, Button, CMD_ABOUT, L"关于", SWATCH_INSETS, 0x825},
    {&MainWindow::previewTitleBar, Panel, 0, L"Preview", {4, 0, 4, 0}, 0x824},
    {&MainWindow::previewClock, Panel, 0, nullptr, NO_INSETS, 0x826},
    {&MainWindow::previewAppBar, Panel, 0, nullptr, NO_INSETS, 0x824},
    {&MainWindow::previewContent, Panel, 0, nullptr, NO_INSETS, 0x824},
    {&MainWindow::previewTitle, Panel, 0, L"Title", NO_INSETS, 0x824},
    {&MainWindow::previewAppName, Panel, 0, nullptr, NO_INSETS, 0x8024},
    {&MainWindow::previewDescription, Panel, 0, L"Description", NO_INSETS, 0x824},
    {&MainWindow::previewAccentLine, Panel, 0, nullptr, NO_INSETS, 0x824},
    {&MainWindow::previewPrimaryLine, Panel, 0, nullptr, NO_INSETS, 0x824},
    {&MainWindow::previewActionButton, ActionButton, 0, nullptr, NO_INSETS, 0x824},
    {&MainWindow::primaryHeading, Panel, 0, L"Primary", NO_INSETS, 0x25},
    {&MainWindow::primaryCaption, Panel, 0, L"Primary Shade", NO_INSETS, 0x25},
    {&MainWindow::primaryLightCaption, Panel, 0, L"Primary Light", NO_INSETS, 0x25},
    {&MainWindow::primaryDarkCaption, Panel, 0, L"Primary Dark", NO_INSETS, 0x25},
    {&MainWindow::primaryTextCaption, Panel, 0, L"Primary Text", NO_INSETS, 0x25},
    {&MainWindow::accentHeading, Panel, 0, L"Accent", NO_INSETS, 0x25},
    {&MainWindow::accentCaption, Panel, 0, L"Accent Shade", NO_INSETS, 0x25},
    {&MainWindow::accentLightCaption, Panel, 0, L"Accent Light", NO_INSETS, 0x25},
    {&MainWindow::primarySwatch, SchemeSwatch, 0, L"#2196F3", SWATCH_INSETS, 0x825},
    {&MainWindow::primaryLightSwatch, SchemeSwatch, 0, L"#BBDEFB", SWATCH_INSETS, 0x825},
    {&MainWindow::primaryDarkSwatch, SchemeSwatch, 0, L"#1976D2", SWATCH_INSETS, 0x825},
    {&MainWindow::primaryTextSwatch, SchemeSwatch, 0, L"#FFFFFF", SWATCH_INSETS, 0x825},
    {&MainWindow::accentSwatch, SchemeSwatch, 0, L"#18FFFF", SWATCH_INSETS, 0x825},
    {&MainWindow::accentLightSwatch, SchemeSwatch, 0, L"#84FFFF", SWATCH_INSETS, 0x825},
    {&MainWindow::tintBlock, SchemeSwatch, 0, nullptr, SWATCH_INSETS, 0x825},
    {&MainWindow::tintLabelBlock, SchemeSwatch, 0, L"Tint & Shades", SWATCH_INSETS, 0x825},
    {&MainWindow::shadeBlock, SchemeSwatch, 0, nullptr, SWATCH_INSETS, 0x825},
    {&MainWindow::tintChip, SchemeSwatch, 0, L"#A6D5FA", SWATCH_INSETS, 0x825},
    {&MainWindow::primaryChip, SchemeSwatch, 0, L"#2196F3", SWATCH_INSETS, 0x825},
    {&MainWindow::shadeChip, SchemeSwatch, 0, L"#ABD6FA", SWATCH_INSETS, 0x825},
};

TEST_F(ComposeTest, createsTheThirtySixElementsInTableOrder) {
    ASSERT_EQ(window.elements.count, 36);
    EXPECT_EQ(window.elementCount, 36);
    for (int i = 0; i < 36; ++i) {
        const SlotCase &c = SLOTS[i];
        ScreenElement *element = window.*c.slot;
        ASSERT_EQ(window.elements.items[i], element) << "position " << i;
        EXPECT_EQ(element->kind, c.kind) << i;
        EXPECT_EQ(element->commandId, c.commandId) << i;
        EXPECT_EQ(textOf(element), c.text ? c.text : L"") << i;
        EXPECT_EQ(element->textInsets.left, c.insets.left) << i;
        EXPECT_EQ(element->textInsets.top, c.insets.top) << i;
        EXPECT_EQ(element->textInsets.right, c.insets.right) << i;
        EXPECT_EQ(element->textInsets.bottom, c.insets.bottom) << i;
        EXPECT_EQ(element->formatFlags, c.formatFlags) << i;
        EXPECT_EQ(element->visible, 1) << i;
        EXPECT_EQ(element->inert, c.kind == Panel || c.kind == ActionButton ? 1 : 0) << i;
        EXPECT_EQ(element->shadeIndex, -1) << i;
        EXPECT_EQ(element->rowIndex, -1) << i;
        EXPECT_EQ(element->selectionMark, 0) << i;
    }
}

TEST_F(ComposeTest, fixedColoursOfButtonsPanelsAndCaptions) {
    for (ScreenElement *button : {window.randomButton, window.copyButton, window.chineseButton, window.englishButton,
                                  window.aboutButton}) {
        EXPECT_EQ(button->backgroundColor, 0xF39621u);
        EXPECT_EQ(button->textColor, 0xFFFFFFu);
    }
    EXPECT_EQ(window.headerBackdrop->backgroundColor, 0u);
    EXPECT_EQ(window.previewContent->backgroundColor, 0xF5F5F5u);
    for (ScreenElement *transparent : {window.previewTitle, window.previewAppName, window.previewDescription})
        EXPECT_EQ(transparent->backgroundColor, 0xFFFFFFFFu);
    for (ScreenElement *caption : {window.primaryHeading, window.primaryCaption, window.primaryLightCaption,
                                   window.primaryDarkCaption, window.primaryTextCaption, window.accentHeading,
                                   window.accentCaption, window.accentLightCaption})
        EXPECT_EQ(caption->textColor, 0x757575u);
}

TEST_F(ComposeTest, startSchemeIsAppliedToThePreview) {
    EXPECT_EQ(window.scheme.primary, 0xF39621u);
    EXPECT_EQ(window.scheme.primaryLight, 0xFBDEBBu);
    EXPECT_EQ(window.scheme.primaryDark, 0xD27619u);
    EXPECT_EQ(window.scheme.primaryText, 0xFFFFFFu);
    EXPECT_EQ(window.scheme.accent, 0xFFFF18u);
    EXPECT_EQ(window.scheme.accentLight, 0xFFFF84u);

    EXPECT_EQ(window.previewAppBar->backgroundColor, 0xF39621u);
    EXPECT_EQ(window.previewTitleBar->backgroundColor, 0xD27619u);
    EXPECT_EQ(window.previewClock->backgroundColor, 0xD27619u);
    EXPECT_EQ(window.previewTitleBar->textColor, 0xFFFFFFu);
    EXPECT_EQ(window.previewClock->textColor, 0xFFFFFFu);
    EXPECT_EQ(window.previewActionButton->backgroundColor, 0xFFFF18u);
    EXPECT_EQ(window.previewAccentLine->backgroundColor, 0xFFFF84u);
    EXPECT_EQ(window.previewPrimaryLine->backgroundColor, 0xFBDEBBu);
    EXPECT_EQ(window.previewAppName->textColor, 0xFFFFFFu);
    EXPECT_EQ(window.previewDescription->textColor, 0xFBDEBBu);
    EXPECT_EQ(window.previewTitle->textColor, 0xFFFF84u);
    EXPECT_EQ(window.tintBlock->backgroundColor, 0xFAD5A6u);
    EXPECT_EQ(window.shadeBlock->backgroundColor, 0xFAD6ABu);
    EXPECT_EQ(window.tintLabelBlock->backgroundColor, 0xF39621u);
    EXPECT_EQ(window.tintLabelBlock->textColor, 0xFFFFFFu);
    EXPECT_EQ(window.primaryTextSwatch->backgroundColor, 0xFFFFFFu);
    EXPECT_EQ(window.primaryTextSwatch->textColor, 0u);
    EXPECT_EQ(window.accentSwatch->textColor, 0u);
}

TEST_F(ComposeTest, headerBandObjectsAreLoadedAndTheBannerSelected) {
    EXPECT_NE(window.bannerDC, nullptr);
    EXPECT_NE(window.bannerBitmap, nullptr);
    EXPECT_NE(window.textureBitmap, nullptr);
    EXPECT_NE(window.textureBrush, nullptr);
    EXPECT_NE(window.bannerBitmap, window.textureBitmap);
    HDC probe = CreateCompatibleDC(nullptr);
    HBITMAP spare = CreateCompatibleBitmap(probe, 1, 1);
    EXPECT_EQ(SelectObject(window.bannerDC, spare), window.bannerBitmap);
    DeleteDC(probe);
}

TEST_F(ComposeTest, headingsEachGetTheirOwnFont) {
    EXPECT_NE(window.previewAppName->font, nullptr);
    EXPECT_NE(window.primaryHeading->font, nullptr);
    EXPECT_NE(window.accentHeading->font, nullptr);
    EXPECT_NE(window.primaryHeading->font, window.accentHeading->font);
    EXPECT_NE(sharedDefaultFont, nullptr);
}

TEST_F(ComposeTest, fontsFollowTheirDescriptions) {
    struct {
        HFONT font;
        const WCHAR *face;
        LONG height;
        LONG weight;
    } cases[] = {
        {sharedDefaultFont, nullptr, 12, 400},
        {window.previewAppName->font, L"微软雅黑", 26, 400},
        {window.primaryHeading->font, L"微软雅黑", 20, 700},
        {window.accentHeading->font, L"微软雅黑", 20, 700},
    };
    LOGFONTW stock = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    for (const auto &c : cases) {
        LOGFONTW font = {};
        ASSERT_EQ(GetObjectW(c.font, sizeof font, &font), static_cast<int>(sizeof font));
        EXPECT_EQ(font.lfHeight, c.height);
        EXPECT_EQ(font.lfWidth, 0);
        EXPECT_EQ(font.lfWeight, c.weight);
        EXPECT_EQ(font.lfItalic, 0);
        EXPECT_EQ(font.lfUnderline, 0);
        EXPECT_EQ(std::wstring(font.lfFaceName), c.face ? c.face : stock.lfFaceName);
    }
}

}  // namespace
