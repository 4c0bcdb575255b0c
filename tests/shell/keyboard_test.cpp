// Keyboard access on the running program: where each key takes the focus,
// Enter and Space as clicks, the copy menu from the keyboard, and the focus
// ring, which only key use shows and a mouse click hides again.
#include "program_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/commands.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "shell/accesschildren.h"
#include "shell/keyboard.h"
#include "shell/pointer.h"

namespace {

const COLORREF BLUE_400 = RGB(0x42, 0xA5, 0xF5);

// One key, pressed count times, with or without Shift.
struct Press {
    UINT key;
    int count;
    bool shift;
};

Press keys(UINT key, int count = 1) {
    return Press{key, count, false};
}

Press shifted(UINT key, int count = 1) {
    return Press{key, count, true};
}

class KeyboardTest : public ProgramTest {
protected:
    void beforeStart() override { offscreenResetCopyServices(); }

    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    void type(const std::vector<Press> &presses) {
        for (const Press &press : presses) {
            for (int i = 0; i < press.count; i++) {
                offscreenKey(hwnd, press.key, 0, false, false, press.shift);
                offscreenRunUntilIdle();
            }
        }
    }

    // A key message the window gets by itself, so a test can look between the press and the release.
    void send(UINT message, UINT key) {
        PostMessageW(hwnd, message, key, message == WM_KEYUP ? 0xC0000001 : 1);
        offscreenRunUntilIdle();
    }

    // The screen as it was, with the focus ring's dashes on an element in one colour.
    std::vector<COLORREF> withRing(std::vector<COLORREF> pixels, const ScreenElement *element, COLORREF color) {
        RECT client = {};
        GetClientRect(hwnd, &client);
        for (POINT dash : focusRingDashes(element->rect))
            pixels[static_cast<size_t>(dash.y * client.right + dash.x)] = color;
        return pixels;
    }

    std::wstring pasted() {
        std::wstring text;
        EXPECT_TRUE(offscreenPastedText(&text));
        return text;
    }
};

TEST_F(KeyboardTest, keySequencesFromTheStartFocusTheseElements) {
    struct Case {
        const char *what;
        std::vector<Press> presses;
        int row;  // -1: a header button or a scheme swatch
        int shade;
        ScreenElement *MainWindow::*slot;
    };
    const Case cases[] = {
        {"nothing pressed: Red 50", {}, 0, SHADE_50, nullptr},
        {"Tab: the scheme swatches at Primary Shade", {keys(VK_TAB)}, -1, 0, &MainWindow::primarySwatch},
        {"Tab x2: Random Color", {keys(VK_TAB, 2)}, -1, 0, &MainWindow::randomButton},
        {"Tab x3: Copy Color", {keys(VK_TAB, 3)}, -1, 0, &MainWindow::copyButton},
        {"Tab x4: Chinese", {keys(VK_TAB, 4)}, -1, 0, &MainWindow::chineseButton},
        {"Tab x5: English", {keys(VK_TAB, 5)}, -1, 0, &MainWindow::englishButton},
        {"Tab x6: About", {keys(VK_TAB, 6)}, -1, 0, &MainWindow::aboutButton},
        {"Tab x7: round into the grid at Red 50", {keys(VK_TAB, 7)}, 0, SHADE_50, nullptr},
        {"Shift+Tab: About", {shifted(VK_TAB)}, -1, 0, &MainWindow::aboutButton},
        {"Shift+Tab x5: Random Color", {shifted(VK_TAB, 5)}, -1, 0, &MainWindow::randomButton},
        {"Shift+Tab x6: the scheme swatches", {shifted(VK_TAB, 6)}, -1, 0, &MainWindow::primarySwatch},
        {"Shift+Tab x7: back in the grid", {shifted(VK_TAB, 7)}, 0, SHADE_50, nullptr},
        {"the grid remembers its cell", {keys(VK_DOWN, 3), keys(VK_TAB, 7)}, DEEP_PURPLE_ROW, SHADE_50, nullptr},
        {"the scheme swatches remember theirs", {keys(VK_TAB), keys(VK_DOWN, 2), keys(VK_TAB, 7)}, -1, 0,
         &MainWindow::primaryDarkSwatch},
        {"grid keys on a button move nothing", {keys(VK_TAB, 2), keys(VK_DOWN), keys(VK_END)}, -1, 0,
         &MainWindow::randomButton},
        {"Tab x7, Down x5, Right x4: Blue 400", {keys(VK_TAB, 7), keys(VK_DOWN, 5), keys(VK_RIGHT, 4)}, BLUE_ROW,
         SHADE_400, nullptr},
        {"Down: Pink 50", {keys(VK_DOWN)}, PINK_ROW, SHADE_50, nullptr},
        {"Up from the first row stays", {keys(VK_UP)}, 0, SHADE_50, nullptr},
        {"Down x18: Blue Grey 50", {keys(VK_DOWN, 18)}, BLUE_GREY_ROW, SHADE_50, nullptr},
        {"Down past the last row stays", {keys(VK_DOWN, 20)}, BLUE_GREY_ROW, SHADE_50, nullptr},
        {"Left: the name cell", {keys(VK_LEFT)}, 0, SHADE_NAME, nullptr},
        {"Left from the name cell stays", {keys(VK_LEFT, 3)}, 0, SHADE_NAME, nullptr},
        {"Right along the row into the accents", {keys(VK_RIGHT, 11)}, 0, SHADE_A200, nullptr},
        {"Right from A700 stays", {keys(VK_RIGHT, 20)}, 0, SHADE_A700, nullptr},
        {"Right from 900 in a row without accents stays", {keys(VK_DOWN, 16), keys(VK_RIGHT, 12)}, BROWN_ROW,
         SHADE_900, nullptr},
        {"End: A700", {keys(VK_END)}, 0, SHADE_A700, nullptr},
        {"End in a row without accents: 900", {keys(VK_DOWN, 17), keys(VK_END)}, 17, SHADE_900, nullptr},
        {"Home: the name cell", {keys(VK_RIGHT, 7), keys(VK_HOME)}, 0, SHADE_NAME, nullptr},
        {"Down from an accent above the rows without: stays", {keys(VK_END), keys(VK_DOWN, 16)}, DEEP_ORANGE_ROW,
         SHADE_A700, nullptr},
        {"Page Down: last row", {keys(VK_NEXT)}, BLUE_GREY_ROW, SHADE_50, nullptr},
        {"Page Down in an accent column: the last row with accents", {keys(VK_END), keys(VK_NEXT)},
         DEEP_ORANGE_ROW, SHADE_A700, nullptr},
        {"Page Up: first row", {keys(VK_DOWN, 9), keys(VK_RIGHT, 3), keys(VK_PRIOR)}, 0, SHADE_400 - 1, nullptr},
        {"the name column runs to the last row", {keys(VK_HOME), keys(VK_NEXT)}, BLUE_GREY_ROW, SHADE_NAME, nullptr},
        // Among the scheme swatches, in three columns: tint chips, primary colours, accent colours.
        {"Down: Primary Light", {keys(VK_TAB), keys(VK_DOWN)}, -1, 0, &MainWindow::primaryLightSwatch},
        {"Down past Primary Text stays", {keys(VK_TAB), keys(VK_DOWN, 5)}, -1, 0, &MainWindow::primaryTextSwatch},
        {"Up from Primary Shade stays", {keys(VK_TAB), keys(VK_UP)}, -1, 0, &MainWindow::primarySwatch},
        {"Right: Accent Shade", {keys(VK_TAB), keys(VK_RIGHT)}, -1, 0, &MainWindow::accentSwatch},
        {"Right past the accents stays", {keys(VK_TAB), keys(VK_RIGHT, 3)}, -1, 0, &MainWindow::accentSwatch},
        {"Left: the tint chip", {keys(VK_TAB), keys(VK_LEFT)}, -1, 0, &MainWindow::tintChip},
        {"Left past the chips stays", {keys(VK_TAB), keys(VK_LEFT, 3)}, -1, 0, &MainWindow::tintChip},
        {"Right from Primary Text: the accent column's last", {keys(VK_TAB), keys(VK_DOWN, 3), keys(VK_RIGHT)},
         -1, 0, &MainWindow::accentLightSwatch},
        {"Left from Primary Text: the shade chip", {keys(VK_TAB), keys(VK_DOWN, 3), keys(VK_LEFT)}, -1, 0,
         &MainWindow::shadeChip},
        {"across the columns and back keeps the place",
         {keys(VK_TAB), keys(VK_LEFT), keys(VK_DOWN, 2), keys(VK_RIGHT)}, -1, 0, &MainWindow::primaryDarkSwatch},
        {"Home: the chips' column", {keys(VK_TAB), keys(VK_DOWN), keys(VK_HOME)}, -1, 0,
         &MainWindow::primaryChip},
        {"End: the accents' column", {keys(VK_TAB), keys(VK_DOWN), keys(VK_END)}, -1, 0,
         &MainWindow::accentLightSwatch},
        {"Page Down: the column's last", {keys(VK_TAB), keys(VK_NEXT)}, -1, 0, &MainWindow::primaryTextSwatch},
        {"Page Up: the column's first", {keys(VK_TAB), keys(VK_LEFT), keys(VK_NEXT), keys(VK_PRIOR)}, -1, 0,
         &MainWindow::tintChip},
    };
    for (const Case &c : cases) {
        restart();
        type(c.presses);
        ScreenElement *expected = c.row >= 0 ? swatch(c.row, c.shade) : mainWindow.*c.slot;
        EXPECT_EQ(keyboardFocusElement(mainWindow), expected) << c.what;
        EXPECT_EQ(keyboardFocusShown(mainWindow), !c.presses.empty()) << c.what;
    }
}

TEST_F(KeyboardTest, hiddenCellsNeverTakeTheFocus) {
    for (int row = BROWN_ROW; row <= BLUE_GREY_ROW; row++) {
        for (int shade = SHADE_A100; shade <= SHADE_A700; shade++) {
            EXPECT_FALSE(takesKeyboardFocus(mainWindow, swatch(row, shade))) << row << ", " << shade;
            moveKeyboardFocus(mainWindow, swatch(row, shade));
            EXPECT_EQ(keyboardFocusElement(mainWindow), swatch(0, SHADE_50));
        }
    }
    // The tint area's blocks beside the chips are copy targets for the mouse only.
    EXPECT_FALSE(takesKeyboardFocus(mainWindow, mainWindow.tintBlock));
    EXPECT_FALSE(takesKeyboardFocus(mainWindow, mainWindow.tintLabelBlock));
    EXPECT_TRUE(takesKeyboardFocus(mainWindow, mainWindow.shadeChip));
    EXPECT_TRUE(takesKeyboardFocus(mainWindow, mainWindow.aboutButton));
    EXPECT_TRUE(takesKeyboardFocus(mainWindow, swatch(BLUE_GREY_ROW, SHADE_NAME)));
}

TEST_F(KeyboardTest, enterOrSpaceOnBlue400GivesTheSchemeOfAClickOnIt) {
    click(centreOf(swatch(BLUE_ROW, SHADE_400)));
    const ColorScheme clicked = mainWindow.scheme;
    const std::vector<COLORREF> clickedScreen = screen();
    for (UINT key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key);
        restart();
        type({keys(VK_TAB, 7), keys(VK_DOWN, 5), keys(VK_RIGHT, 4), keys(key)});
        EXPECT_EQ(mainWindow.scheme.primary, BLUE_400);
        EXPECT_EQ(memcmp(&mainWindow.scheme, &clicked, sizeof clicked), 0);
        EXPECT_EQ(swatch(BLUE_ROW, SHADE_400)->selectionMark, MARK_PRIMARY);
        // A click now hides the focus; the screen is then the clicked one.
        click(BANNER_POINT);
        EXPECT_EQ(screen(), clickedScreen);
    }
}

TEST_F(KeyboardTest, aButtonLooksPressedWhileItsKeyIsDownAndClicksOnRelease) {
    type({keys(VK_TAB, 3)});
    ScreenElement *copy = mainWindow.copyButton;
    const COLORREF textPixelBefore = pixel(centreOf(copy));
    send(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(copy->pressed, 1);
    EXPECT_TRUE(offscreenShownMenus().empty());
    EXPECT_FALSE(offscreenPastedText(nullptr)) << "nothing is copied before the release";
    send(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(copy->pressed, 0);
    EXPECT_EQ(pasted().rfind(L"Swatchery\r\nPrimary Shade:#2196F3", 0), 0u);
    EXPECT_EQ(pixel(centreOf(copy)), textPixelBefore);
}

TEST_F(KeyboardTest, movingAwayFromAHeldButtonReleasesItWithoutAClick) {
    type({keys(VK_TAB, 2)});
    send(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(mainWindow.randomButton->pressed, 1);
    type({keys(VK_TAB)});
    EXPECT_EQ(mainWindow.randomButton->pressed, 0);
    const ColorScheme before = mainWindow.scheme;
    send(WM_KEYUP, VK_RETURN);
    EXPECT_FALSE(queued(WM_COMMAND));
    EXPECT_EQ(memcmp(&mainWindow.scheme, &before, sizeof before), 0);
}

TEST_F(KeyboardTest, enterOnTheEnglishButtonSwitchesTheLanguageAsAClickDoes) {
    click(CHINESE_BUTTON_POINT);
    ASSERT_EQ(mainWindow.language, CMD_LANG_CHINESE);
    // The click left the focus on the Chinese button; English is next.
    type({keys(VK_TAB), keys(VK_RETURN)});
    EXPECT_EQ(mainWindow.language, CMD_LANG_ENGLISH);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.englishButton);
}

TEST_F(KeyboardTest, enterOrSpaceOnASchemeSwatchCopiesItsHtmlColourAndChangesNothingElse) {
    const struct {
        ScreenElement *MainWindow::*slot;
        const WCHAR *html;
    } swatches[] = {
        {&MainWindow::primarySwatch, L"#2196F3"},    {&MainWindow::primaryLightSwatch, L"#BBDEFB"},
        {&MainWindow::primaryDarkSwatch, L"#1976D2"}, {&MainWindow::primaryTextSwatch, L"#FFFFFF"},
        {&MainWindow::accentSwatch, L"#18FFFF"},     {&MainWindow::accentLightSwatch, L"#84FFFF"},
        {&MainWindow::tintChip, L"#A6D5FA"},         {&MainWindow::primaryChip, L"#2196F3"},
        {&MainWindow::shadeChip, L"#ABD6FA"},
    };
    const ColorScheme before = mainWindow.scheme;
    type({keys(VK_TAB)});
    for (const auto &entry : swatches) {
        moveKeyboardFocus(mainWindow, mainWindow.*entry.slot);
        for (UINT key : {VK_RETURN, VK_SPACE}) {
            SCOPED_TRACE(testing::Message() << entry.html << (key == VK_RETURN ? ", Enter" : ", Space"));
            offscreenOtherProgramCopies(L"something else");
            type({keys(key)});
            EXPECT_EQ(pasted(), entry.html);
            EXPECT_FALSE(queued(WM_ELEMENT_CLICKED));
        }
    }
    EXPECT_TRUE(offscreenShownMenus().empty());
    EXPECT_EQ(memcmp(&mainWindow.scheme, &before, sizeof before), 0);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.shadeChip);
}

TEST_F(KeyboardTest, aSchemeSwatchTakingTheFocusTellsAssistiveTechnologyItsCaptionAndValue) {
    // The client area's children: five buttons, the palette table, then the swatches.
    const LONG firstSwatchId = 7;
    offscreenClearWinEvents();
    type({keys(VK_TAB), keys(VK_LEFT)});
    std::vector<LONG> focused = eventChildren(EVENT_OBJECT_FOCUS);
    // Primary Shade first, then the tint chip, the seventh swatch.
    EXPECT_EQ(focused, (std::vector<LONG>{firstSwatchId, firstSwatchId + 6}));
    WCHAR name[ACCESSIBLE_TEXT_CAPACITY];
    ASSERT_TRUE(accessibleName(mainWindow, accessibleChild(mainWindow, clientNode(), focused.back()), name));
    EXPECT_STREQ(name, L"Tint # A, 6, D, 5, F, A");
}

TEST_F(KeyboardTest, copyMenuKeysOpenTheMenuAtTheFocusedElementsCornerForItsColour) {
    const struct {
        const char *what;
        Press press;
    } openers[] = {{"Shift+F10", shifted(VK_F10)}, {"Menu key", keys(VK_APPS)}};
    struct Target {
        const char *what;
        std::vector<Press> presses;
        int row;  // -1: a scheme swatch
        int shade;
        ScreenElement *MainWindow::*slot;
        UINT_PTR choice;
        const WCHAR *copied;
    };
    const Target targets[] = {
        {"Cyan A200", {keys(VK_TAB, 7), keys(VK_DOWN, CYAN_ROW), keys(VK_RIGHT, 11)}, CYAN_ROW, SHADE_A200,
         nullptr, CMD_COPY_HTML, L"#18FFFF"},
        {"the Accent Light swatch", {keys(VK_TAB), keys(VK_RIGHT), keys(VK_DOWN)}, -1, 0,
         &MainWindow::accentLightSwatch, CMD_COPY_RGB, L"132,255,255"},
        {"the shade chip", {keys(VK_TAB), keys(VK_LEFT), keys(VK_DOWN, 2)}, -1, 0, &MainWindow::shadeChip,
         CMD_COPY_HEX, L"0xFAD6AB"},
    };
    for (const Target &target : targets) {
        for (const auto &opener : openers) {
            SCOPED_TRACE(std::string(target.what) + ", " + opener.what);
            restart();
            // A click where nothing reacts puts the pointer somewhere known, away from the element.
            click(BANNER_POINT);
            POINT pointer = {};
            GetCursorPos(&pointer);
            offscreenOtherProgramCopies(L"something else");
            type(target.presses);
            ScreenElement *element = target.row >= 0 ? swatch(target.row, target.shade) : mainWindow.*target.slot;
            ASSERT_EQ(keyboardFocusElement(mainWindow), element);
            offscreenSetMenuChoice(target.choice);
            type({opener.press});
            ASSERT_EQ(offscreenShownMenus().size(), 1u);
            const OffscreenShownMenu &shown = offscreenShownMenus().back();
            EXPECT_EQ(shown.point.x, pointer.x - BANNER_POINT.x + element->rect.left);
            EXPECT_EQ(shown.point.y, pointer.y - BANNER_POINT.y + element->rect.bottom);
            EXPECT_EQ(shown.owner, hwnd);
            EXPECT_EQ(pasted(), target.copied);
        }
    }
}

TEST_F(KeyboardTest, theCopyMenuKeysOnAButtonOrPlainF10OpenNoMenu) {
    type({keys(VK_F10), keys(VK_TAB, 2), shifted(VK_F10), keys(VK_APPS)});
    EXPECT_TRUE(offscreenShownMenus().empty());
}

TEST_F(KeyboardTest, theFocusRingShowsOnlyAfterAKeyAndAMouseClickHidesIt) {
    ScreenElement *red100 = swatch(0, SHADE_50 + 1);
    const std::vector<COLORREF> untouched = screen();

    // Red 100 is light: a black ring, and nothing else changes; Red 50, where the focus was, keeps no trace.
    type({keys(VK_RIGHT)});
    ASSERT_EQ(keyboardFocusElement(mainWindow), red100);
    EXPECT_EQ(screen(), withRing(untouched, red100, COLOR_BLACK));

    click(BANNER_POINT);
    EXPECT_EQ(screen(), untouched);
    EXPECT_EQ(keyboardFocusElement(mainWindow), red100) << "a click on nothing that takes the focus leaves it";
    click(centreOf(swatch(CYAN_ROW, SHADE_A200)), true);
    EXPECT_EQ(keyboardFocusElement(mainWindow), swatch(CYAN_ROW, SHADE_A200));
    EXPECT_FALSE(keyboardFocusShown(mainWindow));
    EXPECT_EQ(screen(), untouched) << "the right click moved the focus without showing it";
}

// A click, left or right, moves the focus to what it hit without showing the
// ring; the keys then act there. Elements that cannot hold the focus leave it.
TEST_F(KeyboardTest, theKeysGoOnFromTheElementAClickHit) {
    struct Case {
        const char *what;
        int row;  // -1: a slot
        int shade;
        ScreenElement *MainWindow::*slot;
        bool rightButton;
        std::vector<Press> then;
        int focusRow;  // -1: focusSlot
        int focusShade;
        ScreenElement *MainWindow::*focusSlot;
    };
    const Case cases[] = {
        {"a left click on Pink 500, then Right", PINK_ROW, SHADE_500, nullptr, false, {keys(VK_RIGHT)},
         PINK_ROW, SHADE_500 + 1, nullptr},
        {"a right click on Cyan A200, then Down", CYAN_ROW, SHADE_A200, nullptr, true, {keys(VK_DOWN)},
         CYAN_ROW + 1, SHADE_A200, nullptr},
        {"a click on the copy button, then Tab", -1, 0, &MainWindow::copyButton, false, {keys(VK_TAB)},
         -1, 0, &MainWindow::chineseButton},
        {"a click on the Accent Light swatch, then Up", -1, 0, &MainWindow::accentLightSwatch, false,
         {keys(VK_UP)}, -1, 0, &MainWindow::accentSwatch},
        {"a click on a Tint & Shades block keeps the focus", -1, 0, &MainWindow::tintLabelBlock, false,
         {keys(VK_RIGHT)}, 0, SHADE_50 + 1, nullptr},
        {"a click on the app bar keeps the focus", -1, 0, &MainWindow::previewAppBar, false,
         {keys(VK_RIGHT)}, 0, SHADE_50 + 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        ScreenElement *clicked = c.row >= 0 ? swatch(c.row, c.shade) : mainWindow.*c.slot;
        click(centreOf(clicked), c.rightButton);
        EXPECT_FALSE(keyboardFocusShown(mainWindow));
        type(c.then);
        ScreenElement *expected = c.focusRow >= 0 ? swatch(c.focusRow, c.focusShade) : mainWindow.*c.focusSlot;
        EXPECT_EQ(keyboardFocusElement(mainWindow), expected);
        EXPECT_TRUE(keyboardFocusShown(mainWindow));
    }
}

TEST_F(KeyboardTest, shiftF10AfterAClickOpensTheMenuOfTheElementClicked) {
    type({keys(VK_DOWN, 3)});
    click(centreOf(swatch(PINK_ROW, SHADE_500)));
    ASSERT_EQ(mainWindow.scheme.primary, swatch(PINK_ROW, SHADE_500)->backgroundColor);
    offscreenSetMenuChoice(CMD_COPY_HTML);
    type({shifted(VK_F10)});
    ASSERT_EQ(offscreenShownMenus().size(), 1u);
    EXPECT_EQ(pasted(), L"#E91E63");

    // On a button there is no menu to open.
    click(CHINESE_BUTTON_POINT);
    type({shifted(VK_F10)});
    EXPECT_EQ(offscreenShownMenus().size(), 1u);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.chineseButton);
}

TEST_F(KeyboardTest, mouseUseLooksTheSameWhetherOrNotKeysWereUsedBefore) {
    const POINT clicks[] = {INDIGO_700_POINT, centreOf(swatch(CYAN_ROW, SHADE_A200)), CHINESE_BUTTON_POINT};
    for (POINT point : clicks)
        click(point);
    const std::vector<COLORREF> mouseOnly = screen();

    restart();
    type({keys(VK_TAB, 3), keys(VK_DOWN, 4), shifted(VK_TAB), keys(VK_TAB, 2), keys(VK_END), keys(VK_NEXT)});
    for (POINT point : clicks)
        click(point);
    EXPECT_EQ(screen(), mouseOnly);
}

}  // namespace
