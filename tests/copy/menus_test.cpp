// Popup menus of the layer on the offscreen platform: items, the id that
// comes back, WM_COMMAND without TPM_RETURNCMD, the item that queued arrow
// keys highlight, and handles that fail.
#include <string>
#include <vector>

#include "platform/linux/offscreen/copycontrol.h"
#include "window/window_fixture.h"

namespace {

const UINT MF_GRAYED = 0x0001;
const UINT MF_BITMAP = 0x0004;
const UINT MF_CHECKED = 0x0008;
const UINT MF_POPUP = 0x0010;
const UINT MF_OWNERDRAW = 0x0100;

class MenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        offscreenResetCopyServices();
        owner = createTestWindow();
    }

    void TearDown() override {
        offscreenResetCopyServices();
        WindowTest::TearDown();
    }

    HMENU twoItemMenu() {
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 114, L"&Copy");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, 113, L"All");
        return menu;
    }

    bool commandQueued() {
        MSG msg = {};
        return PeekMessageW(&msg, owner, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) != 0;
    }

    HWND owner = nullptr;
};

TEST_F(MenuTest, itemsAreShownInTheOrderAppended) {
    HMENU menu = twoItemMenu();
    TrackPopupMenu(menu, TPM_RETURNCMD, 10, 20, 0, owner, nullptr);
    ASSERT_EQ(offscreenShownMenus().size(), 1u);
    const OffscreenShownMenu &shown = offscreenShownMenus()[0];
    ASSERT_EQ(shown.items.size(), 3u);
    EXPECT_EQ(shown.items[0].text, L"&Copy");
    EXPECT_EQ(shown.items[0].id, 114u);
    EXPECT_TRUE(shown.items[1].separator);
    EXPECT_EQ(shown.items[2].id, 113u);
    EXPECT_EQ(shown.point.x, 10);
    EXPECT_EQ(shown.point.y, 20);
    EXPECT_EQ(shown.owner, owner);
    DestroyMenu(menu);
}

TEST_F(MenuTest, appendMenuRefusesWhatItDoesNotDrawAndUnknownMenus) {
    HMENU menu = CreatePopupMenu();
    for (UINT flags : {MF_GRAYED, MF_BITMAP, MF_CHECKED, MF_POPUP, MF_OWNERDRAW})
        EXPECT_FALSE(AppendMenuW(menu, MF_STRING | flags, 1, L"x")) << "flags " << flags;
    EXPECT_FALSE(AppendMenuW(nullptr, MF_STRING, 1, L"x"));
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(AppendMenuW(menu, MF_STRING, 1, L"x")) << "destroyed";
    EXPECT_FALSE(DestroyMenu(menu)) << "destroyed twice";
    EXPECT_EQ(offscreenLiveMenus(), 0u);
}

TEST_F(MenuTest, returnCmdGivesTheChosenIdOnlyWhenAnItemHasIt) {
    const struct {
        const char *what;
        UINT_PTR choice;
        BOOL expected;
    } cases[] = {
        {"first item", 114, 114},
        {"last item", 113, 113},
        {"dismissed", 0, 0},
        {"an id no item has", 999, 0},
    };
    HMENU menu = twoItemMenu();
    for (const auto &c : cases) {
        offscreenSetMenuChoice(c.choice);
        EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr), c.expected)
            << c.what;
        EXPECT_FALSE(commandQueued()) << c.what;
    }
    offscreenSetMenuChoice(114);
    TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0) << "a choice counts once";
    DestroyMenu(menu);
}

TEST_F(MenuTest, withoutReturnCmdTheChoiceArrivesAsWmCommand) {
    HMENU menu = twoItemMenu();
    offscreenSetMenuChoice(113);
    EXPECT_TRUE(TrackPopupMenu(menu, TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr));
    MSG msg = {};
    ASSERT_TRUE(PeekMessageW(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(msg.wParam, 113u);
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr)) << "dismissed is still success";
    EXPECT_FALSE(commandQueued());
    DestroyMenu(menu);
}

// Down and Up waiting in the queue are the menu's, as they are in the system's
// menu loop; separators are stepped over and the highlight goes round. Other
// keys stay for the window.
TEST_F(MenuTest, queuedArrowKeysChooseTheItemTheMenuOpensOn) {
    const MSG down = {owner, WM_KEYDOWN, VK_DOWN, 0, 0, {}};
    const MSG up = {owner, WM_KEYDOWN, VK_UP, 0, 0, {}};
    const MSG enter = {owner, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    const MSG shiftReleased = {owner, WM_KEYUP, VK_SHIFT, 0, 0, {}};
    const struct {
        const char *what;
        std::vector<MSG> keys;
        int highlighted;
        bool keyLeft;
    } cases[] = {
        {"no key", {}, -1, false},
        {"Down", {down}, 0, false},
        {"Down twice, over the separator", {down, down}, 2, false},
        {"Up", {up}, 2, false},
        {"Down three times, round to the top", {down, down, down}, 0, false},
        {"a key release, then Down", {shiftReleased, down}, 0, false},
        {"another key first", {enter, down}, -1, true},
    };
    HMENU menu = twoItemMenu();
    for (const auto &c : cases) {
        for (const MSG &key : c.keys)
            PostMessageW(key.hwnd, key.message, key.wParam, key.lParam);
        TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr);
        EXPECT_EQ(offscreenShownMenus().back().highlighted, c.highlighted) << c.what;
        MSG msg = {};
        EXPECT_EQ(PeekMessageW(&msg, owner, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) != 0, c.keyLeft) << c.what;
        while (PeekMessageW(&msg, owner, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
        }
    }
    DestroyMenu(menu);
}

TEST_F(MenuTest, trackingFailsForABadMenuOrOwner) {
    HMENU menu = twoItemMenu();
    HMENU destroyed = twoItemMenu();
    DestroyMenu(destroyed);
    offscreenSetMenuChoice(114);
    EXPECT_EQ(TrackPopupMenu(nullptr, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(destroyed, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, reinterpret_cast<HWND>(0x4321), nullptr), 0);
    EXPECT_TRUE(offscreenShownMenus().empty());
    DestroyMenu(menu);
}

}  // namespace
