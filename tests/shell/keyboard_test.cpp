// Keyboard access on the running program: where each key takes the focus,
// Enter and Space as clicks, the copy menu from the keyboard, and the focus
// rectangle, which only key use shows and a mouse click hides again.
#include "program_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/commands.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "shell/keyboard.h"
#include "shell/pointer.h"

namespace {

const int PINK_ROW = 1;
const int DEEP_PURPLE_ROW = 3;
const int BLUE_ROW = 5;
const int CYAN_ROW = 7;
const int DEEP_ORANGE_ROW = 15;
const int BROWN_ROW = 16;
const int BLUE_GREY_ROW = 18;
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

    // The program again as it starts, for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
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

    static POINT centreOf(const ScreenElement *element) {
        return POINT{(element->rect.left + element->rect.right) / 2, (element->rect.top + element->rect.bottom) / 2};
    }

    std::vector<COLORREF> screen() {
        RECT client = {};
        GetClientRect(hwnd, &client);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; y++) {
            for (int x = 0; x < client.right; x++)
                pixels.push_back(offscreenPixel(hwnd, x, y));
        }
        return pixels;
    }

    // The one-pixel frame two pixels inside an element's box, where the focus rectangle goes.
    std::vector<POINT> focusFrame(const ScreenElement *element) {
        RECT r = element->rect;
        InflateRect(&r, -2, -2);
        std::vector<POINT> points;
        for (int x = r.left; x < r.right; x++) {
            points.push_back({x, r.top});
            points.push_back({x, r.bottom - 1});
        }
        for (int y = r.top + 1; y < r.bottom - 1; y++) {
            points.push_back({r.left, y});
            points.push_back({r.right - 1, y});
        }
        return points;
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
        int row;  // -1: a header button
        int shade;
        ScreenElement *MainWindow::*button;
    };
    const Case cases[] = {
        {"nothing pressed: Red 50", {}, 0, SHADE_50, nullptr},
        {"Tab: Random Color", {keys(VK_TAB)}, -1, 0, &MainWindow::randomButton},
        {"Tab x2: Copy Color", {keys(VK_TAB, 2)}, -1, 0, &MainWindow::copyButton},
        {"Tab x3: Chinese", {keys(VK_TAB, 3)}, -1, 0, &MainWindow::chineseButton},
        {"Tab x4: English", {keys(VK_TAB, 4)}, -1, 0, &MainWindow::englishButton},
        {"Tab x5: About", {keys(VK_TAB, 5)}, -1, 0, &MainWindow::aboutButton},
        {"Tab x6: into the grid at Red 50", {keys(VK_TAB, 6)}, 0, SHADE_50, nullptr},
        {"Tab x7: round to Random Color", {keys(VK_TAB, 7)}, -1, 0, &MainWindow::randomButton},
        {"Shift+Tab: About", {shifted(VK_TAB)}, -1, 0, &MainWindow::aboutButton},
        {"Shift+Tab x5: Random Color", {shifted(VK_TAB, 5)}, -1, 0, &MainWindow::randomButton},
        {"Shift+Tab x6: back in the grid", {shifted(VK_TAB, 6)}, 0, SHADE_50, nullptr},
        {"the grid remembers its cell", {keys(VK_DOWN, 3), keys(VK_TAB, 6)}, DEEP_PURPLE_ROW, SHADE_50, nullptr},
        {"grid keys on a button move nothing", {keys(VK_TAB), keys(VK_DOWN), keys(VK_END)}, -1, 0,
         &MainWindow::randomButton},
        {"Tab x6, Down x5, Right x4: Blue 400", {keys(VK_TAB, 6), keys(VK_DOWN, 5), keys(VK_RIGHT, 4)}, BLUE_ROW,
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
    };
    for (const Case &c : cases) {
        restart();
        type(c.presses);
        ScreenElement *expected = c.row >= 0 ? swatch(c.row, c.shade) : mainWindow.*c.button;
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
    EXPECT_FALSE(takesKeyboardFocus(mainWindow, mainWindow.primarySwatch));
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
        type({keys(VK_TAB, 6), keys(VK_DOWN, 5), keys(VK_RIGHT, 4), keys(key)});
        EXPECT_EQ(mainWindow.scheme.primary, BLUE_400);
        EXPECT_EQ(memcmp(&mainWindow.scheme, &clicked, sizeof clicked), 0);
        EXPECT_EQ(swatch(BLUE_ROW, SHADE_400)->selectionMark, MARK_PRIMARY);
        // A click now hides the focus; the screen is then the clicked one.
        click(BANNER_POINT);
        EXPECT_EQ(screen(), clickedScreen);
    }
}

TEST_F(KeyboardTest, aButtonLooksPressedWhileItsKeyIsDownAndClicksOnRelease) {
    type({keys(VK_TAB, 2)});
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
    type({keys(VK_TAB)});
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
    type({keys(VK_TAB, 4), keys(VK_RETURN)});
    EXPECT_EQ(mainWindow.language, CMD_LANG_ENGLISH);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.englishButton);
}

TEST_F(KeyboardTest, shiftF10OnCyanA200OpensTheMenuAtTheCellAndCopiesItsHtmlColour) {
    const struct {
        const char *what;
        Press press;
    } openers[] = {{"Shift+F10", shifted(VK_F10)}, {"Menu key", keys(VK_APPS)}};
    for (const auto &opener : openers) {
        SCOPED_TRACE(opener.what);
        restart();
        // A click where nothing reacts puts the pointer somewhere known, away from the cell.
        click(BANNER_POINT);
        POINT pointer = {};
        GetCursorPos(&pointer);
        offscreenOtherProgramCopies(L"something else");
        type({keys(VK_TAB, 6), keys(VK_DOWN, CYAN_ROW), keys(VK_RIGHT, 11)});
        ScreenElement *cyanA200 = swatch(CYAN_ROW, SHADE_A200);
        ASSERT_EQ(keyboardFocusElement(mainWindow), cyanA200);
        offscreenSetMenuChoice(CMD_COPY_HTML);
        type({opener.press});
        ASSERT_EQ(offscreenShownMenus().size(), 1u);
        const OffscreenShownMenu &shown = offscreenShownMenus().back();
        EXPECT_EQ(shown.point.x, pointer.x - BANNER_POINT.x + cyanA200->rect.left);
        EXPECT_EQ(shown.point.y, pointer.y - BANNER_POINT.y + cyanA200->rect.bottom);
        EXPECT_EQ(shown.owner, hwnd);
        EXPECT_EQ(pasted(), L"#18FFFF");
    }
}

TEST_F(KeyboardTest, theCopyMenuKeysOnAButtonOrPlainF10OpenNoMenu) {
    type({keys(VK_F10), keys(VK_TAB), shifted(VK_F10), keys(VK_APPS)});
    EXPECT_TRUE(offscreenShownMenus().empty());
}

TEST_F(KeyboardTest, theFocusRectangleShowsOnlyAfterAKeyAndAMouseClickHidesIt) {
    ScreenElement *red50 = swatch(0, SHADE_50);
    ScreenElement *red100 = swatch(0, SHADE_50 + 1);
    const std::vector<COLORREF> untouched = screen();
    std::vector<COLORREF> frameBefore;
    for (POINT p : focusFrame(red100))
        frameBefore.push_back(pixel(p));

    type({keys(VK_RIGHT)});
    ASSERT_EQ(keyboardFocusElement(mainWindow), red100);
    const std::vector<POINT> frame = focusFrame(red100);
    for (size_t i = 0; i < frame.size(); i++) {
        bool dot = ((frame[i].x + frame[i].y) & 1) == 0;
        COLORREF expected = dot ? frameBefore[i] ^ 0xFFFFFF : frameBefore[i];
        ASSERT_EQ(pixel(frame[i]), expected) << frame[i].x << ", " << frame[i].y;
    }
    for (POINT p : focusFrame(red50))
        EXPECT_EQ(pixel(p), red50->backgroundColor) << "the old cell keeps no trace";

    click(BANNER_POINT);
    EXPECT_EQ(screen(), untouched);
    EXPECT_EQ(keyboardFocusElement(mainWindow), red100) << "a click does not move the focus";
    click(centreOf(swatch(CYAN_ROW, SHADE_A200)), true);
    EXPECT_EQ(keyboardFocusElement(mainWindow), red100);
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
