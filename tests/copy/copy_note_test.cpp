// The note that shows a copy on screen, read from the window's pixels on the
// test clock: after each way of copying it shows what was copied beside the
// element, in the current language, for two seconds, covering nothing of the
// element; then the screen is exactly as before.
#include "shell/program_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "shell/copynote.h"
#include "shell/keyboard.h"

namespace {

class CopyNoteTest : public ProgramTest {
protected:
    void beforeStart() override { offscreenResetCopyServices(); }

    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    void key(UINT virtualKey, bool shift = false) {
        offscreenKey(hwnd, virtualKey, 0, false, false, shift);
        offscreenRunUntilIdle();
    }

    // The smallest box holding every pixel that differs between two screens; empty when none does.
    RECT changedBox(const std::vector<COLORREF> &before, const std::vector<COLORREF> &after) {
        RECT client = {};
        GetClientRect(hwnd, &client);
        RECT box = {client.right, client.bottom, 0, 0};
        for (int y = 0; y < client.bottom; y++) {
            for (int x = 0; x < client.right; x++) {
                const size_t i = static_cast<size_t>(y * client.right + x);
                if (before[i] == after[i])
                    continue;
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
            }
        }
        return box.right > box.left ? box : RECT{};
    }
};

bool overlaps(const RECT &a, const RECT &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(CopyNoteTest, everyCopyShowsWhatWasCopiedBesideTheElementForTwoSeconds) {
    struct Case {
        const char *what;
        int language;
        // Puts the keyboard focus on the element first, where the keys copy.
        bool focusFirst;
        std::function<void()> copy;
        std::function<ScreenElement *()> element;
        const WCHAR *note;
    };
    const Case cases[] = {
        {"Enter on the Primary Shade swatch", CMD_LANG_ENGLISH, true, [&] { key(VK_RETURN); },
         [&] { return mainWindow.primarySwatch; }, L"Copied #2196F3"},
        {"Space on a swatch in Chinese", CMD_LANG_CHINESE, true, [&] { key(VK_SPACE); },
         [&] { return mainWindow.accentLightSwatch; }, L"已复制 #84FFFF"},
        {"Copy For RGB from Blue 500's menu", CMD_LANG_ENGLISH, false,
         [&] {
             offscreenSetMenuChoice(CMD_COPY_RGB);
             click(centreOf(swatch(BLUE_ROW, SHADE_500)), true);
         },
         [&] { return swatch(BLUE_ROW, SHADE_500); }, L"Copied 33,150,243"},
        {"Copy For HEX from the shade chip's menu, opened by the keys", CMD_LANG_ENGLISH, true,
         [&] {
             offscreenSetMenuChoice(CMD_COPY_HEX);
             key(VK_F10, true);
         },
         [&] { return mainWindow.shadeChip; }, L"Copied 0xFAD6AB"},
        {"Copy All Color from Red 50's menu", CMD_LANG_ENGLISH, false,
         [&] {
             offscreenSetMenuChoice(CMD_COPY_ALL);
             click(centreOf(swatch(0, SHADE_50)), true);
         },
         [&] { return swatch(0, SHADE_50); }, L"Copied"},
        {"the Copy Color button", CMD_LANG_CHINESE, false, [&] { click(centreOf(mainWindow.copyButton)); },
         [&] { return mainWindow.copyButton; }, L"已复制"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        SendMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(c.language), 0);
        offscreenRunUntilIdle();
        if (c.focusFirst)
            moveKeyboardFocus(mainWindow, c.element());
        const std::vector<COLORREF> before = screen();
        const DWORD copiedAt = offscreenClock();
        c.copy();
        ASSERT_TRUE(offscreenPastedText(nullptr));
        EXPECT_STREQ(mainWindow.copyNote, c.note);

        const std::vector<COLORREF> shown = screen();
        const RECT note = changedBox(before, shown);
        const RECT &box = c.element()->rect;
        ASSERT_GT(note.right, note.left) << "nothing shows";
        EXPECT_FALSE(overlaps(note, box)) << "the note covers the element copied";
        EXPECT_TRUE(note.top >= box.bottom || note.bottom <= box.top) << "the note is not above or below it";
        EXPECT_LE(std::min(std::abs(note.top - box.bottom), std::abs(box.top - note.bottom)), 4)
            << "the note is not beside the element";

        runUntil(copiedAt + COPY_NOTE_MS - 100);
        EXPECT_EQ(screen(), shown) << "gone before two seconds";
        runUntil(copiedAt + COPY_NOTE_MS + 100);
        EXPECT_EQ(screen(), before) << "not gone after two seconds";
        EXPECT_STREQ(mainWindow.copyNote, L"");
    }
}

// Below the element where it fits, above it at the client area's bottom, and
// inside the client area at its right edge.
TEST_F(CopyNoteTest, theNoteStaysInsideTheWindow) {
    const std::vector<COLORREF> before = screen();
    offscreenSetMenuChoice(CMD_COPY_DECIMAL);
    ScreenElement *corner = swatch(BLUE_GREY_ROW, SHADE_900);
    click(centreOf(corner), true);
    const RECT note = changedBox(before, screen());
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_LE(note.bottom, corner->rect.top);
    EXPECT_GE(note.left, 0);

    runUntil(offscreenClock() + COPY_NOTE_MS + 100);
    moveKeyboardFocus(mainWindow, mainWindow.accentSwatch);
    const std::vector<COLORREF> focused = screen();
    key(VK_RETURN);
    const RECT right = changedBox(focused, screen());
    EXPECT_LE(right.right, client.right);
    EXPECT_GE(right.top, mainWindow.accentSwatch->rect.bottom);
}

// The element under the note redrawn (the focus ring moving onto it) leaves
// the note whole; a second copy replaces the first note.
TEST_F(CopyNoteTest, theNoteStaysOnTopUntilItsTimeIsUp) {
    moveKeyboardFocus(mainWindow, mainWindow.primarySwatch);
    const std::vector<COLORREF> before = screen();
    key(VK_RETURN);
    const std::vector<COLORREF> shown = screen();
    const RECT note = changedBox(before, shown);
    key(VK_DOWN);
    ASSERT_EQ(keyboardFocusElement(mainWindow), mainWindow.primaryLightSwatch);
    ASSERT_TRUE(overlaps(note, mainWindow.primaryLightSwatch->rect) ||
                overlaps(note, mainWindow.primaryLightCaption->rect));
    const std::vector<COLORREF> moved = screen();
    RECT client = {};
    GetClientRect(hwnd, &client);
    for (int y = note.top; y < note.bottom; y++) {
        for (int x = note.left; x < note.right; x++) {
            const size_t i = static_cast<size_t>(y * client.right + x);
            ASSERT_EQ(moved[i], shown[i]) << "at " << x << ", " << y;
        }
    }

    const DWORD secondAt = offscreenClock() + 1000;
    runUntil(secondAt);
    key(VK_RETURN);
    EXPECT_STREQ(mainWindow.copyNote, L"Copied #BBDEFB");
    runUntil(secondAt + COPY_NOTE_MS - 100);
    EXPECT_STREQ(mainWindow.copyNote, L"Copied #BBDEFB") << "the first note's timer ended the second";
    runUntil(secondAt + COPY_NOTE_MS + 100);
    EXPECT_STREQ(mainWindow.copyNote, L"");
}

// Nothing copied, nothing shown.
TEST_F(CopyNoteTest, aCopyThatFailsShowsNoNote) {
    const std::vector<COLORREF> before = screen();
    offscreenHoldClipboard(true);
    click(centreOf(mainWindow.copyButton));
    offscreenSetMenuChoice(CMD_COPY_HTML);
    click(centreOf(swatch(BLUE_ROW, SHADE_500)), true);
    offscreenHoldClipboard(false);
    EXPECT_STREQ(mainWindow.copyNote, L"");
    EXPECT_EQ(screen(), before);
}

}  // namespace
