// Input: mouse buttons, keys, the close button and Alt+F4, accelerators.
#include "window/window_fixture.h"

namespace {

const WORD CMD_ABOUT = 104;

class InputTest : public WindowTest {
protected:
    HWND window = nullptr;

    void SetUp() override {
        WindowTest::SetUp();
        window = createTestWindow();
        pumpAvailable();
        recordedMessages().clear();
    }

    // Runs the queue the way the program's loop does, with the accelerator table.
    void runLikeTheProgram() {
        HACCEL accelerators = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(109));
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
            if (!TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    }

    std::vector<RecordedMessage> recordedCommands() const {
        std::vector<RecordedMessage> commands;
        for (const RecordedMessage &recorded : recordedMessages())
            if (recorded.message == WM_COMMAND)
                commands.push_back(recorded);
        return commands;
    }
};

TEST_F(InputTest, clicksArriveAsButtonMessagesWithClientCoordinates) {
    offscreenClick(window, 17, 301);
    offscreenClick(window, 400, 5, true);
    pumpAvailable();
    const std::vector<RecordedMessage> &log = recordedMessages();
    ASSERT_EQ(log.size(), 4u);
    struct Expected {
        UINT message;
        WPARAM flags;
        int x, y;
    };
    const Expected expected[] = {{WM_LBUTTONDOWN, MK_LBUTTON, 17, 301},
                                 {WM_LBUTTONUP, 0, 17, 301},
                                 {WM_RBUTTONDOWN, MK_RBUTTON, 400, 5},
                                 {WM_RBUTTONUP, 0, 400, 5}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(log[i].message, expected[i].message) << i;
        EXPECT_EQ(log[i].wParam, expected[i].flags) << i;
        EXPECT_EQ(GET_X_LPARAM(log[i].lParam), expected[i].x) << i;
        EXPECT_EQ(GET_Y_LPARAM(log[i].lParam), expected[i].y) << i;
    }
}

TEST_F(InputTest, aButtonHeldShowsInTheFlagsOfTheOtherButton) {
    offscreenMouseButton(window, WM_LBUTTONDOWN, 1, 1);
    offscreenMouseButton(window, WM_RBUTTONDOWN, 1, 1);
    offscreenMouseButton(window, WM_LBUTTONUP, 1, 1);
    pumpAvailable();
    ASSERT_EQ(recordedMessages().size(), 3u);
    EXPECT_EQ(recordedMessages()[1].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_RBUTTON));
    EXPECT_EQ(recordedMessages()[2].wParam, static_cast<WPARAM>(MK_RBUTTON));
}

TEST_F(InputTest, aReleaseOutsideTheClientAreaNeverArrives) {
    offscreenMouseButton(window, WM_LBUTTONDOWN, 10, 10);
    offscreenMouseButton(window, WM_LBUTTONUP, -3, 10);
    offscreenMouseButton(window, WM_RBUTTONDOWN, 10, 10);
    offscreenMouseButton(window, WM_RBUTTONUP, 784, 10);
    pumpAvailable();
    EXPECT_EQ(recordedOf({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_RBUTTONDOWN}));
}

TEST_F(InputTest, keysBecomeCharactersThroughTranslateMessage) {
    offscreenKey(window, 'Q', L'q');
    offscreenKey(window, 0x25, 0);
    pumpAvailable();
    EXPECT_EQ(recordedOf({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSCHAR}),
              (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_KEYUP}));
    for (const RecordedMessage &recorded : recordedMessages()) {
        if (recorded.message == WM_CHAR) {
            EXPECT_EQ(recorded.wParam, static_cast<WPARAM>(L'q'));
        }
    }
}

// GetKeyState answers for the key message last taken from the queue, not for the keyboard now.
TEST_F(InputTest, shiftIsHeldForTheMessagesOfAShiftedKey) {
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    offscreenKey(window, VK_TAB, L'\t', false, false, true);
    offscreenKey(window, VK_TAB, L'\t');
    struct Expected {
        UINT message;
        WPARAM key;
        bool shiftHeld;
    };
    const Expected expected[] = {
        {WM_KEYDOWN, VK_SHIFT, true}, {WM_KEYDOWN, VK_TAB, true}, {WM_KEYUP, VK_TAB, true},
        {WM_KEYUP, VK_SHIFT, false},  {WM_KEYDOWN, VK_TAB, false}, {WM_KEYUP, VK_TAB, false},
    };
    for (const Expected &e : expected) {
        MSG msg = {};
        ASSERT_TRUE(PeekMessageW(&msg, window, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, e.message);
        EXPECT_EQ(msg.wParam, e.key);
        EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, e.shiftHeld) << e.key;
        EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    }
}

TEST_F(InputTest, controlIsHeldWithItsKeyAndShiftF10IsASystemKey) {
    offscreenKey(window, 'C', L'c', false, true);
    MSG msg = {};
    ASSERT_TRUE(PeekMessageW(&msg, window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_MENU), 0);
    offscreenKey(window, VK_F10, 0, false, false, true);
    ASSERT_TRUE(PeekMessageW(&msg, window, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_F10));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState('C'), 0) << "other keys are not followed";
}

TEST_F(InputTest, closeButtonAndAltF4CloseThroughSysCommand) {
    struct Case {
        const char *what;
        void (*press)(HWND);
    };
    const Case cases[] = {
        {"close button", [](HWND hwnd) { offscreenCloseButton(hwnd); }},
        {"Alt+F4", [](HWND hwnd) { offscreenKey(hwnd, VK_F4, 0, true); }},
    };
    for (const Case &c : cases) {
        SetUp();
        c.press(window);
        pumpAvailable();
        EXPECT_EQ(recordedOf({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}),
                  (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}))
            << c.what;
        MSG quit;
        EXPECT_EQ(GetMessageW(&quit, nullptr, 0, 0), FALSE) << c.what;
        EXPECT_EQ(quit.wParam, 0u) << c.what;
    }
}

TEST_F(InputTest, aSwallowedSysCommandKeepsTheWindowOpen) {
    testBehaviour().swallowSysCommands = true;
    offscreenCloseButton(window);
    offscreenKey(window, VK_F4, 0, true);
    pumpAvailable();
    EXPECT_EQ(recordedOf({WM_SYSCOMMAND, WM_CLOSE}), (std::vector<UINT>{WM_SYSCOMMAND, WM_SYSCOMMAND}));
    RECT client;
    EXPECT_TRUE(GetClientRect(window, &client));
}

TEST_F(InputTest, altWithQuestionMarkOrSlashSendsTheAboutCommand) {
    for (WCHAR character : {L'?', L'/'}) {
        SetUp();
        offscreenAltCharacter(window, character);
        runLikeTheProgram();
        std::vector<RecordedMessage> commands = recordedCommands();
        ASSERT_EQ(commands.size(), 1u) << static_cast<char>(character);
        EXPECT_EQ(commands[0].wParam, MAKEWPARAM(CMD_ABOUT, 1)) << static_cast<char>(character);
        EXPECT_EQ(recordedOf({WM_SYSCHAR}).size(), 0u) << "the accelerator consumes the character";
    }
}

TEST_F(InputTest, otherKeysAreNoAccelerators) {
    offscreenKey(window, 0xBF, L'/');
    offscreenAltCharacter(window, L'a');
    offscreenKey(window, 0xBF, L'/', true, true);
    runLikeTheProgram();
    EXPECT_TRUE(recordedCommands().empty());
    EXPECT_EQ(recordedOf({WM_CHAR, WM_SYSCHAR}), (std::vector<UINT>{WM_CHAR, WM_SYSCHAR, WM_CHAR}));
}

TEST_F(InputTest, onlyTable109Exists) {
    EXPECT_NE(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(109)), nullptr);
    EXPECT_EQ(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(110)), nullptr);
    MSG msg = {window, WM_SYSCHAR, L'?', 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorW(window, nullptr, &msg), 0);
}

}  // namespace
