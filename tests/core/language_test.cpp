/*
 * Checks that applyLanguage rewrites the title, the language field and the texts listed below, and
 * leaves fixed texts such as shade captions and colour codes alone. The fixture builds the main
 * screen first. SetUp then gives that screen a real window so the title can be read back. Each row
 * of TEXTS reaches one element through a member pointer, and the two hue tables give the name cell
 * text for each palette row.
 */
#include <string>

#include "core/commands.h"
#include "screen/language.h"
#include "screen_fixture.h"

namespace {

struct TextRow {
    // Member pointer into MainWindow, so that window.*slot reads the element for this row on
    // whichever window the test uses.
    ScreenElement *MainWindow::*slot;
    const WCHAR *english;
    const WCHAR *chinese;
};

// The two language buttons keep their own label in both languages, so those rows expect the same
// text twice.
const TextRow TEXTS[] = {
    {&MainWindow::randomButton, L"Random Color", L"随机配色"},
    {&MainWindow::copyButton, L"Copy Color", L"复制颜色"},
    {&MainWindow::chineseButton, L"简体中文", L"简体中文"},
    {&MainWindow::englishButton, L"English", L"English"},
    {&MainWindow::aboutButton, L"About", L"关于"},
    {&MainWindow::previewTitleBar, L"Preview", L"预览"},
    {&MainWindow::previewTitle, L"Title", L"标题"},
    {&MainWindow::previewAppName, L"Swatchery", L"绚格"},
    {&MainWindow::previewDescription, L"Description", L"描述"},
    {&MainWindow::primaryHeading, L"Primary", L"主要颜色"},
    {&MainWindow::primaryCaption, L"Primary Shade", L"主要深色"},
    {&MainWindow::primaryLightCaption, L"Primary Light", L"主要浅色"},
    {&MainWindow::primaryDarkCaption, L"Primary Dark", L"主要强调"},
    {&MainWindow::primaryTextCaption, L"Primary Text", L"主要文本"},
    {&MainWindow::accentHeading, L"Accent", L"重点颜色"},
    {&MainWindow::accentCaption, L"Accent Shade", L"重点深色"},
    {&MainWindow::accentLightCaption, L"Accent Light", L"重点浅色"},
};

// Indexed by palette row: 19 names for rows 0 to 18, in the same order as the Chinese table below.
const WCHAR *const ENGLISH_HUES[] = {L"Red",    L"Pink",      L"Purple",      L"Deep Purple", L"Indigo",
                                     L"Blue",   L"Light Blue", L"Cyan",       L"Teal",        L"Green",
                                     L"Light Green", L"Lime", L"Yellow",      L"Amber",       L"Orange",
                                     L"Deep Orange", L"Brown", L"Grey",       L"Blue Grey"};
const WCHAR *const CHINESE_HUES[] = {L"红色", L"粉红", L"紫色", L"深紫", L"靛蓝", L"蓝色", L"浅蓝",
                                     L"青色", L"蓝绿", L"绿色", L"浅绿", L"石灰", L"黄色", L"琥珀",
                                     L"橙色", L"深橙", L"棕色", L"灰色", L"蓝灰"};

// The window only has to exist and hold a title, so every message goes to the default handler.
LRESULT CALLBACK plainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class LanguageTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = plainWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"LanguageTestWindow";
        ASSERT_NE(RegisterClassExW(&windowClass), 0);
        // The handle goes into the fixture's window record, which is where applyLanguage sets the
        // title.
        window.hwnd = CreateWindowExW(0, L"LanguageTestWindow", L"", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window.hwnd, nullptr);
    }

    std::wstring title() {
        WCHAR text[64] = {};
        // Titles longer than 63 characters would come back cut off at the 64-character buffer.
        GetWindowTextW(window.hwnd, text, 64);
        return text;
    }

    void expectLanguage(bool chinese) {
        for (const TextRow &row : TEXTS)
            EXPECT_EQ(textOf(window.*row.slot), chinese ? row.chinese : row.english);
        for (int row = 0; row < 19; ++row)
            EXPECT_EQ(textOf(cell(row, SHADE_NAME)), chinese ? CHINESE_HUES[row] : ENGLISH_HUES[row]) << row;
        // The last four checks hold in either language: the tint label, shade captions and the
        // start primary's code (#2196F3) are never translated.
        EXPECT_EQ(textOf(window.tintLabelBlock), L"Tint & Shades");
        EXPECT_EQ(textOf(cell(0, SHADE_A100)), L"A100");
        EXPECT_EQ(textOf(cell(17, SHADE_500)), L"500");
        EXPECT_EQ(textOf(window.primarySwatch), L"#2196F3");
    }
};

TEST_F(LanguageTest, chineseThenEnglishRewritesEveryText) {
    // Switching in both directions shows the rewrite runs each time and does not depend on the
    // starting state.
    applyLanguage(window, CMD_LANG_CHINESE);
    EXPECT_EQ(window.language, CMD_LANG_CHINESE);
    EXPECT_EQ(title(), L"绚格工具");
    expectLanguage(true);
    applyLanguage(window, CMD_LANG_ENGLISH);
    EXPECT_EQ(window.language, CMD_LANG_ENGLISH);
    EXPECT_EQ(title(), L"Swatchery");
    expectLanguage(false);
}

TEST_F(LanguageTest, anyOtherIdMeansEnglish) {
    // Each pass first switches to Chinese, so a fallback to English shows up as a change rather
    // than a leftover.
    for (int id : {0, 113, -1, 110}) {
        applyLanguage(window, CMD_LANG_CHINESE);
        applyLanguage(window, id);
        EXPECT_EQ(window.language, CMD_LANG_ENGLISH) << id;
        EXPECT_EQ(title(), L"Swatchery");
        expectLanguage(false);
    }
}

TEST_F(LanguageTest, switchDropsTheBackBuffer) {
    // Nonzero sizes are set first so that the zeros checked below can only come from applyLanguage
    // dropping the back buffer.
    window.backWidth = 784;
    window.backHeight = 562;
    applyLanguage(window, CMD_LANG_ENGLISH);
    EXPECT_EQ(window.backDC, nullptr);
    EXPECT_EQ(window.backWidth, 0);
    EXPECT_EQ(window.backHeight, 0);
}

TEST(HueName, outsideThePaletteThereIsNone) {
    // Valid rows are 0 to 18, so -1 and 19 give no name, while row 17 gives its Chinese name.
    EXPECT_EQ(hueName(-1, CMD_LANG_ENGLISH), nullptr);
    EXPECT_EQ(hueName(19, CMD_LANG_CHINESE), nullptr);
    EXPECT_EQ(std::wstring(hueName(17, CMD_LANG_CHINESE)), L"灰色");
}

}  // namespace
