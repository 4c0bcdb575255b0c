// What screen readers are told as the program is used: the confirmation alert
// after each command, in the current language, named with its colours spoken
// and holding the text as composed for braille; the focus event that gives the
// focused element back after the intro, an activation, a menu or the About box;
// and the copy menu that the keyboard opens on its first entry.
#include <functional>

#include "core/commands.h"
#include "platform/linux/offscreen/dialogcontrol.h"
#include "shell/accessible_fixture.h"
#include "shell/keyboard.h"

namespace {

class AccessibleEventsTest : public AccessibleTest {
protected:
    void focusCell(int paletteRow, int column) { moveKeyboardFocus(mainWindow, swatch(paletteRow, column)); }
    void key(UINT virtualKey, WCHAR character = 0, bool shift = false) {
        offscreenKey(hwnd, virtualKey, character, false, false, shift);
        offscreenRunUntilIdle();
    }
    // The copy menu of the focused cell, opened with Shift+F10; it returns choice.
    void copyFromMenu(UINT_PTR choice) {
        offscreenSetMenuChoice(choice);
        key(VK_F10, 0, true);
    }
    // The confirmation as composed: the name of the alert's one child.
    std::wstring shownConfirmation() {
        Held alert = child(client, ALERT_ID);
        EXPECT_EQ(childCount(alert), 1);
        EXPECT_EQ(role(alert, 1), ROLE_SYSTEM_STATICTEXT);
        return name(alert, 1);
    }
};

// The start scheme is Blue 500 with Cyan A200; the cases run in turn.
TEST_F(AccessibleEventsTest, everyCommandIsConfirmedThroughTheAlert) {
    const struct {
        const char *what;
        std::function<void()> act;
        const WCHAR *shown;
        const WCHAR *spoken;
    } confirmations[] = {
        {"Copy Color", [&] { command(CMD_COPY_ALL); },
         L"Copied Primary Shade #2196F3, Primary Light #BBDEFB, Primary Dark #1976D2, Primary Text #FFFFFF, "
         L"Accent Shade #18FFFF, Accent Light #84FFFF",
         L"Copied Primary Shade # 2, 1, 9, 6, F, 3, Primary Light # B, B, D, E, F, B, Primary Dark # 1, 9, 7, 6, D, 2, "
         L"Primary Text # F, F, F, F, F, F, Accent Shade # 1, 8, F, F, F, F, Accent Light # 8, 4, F, F, F, F"},
        {"Enter on a scheme swatch",
         [&] {
             moveKeyboardFocus(mainWindow, mainWindow.accentSwatch);
             key(VK_RETURN, L'\r');
         },
         L"Copied #18FFFF", L"Copied # 1, 8, F, F, F, F"},
        {"a click on a shade", [&] { click(INDIGO_700_POINT); }, L"Primary Shade Indigo 700 #303F9F",
         L"Primary Shade Indigo 700 # 3, 0, 3, F, 9, F"},
        {"Enter on an accent",
         [&] {
             focusCell(BLUE_ROW, SHADE_A200);
             key(VK_RETURN, L'\r');
         },
         L"Accent Shade Blue A200 #448AFF", L"Accent Shade Blue A200 # 4, 4, 8, A, F, F"},
        {"a copy-menu entry",
         [&] {
             focusCell(BLUE_ROW, SHADE_500);
             copyFromMenu(CMD_COPY_RGB);
         },
         L"Copied 33,150,243", L"Copied 33, 150, 243"},
        {"the Chinese button", [&] { command(CMD_LANG_CHINESE); }, L"简体中文", L"简体中文"},
        {"a copy in Chinese",
         [&] {
             command(CMD_LANG_CHINESE);
             focusCell(BLUE_ROW, SHADE_500);
             copyFromMenu(CMD_COPY_HTML);
         },
         L"已复制 #2196F3", L"已复制 # 2, 1, 9, 6, F, 3"},
        {"a pick in Chinese",
         [&] {
             command(CMD_LANG_CHINESE);
             click(INDIGO_700_POINT);
         },
         L"主要深色 靛蓝 700 #303F9F", L"主要深色 靛蓝 700 # 3, 0, 3, F, 9, F"},
        {"the English button after Chinese",
         [&] {
             command(CMD_LANG_CHINESE);
             command(CMD_LANG_ENGLISH);
         },
         L"English", L"English"},
    };
    for (const auto &entry : confirmations) {
        SCOPED_TRACE(entry.what);
        command(CMD_LANG_ENGLISH);
        offscreenClearWinEvents();
        entry.act();
        EXPECT_EQ(name(client, ALERT_ID), entry.spoken);
        EXPECT_EQ(shownConfirmation(), entry.shown);
        std::vector<LONG> alerts = eventChildren(EVENT_SYSTEM_ALERT);
        ASSERT_FALSE(alerts.empty());
        EXPECT_EQ(alerts.back(), ALERT_ID);
        EXPECT_FALSE(eventChildren(EVENT_OBJECT_NAMECHANGE).empty()) << "the new text is announced first";
    }
}

// A hue name or "Random Color" picks both colours; both are confirmed.
TEST_F(AccessibleEventsTest, aRandomSchemeConfirmsItsPrimaryAndAccent) {
    command(CMD_RANDOM);
    std::wstring said = shownConfirmation();
    WCHAR primary[16], accent[16];
    swprintf(primary, 16, L" #%02X%02X%02X", GetRValue(mainWindow.scheme.primary), GetGValue(mainWindow.scheme.primary),
             GetBValue(mainWindow.scheme.primary));
    swprintf(accent, 16, L" #%02X%02X%02X", GetRValue(mainWindow.scheme.accent), GetGValue(mainWindow.scheme.accent),
             GetBValue(mainWindow.scheme.accent));
    EXPECT_EQ(said.find(L"Primary Shade "), 0u) << said;
    EXPECT_NE(said.find(std::wstring(primary) + L", Accent Shade "), std::wstring::npos) << said;
    EXPECT_EQ(said.substr(said.size() - 8), std::wstring(accent)) << said;
}

TEST_F(AccessibleEventsTest, nothingCopiedNothingConfirmed) {
    focusCell(BLUE_ROW, SHADE_500);
    copyFromMenu(0);
    offscreenHoldClipboard(true);
    command(CMD_COPY_ALL);
    offscreenHoldClipboard(false);
    EXPECT_TRUE(eventChildren(EVENT_SYSTEM_ALERT).empty());
    EXPECT_EQ(name(client, ALERT_ID), L"");
    EXPECT_EQ(shownConfirmation(), L"");
}

// Whatever took the focus away, the focused element gets it back.
TEST_F(AccessibleEventsTest, theFocusedCellGetsTheFocusEventBackAfterEveryInterruption) {
    const struct {
        const char *what;
        std::function<void()> act;
    } interruptions[] = {
        {"the window activated", [&] { SendMessageW(hwnd, WM_SETFOCUS, 0, 0); }},
        {"the keyboard's menu dismissed", [&] { copyFromMenu(0); }},
        {"a copy from the keyboard's menu", [&] { copyFromMenu(CMD_COPY_HTML); }},
        {"a right-clicked menu", [&] { click(centreOf(swatch(BLUE_ROW, SHADE_500)), true); }},
        {"the About box closed",
         [&] {
             offscreenWhenDialogShown([](HWND dialog) { offscreenPressButton(dialog, IDOK); });
             command(CMD_ABOUT);
         }},
    };
    focusCell(BLUE_ROW, SHADE_500);
    for (const auto &entry : interruptions) {
        SCOPED_TRACE(entry.what);
        offscreenClearWinEvents();
        entry.act();
        std::vector<LONG> focused = eventChildren(EVENT_OBJECT_FOCUS);
        ASSERT_FALSE(focused.empty());
        EXPECT_EQ(focused.back(), cellEventId(BLUE_ROW, SHADE_500));
    }
}

TEST_F(AccessibleEventsTest, theKeyboardOpensTheCopyMenuOnItsFirstEntry) {
    focusCell(BLUE_ROW, SHADE_500);
    key(VK_F10, 0, true);
    key(VK_APPS);
    EXPECT_EQ(keyboardFocusElement(mainWindow), swatch(BLUE_ROW, SHADE_500)) << "the menu's Down moved nothing";
    click(INDIGO_700_POINT, true);
    const std::vector<OffscreenShownMenu> &menus = offscreenShownMenus();
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].highlighted, 0) << "Shift+F10";
    EXPECT_EQ(menus[1].highlighted, 0) << "the Menu key";
    EXPECT_EQ(menus[2].highlighted, -1) << "a right click highlights nothing";
}

class AccessibleIntroTest : public ProgramTest {};

// The intro covers the screen: the first focus event comes when it has gone.
TEST_F(AccessibleIntroTest, theFirstFocusEventWaitsForTheIntro) {
    offscreenClearWinEvents();
    SendMessageW(hwnd, WM_SETFOCUS, 0, 0);
    runUntil(INTRO_END_TICK - 100);
    for (const OffscreenWinEvent &record : offscreenWinEvents())
        EXPECT_NE(record.event, static_cast<DWORD>(EVENT_OBJECT_FOCUS));
    finishIntro();
    int focusEvents = 0;
    for (const OffscreenWinEvent &record : offscreenWinEvents()) {
        if (record.event != EVENT_OBJECT_FOCUS)
            continue;
        ++focusEvents;
        EXPECT_EQ(record.childId, cellEventId(0, SHADE_50)) << "Red 50";
    }
    EXPECT_EQ(focusEvents, 1);
}

}  // namespace
