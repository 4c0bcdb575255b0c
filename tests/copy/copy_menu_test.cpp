// The copy menu on the running program: right clicks through the input path,
// the menu's entries in both languages, what each entry puts on the clipboard,
// the copy button, and the elements that open no menu.
#include "shell/program_fixture.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/commands.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "shell/copymenu.h"
#include "shell/pointer.h"

namespace {

// The Copy All text for the start scheme. It has a heading line, then one line per scheme colour
// as name:#hex,RGB(r,g,b),CMYK(c,m,y,k), each ending in CR LF.
const std::wstring START_REPORT =
    L"Swatchery\r\n"
    L"Primary Shade:#2196F3,RGB(33,150,243),CMYK(86,38,0,4)\r\n"
    L"Primary Light:#BBDEFB,RGB(187,222,251),CMYK(25,11,0,1)\r\n"
    L"Primary Dark:#1976D2,RGB(25,118,210),CMYK(88,43,0,17)\r\n"
    L"Primary Text:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
    L"Accent Shade:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
    L"Accent Light:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n";

// One expected menu entry. Separators carry id 0 and empty text.
struct ExpectedItem {
    bool separator;
    UINT_PTR id;
    const wchar_t *text;
};

// The seven entries in the order shown. The separator sits between the five single-format entries
// and Copy All.
const ExpectedItem ENGLISH_MENU[] = {
    {false, CMD_COPY_HTML, L"Copy For HTML"},   {false, CMD_COPY_RGB, L"Copy For RGB"},
    {false, CMD_COPY_CMYK, L"Copy For CMYK"},   {false, CMD_COPY_HEX, L"Copy For HEX"},
    {false, CMD_COPY_DECIMAL, L"Copy For Decimal"}, {true, 0, L""},
    {false, CMD_COPY_ALL, L"Copy All Color"},
};

// The same ids and layout as ENGLISH_MENU, with the Chinese texts.
const ExpectedItem CHINESE_MENU[] = {
    {false, CMD_COPY_HTML, L"复制HTML格式"}, {false, CMD_COPY_RGB, L"复制RGB颜色值"},
    {false, CMD_COPY_CMYK, L"复制CMYK颜色值"}, {false, CMD_COPY_HEX, L"复制十六进制"},
    {false, CMD_COPY_DECIMAL, L"复制十进制"}, {true, 0, L""},
    {false, CMD_COPY_ALL, L"复制全部"},
};

class CopyMenuTest : public ProgramTest {
protected:
    // Clipboard services are reset in the fixture's beforeStart hook.
    void beforeStart() override { offscreenResetCopyServices(); }

    void SetUp() override {
        ProgramTest::SetUp();
        // Tests run only after finishIntro, once the base fixture's SetUp has done its work.
        finishIntro();
    }

    // The integer midpoint of the element's rectangle; for left 10 and right 21, x is 15.
    static POINT centreOf(const ScreenElement *element) {
        return POINT{(element->rect.left + element->rect.right) / 2, (element->rect.top + element->rect.bottom) / 2};
    }

    // A right click through the input path, with the entry the user picks in the menu (0 dismisses it).
    void rightClickAndPick(POINT point, UINT_PTR command) {
        // Set before clicking, because the menu hands back its choice during the click itself
        // rather than through a queued WM_COMMAND.
        offscreenSetMenuChoice(command);
        click(point, true);
    }

    void rightClickAndPick(const ScreenElement *element, UINT_PTR command) {
        rightClickAndPick(centreOf(element), command);
    }

    std::wstring pasted() {
        std::wstring text;
        EXPECT_TRUE(offscreenPastedText(&text));
        return text;
    }

    // What the program itself reads back through the clipboard calls.
    std::wstring readThroughClipboard() {
        // Goes through OpenClipboard, GetClipboardData and GlobalLock like any caller would. A
        // missing block gives empty text.
        EXPECT_TRUE(OpenClipboard(nullptr));
        HANDLE block = GetClipboardData(CF_UNICODETEXT);
        auto *text = static_cast<const WCHAR *>(GlobalLock(block));
        std::wstring result = text ? text : L"";
        GlobalUnlock(block);
        CloseClipboard();
        return result;
    }

    // Checks only the most recently shown menu, entry by entry. Positions in the messages count
    // from 1.
    void expectMenu(const ExpectedItem (&expected)[7], const char *what) {
        ASSERT_FALSE(offscreenShownMenus().empty()) << what;
        const std::vector<MenuItem> &items = offscreenShownMenus().back().items;
        ASSERT_EQ(items.size(), 7u) << what;
        for (size_t i = 0; i < items.size(); i++) {
            EXPECT_EQ(items[i].separator, expected[i].separator) << what << ", position " << i + 1;
            EXPECT_EQ(items[i].id, expected[i].id) << what << ", position " << i + 1;
            EXPECT_EQ(items[i].text, expected[i].text) << what << ", position " << i + 1;
        }
    }
};

// Blue 500 is #2196F3. HTML, RGB and CMYK give its channels, and HEX gives the COLORREF value with
// red in the low byte, 0xF39621. Decimal is that same number in base ten: 243×65536 + 150×256 + 33
// = 15963681.
TEST_F(CopyMenuTest, eachFormatEntryCopiesBlue500InItsFormat) {
    const struct {
        UINT_PTR command;
        const wchar_t *expected;
    } cases[] = {
        {CMD_COPY_HTML, L"#2196F3"},     {CMD_COPY_RGB, L"33,150,243"},     {CMD_COPY_CMYK, L"86,38,0,4"},
        {CMD_COPY_HEX, L"0xF39621"},     {CMD_COPY_DECIMAL, L"15963681"},
    };
    for (const auto &c : cases) {
        rightClickAndPick(swatch(BLUE_ROW, SHADE_500), c.command);
        EXPECT_EQ(pasted(), c.expected) << "command " << c.command;
        // Each copy is checked twice: as other programs paste it, and as the program reads it
        // back.
        EXPECT_EQ(readThroughClipboard(), c.expected) << "command " << c.command;
    }
}

// A hue-name cell copies its row's 500 shade. The tint block is the primary moved 60% toward
// white: red 33 + 0.6×(255−33) ≈ 166 = A6, green 150 → 213 = D5, blue 243 → 250 = FA.
TEST_F(CopyMenuTest, copiedColourIsTheColourOfTheClickedElement) {
    const struct {
        const char *what;
        ScreenElement *element;
        UINT_PTR command;
        const wchar_t *expected;
    } cases[] = {
        {"Blue hue name: the row's 500", swatch(BLUE_ROW, SHADE_NAME), CMD_COPY_HTML, L"#2196F3"},
        {"Red A200 in the COLORREF order", swatch(0, SHADE_A200), CMD_COPY_HEX, L"0x5252FF"},
        {"Red A200 in decimal", swatch(0, SHADE_A200), CMD_COPY_DECIMAL, L"5395199"},
        {"Grey 900", swatch(GREY_ROW, SHADE_900), CMD_COPY_CMYK, L"0,0,0,87"},
        {"primary text swatch: white on the start scheme", mainWindow.primaryTextSwatch, CMD_COPY_HTML, L"#FFFFFF"},
        {"accent swatch", mainWindow.accentSwatch, CMD_COPY_RGB, L"24,255,255"},
        {"tint block: the primary with 60% white", mainWindow.tintBlock, CMD_COPY_HTML, L"#A6D5FA"},
    };
    // The two Red A200 cases are one number: 0x5252FF = 82×65536 + 82×256 + 255 = 5395199.
    for (const auto &c : cases) {
        rightClickAndPick(c.element, c.command);
        EXPECT_EQ(pasted(), c.expected) << c.what;
    }
}

TEST_F(CopyMenuTest, copyAllGivesTheSameReportFromAnySwatchAndFromTheCopyButton) {
    const struct {
        const char *what;
        ScreenElement *element;
    } opened[] = {
        {"Blue 500", swatch(BLUE_ROW, SHADE_500)},
        {"Indigo A700", swatch(INDIGO_ROW, SHADE_A700)},
        {"tint block", mainWindow.tintBlock},
        {"primary dark swatch", mainWindow.primaryDarkSwatch},
    };
    // Each pass first lets another program overwrite the clipboard, so a report left from the
    // previous pass cannot satisfy the check.
    for (const auto &c : opened) {
        offscreenOtherProgramCopies(L"something else");
        rightClickAndPick(c.element, CMD_COPY_ALL);
        EXPECT_EQ(pasted(), START_REPORT) << c.what;
    }
    offscreenOtherProgramCopies(L"something else");
    // A plain left click, with no menu choice involved.
    click(centreOf(mainWindow.copyButton));
    EXPECT_EQ(pasted(), START_REPORT) << "copy button";
    // Only the right clicks above may have shown menus, one each.
    EXPECT_EQ(offscreenShownMenus().size(), std::size(opened)) << "the copy button opens no menu";
}

TEST_F(CopyMenuTest, copyAllReportsTheSchemeInTheCurrentLanguage) {
    // Switching to Chinese and then clicking Indigo 700 changes both the language and the scheme
    // the report describes.
    click(CHINESE_BUTTON_POINT);
    click(INDIGO_700_POINT);
    rightClickAndPick(swatch(BLUE_ROW, SHADE_500), CMD_COPY_ALL);
    std::wstring report = pasted();
    // rfind from position 0 can only match at the start, so comparing with 0 tests for a prefix.
    // The heading stays in English while the line labels are Chinese.
    EXPECT_EQ(report.rfind(L"Swatchery\r\n主要深色:#303F9F,RGB(48,63,159),", 0), 0u) << "heading and first line";
    EXPECT_NE(report.find(L"主要强调:#1A237E,"), std::wstring::npos) << "primary dark of Indigo 700";
}

TEST_F(CopyMenuTest, dismissingTheMenuLeavesTheClipboardUntouched) {
    // The user's text goes on through the program's own copy, and its handle is kept to show it
    // survives.
    copyTextToClipboard(L"the user's text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE before = GetClipboardData(CF_UNICODETEXT);
    CloseClipboard();
    int changes = offscreenClipboardChanges();
    // Choice 0 dismisses the menu. One menu is shown but no copy follows, so the change count, the
    // pasted text and the block handle all stay as they were.
    rightClickAndPick(swatch(BLUE_ROW, SHADE_500), 0);
    ASSERT_EQ(offscreenShownMenus().size(), 1u);
    EXPECT_EQ(offscreenClipboardChanges(), changes);
    EXPECT_EQ(pasted(), L"the user's text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), before);
    CloseClipboard();
}

TEST_F(CopyMenuTest, menuTextsFollowTheLanguageAtTheRightClick) {
    ScreenElement *blue500 = swatch(BLUE_ROW, SHADE_500);
    // Dismissing with 0 shows the menu without copying, which is all the language check needs.
    rightClickAndPick(blue500, 0);
    expectMenu(ENGLISH_MENU, "English at start");
    click(CHINESE_BUTTON_POINT);
    rightClickAndPick(blue500, 0);
    expectMenu(CHINESE_MENU, "after switching to Chinese");
    // A scheme swatch opens the same menu, and picking Copy All there leaves the language as it
    // was.
    rightClickAndPick(mainWindow.accentLightSwatch, CMD_COPY_ALL);
    expectMenu(CHINESE_MENU, "on a scheme swatch");
    click(centreOf(mainWindow.englishButton));
    rightClickAndPick(blue500, 0);
    expectMenu(ENGLISH_MENU, "after switching back to English");
}

TEST_F(CopyMenuTest, menuOpensAtThePointerOwnedByTheWindowAndIsDestroyedAfterwards) {
    ScreenElement *blue500 = swatch(BLUE_ROW, SHADE_500);
    rightClickAndPick(blue500, CMD_COPY_HTML);
    POINT cursor = {};
    // The menu must open where the cursor is, owned by the main window.
    GetCursorPos(&cursor);
    ASSERT_EQ(offscreenShownMenus().size(), 1u);
    const OffscreenShownMenu &shown = offscreenShownMenus().front();
    EXPECT_EQ(shown.point.x, cursor.x);
    EXPECT_EQ(shown.point.y, cursor.y);
    EXPECT_EQ(shown.owner, hwnd);
    // No live menu left means the shown one was destroyed after the pick.
    EXPECT_EQ(offscreenLiveMenus(), 0u);
    EXPECT_FALSE(queued(WM_COMMAND)) << "the choice comes back from the menu, not as a message";
}

TEST_F(CopyMenuTest, elementsOfOtherKindsOpenNoMenu) {
    const struct {
        const char *what;
        POINT point;
    } cases[] = {
        {"banner panel", BANNER_POINT},
        {"app bar panel", APP_BAR_POINT},
        {"Random Color button", RANDOM_BUTTON_POINT},
        {"copy button", centreOf(mainWindow.copyButton)},
        {"Chinese button", CHINESE_BUTTON_POINT},
        {"action button", centreOf(mainWindow.previewActionButton)},
        {"primary caption", centreOf(mainWindow.primaryCaption)},
    };
    // Every case picks CMD_COPY_HTML, so any menu that did open would also replace "kept" on the
    // clipboard.
    copyTextToClipboard(L"kept");
    for (const auto &c : cases) {
        rightClickAndPick(c.point, CMD_COPY_HTML);
        EXPECT_TRUE(offscreenShownMenus().empty()) << c.what;
        EXPECT_EQ(pasted(), L"kept") << c.what;
    }
}

// Each hidden cell is right-clicked at every point of it that no visible element covers.
TEST_F(CopyMenuTest, hiddenAccentCellsOfTheLastRowsOpenNoMenu) {
    copyTextToClipboard(L"kept");
    int pointsTried = 0;
    for (int row = PALETTE_FIRST_ROW_WITHOUT_ACCENTS; row < PALETTE_ROW_COUNT; row++) {
        for (int shade = SHADE_A100; shade <= SHADE_A700; shade++) {
            const RECT &cell = swatch(row, shade)->rect;
            // Steps of 3 pixels in each direction keep the number of clicks down while still
            // sampling the whole cell.
            for (int y = cell.top; y < cell.bottom; y += 3) {
                for (int x = cell.left; x < cell.right; x += 3) {
                    // hitTest gives -1 where no visible element lies. Covered points are skipped,
                    // since a right click there reaches the covering element.
                    if (hitTest(mainWindow, x, y) != -1)
                        continue;
                    rightClickAndPick(POINT{x, y}, CMD_COPY_HTML);
                    pointsTried++;
                }
            }
        }
    }
    // Guards against a pass with nothing tested, where every sampled point was covered.
    EXPECT_GT(pointsTried, 0) << "the hidden cells lie under other elements everywhere";
    EXPECT_TRUE(offscreenShownMenus().empty());
    EXPECT_EQ(pasted(), L"kept");
}

TEST_F(CopyMenuTest, eachCopyLeavesExactlyOneTextItemOfItsLengthPlusTerminator) {
    const struct {
        UINT_PTR command;
        size_t length;
    } copies[] = {{CMD_COPY_ALL, START_REPORT.size()}, {CMD_COPY_HEX, 8}, {CMD_COPY_DECIMAL, 8}, {CMD_COPY_RGB, 10}};
    for (const auto &c : copies) {
        rightClickAndPick(swatch(BLUE_ROW, SHADE_500), c.command);
        EXPECT_EQ(offscreenClipboardFormats(), std::vector<UINT>{CF_UNICODETEXT}) << "command " << c.command;
        // The block holds the text plus one terminating zero, while the text read back has the
        // length without it.
        EXPECT_EQ(offscreenClipboardBlockSize(CF_UNICODETEXT), (c.length + 1) * sizeof(WCHAR))
            << "command " << c.command;
        EXPECT_EQ(readThroughClipboard().size(), c.length) << "command " << c.command;
    }
}

}  // namespace
