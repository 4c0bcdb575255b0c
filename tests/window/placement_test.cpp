// Window metrics, creation messages, the minimum size and refused changes.
#include "window/window_fixture.h"

#include <algorithm>

namespace {

RECT clientOf(HWND hwnd) {
    RECT client = {-1, -1, -1, -1};
    GetClientRect(hwnd, &client);
    return client;
}

using PlacementTest = WindowTest;

TEST_F(PlacementTest, outerSizeLosesTheFrameMetrics) {
    struct Case {
        int width, height, clientWidth, clientHeight;
    };
    for (Case c : {Case{800, 600, 784, 562}, Case{640, 480, 624, 442}, Case{1000, 700, 984, 662}}) {
        HWND hwnd = createTestWindow(c.width, c.height, false);
        RECT client = clientOf(hwnd);
        EXPECT_EQ(client.left, 0);
        EXPECT_EQ(client.top, 0);
        EXPECT_EQ(client.right, c.clientWidth) << c.width << " x " << c.height;
        EXPECT_EQ(client.bottom, c.clientHeight) << c.width << " x " << c.height;
        DestroyWindow(hwnd);
    }
}

TEST_F(PlacementTest, creationSendsMinMaxInfoThenNcCreateThenCreate) {
    createTestWindow(800, 600, false);
    EXPECT_EQ(recordedOf({WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE}),
              (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE}));
}

TEST_F(PlacementTest, aProcedureThatRefusesCreationGetsNoWindow) {
    struct Case {
        const char *what;
        LRESULT ncCreate, create;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        {"WM_NCCREATE gives FALSE", FALSE, 0, {WM_NCCREATE, WM_NCDESTROY}},
        {"WM_CREATE gives -1", TRUE, -1, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Case &c : cases) {
        SetUp();
        testBehaviour().ncCreateResult = c.ncCreate;
        testBehaviour().createResult = c.create;
        testBehaviour().quitOnDestroy = false;
        HWND hwnd = CreateWindowExW(0, TEST_WINDOW_CLASS, L"Test", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                    nullptr, nullptr, nullptr);
        EXPECT_EQ(hwnd, nullptr) << c.what;
        EXPECT_EQ(recordedOf({WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}), c.messages) << c.what;
        EXPECT_TRUE(pumpAvailable().empty()) << c.what;
    }
}

TEST_F(PlacementTest, titleIsKeptAsGiven) {
    HWND hwnd = createTestWindow(800, 600, false);
    ASSERT_TRUE(SetWindowTextW(hwnd, L"配色 Swatches"));
    WCHAR title[32];
    EXPECT_EQ(GetWindowTextW(hwnd, title, 32), 11);
    EXPECT_STREQ(title, L"配色 Swatches");
    EXPECT_EQ(GetWindowTextW(hwnd, title, 3), 2) << "cut to fit, with its terminator";
    EXPECT_STREQ(title, L"配色");
}

TEST_F(PlacementTest, resizeStopsAtTheMinimumTheProcedureSets) {
    HWND hwnd = createTestWindow();
    testBehaviour().minTrackSize = {640, 480};
    offscreenResize(hwnd, 300, 200);
    RECT client = clientOf(hwnd);
    EXPECT_EQ(client.right, 624);
    EXPECT_EQ(client.bottom, 442);
    offscreenResize(hwnd, 900, 700);
    EXPECT_EQ(clientOf(hwnd).right, 884);
    EXPECT_EQ(clientOf(hwnd).bottom, 662);
}

TEST_F(PlacementTest, minMaxInfoAndPositionChangingComeBeforeEachSizeChange) {
    HWND hwnd = createTestWindow();
    recordedMessages().clear();
    offscreenResize(hwnd, 900, 700);
    EXPECT_EQ(recordedOf({WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}),
              (std::vector<UINT>{WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}));
    const RecordedMessage &size = recordedMessages().back();
    EXPECT_EQ(size.message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(LOWORD(size.lParam), 884);
    EXPECT_EQ(HIWORD(size.lParam), 662);
}

TEST_F(PlacementTest, refusedChangesLeaveTheWindowWhereItWas) {
    struct Case {
        const char *what;
        UINT refused;
        bool sizeKept, placeKept;
    };
    for (Case c : {Case{"size", SWP_NOSIZE, true, false}, Case{"move", SWP_NOMOVE, false, true},
                   Case{"both", SWP_NOSIZE | SWP_NOMOVE, true, true}}) {
        SetUp();
        HWND hwnd = createTestWindow();
        testBehaviour().refusedChanges = c.refused;
        offscreenResize(hwnd, 1000, 700);
        offscreenMove(hwnd, 300, 200);
        RECT client = clientOf(hwnd);
        EXPECT_EQ(client.right == 784 && client.bottom == 562, c.sizeKept) << c.what;
        POINT cursor;
        offscreenClick(hwnd, 0, 0);
        GetCursorPos(&cursor);
        // The client origin is 8 px right of and 30 px below the outer corner.
        EXPECT_EQ(cursor.x == 108 && cursor.y == 80, c.placeKept) << c.what;
    }
}

TEST_F(PlacementTest, aWindowResizesAgainOnceTheRefusalEnds) {
    HWND hwnd = createTestWindow();
    testBehaviour().refusedChanges = SWP_NOSIZE | SWP_NOMOVE;
    offscreenResize(hwnd, 1000, 700);
    testBehaviour().refusedChanges = 0;
    offscreenResize(hwnd, 1000, 700);
    EXPECT_EQ(clientOf(hwnd).right, 984);
}

TEST_F(PlacementTest, setWindowPosTakesTheRoadOfAUsersMoveOrSize) {
    struct Case {
        const char *what;
        UINT flags;
        UINT refused;
        RECT outer;
    };
    const Case cases[] = {
        {"moved and sized", SWP_NOZORDER | SWP_NOACTIVATE, 0, {150, 75, 1350, 975}},
        {"only moved", SWP_NOSIZE, 0, {150, 75, 950, 675}},
        {"only sized", SWP_NOMOVE, 0, {100, 50, 1300, 950}},
        {"the procedure refuses the size", 0, SWP_NOSIZE, {150, 75, 950, 675}},
    };
    for (const Case &c : cases) {
        SetUp();
        HWND hwnd = createTestWindow();
        testBehaviour().refusedChanges = c.refused;
        recordedMessages().clear();
        EXPECT_TRUE(SetWindowPos(hwnd, nullptr, 150, 75, 1200, 900, c.flags)) << c.what;
        RECT outer = offscreenWindowRect(hwnd);
        EXPECT_EQ(outer.left, c.outer.left) << c.what;
        EXPECT_EQ(outer.top, c.outer.top) << c.what;
        EXPECT_EQ(outer.right, c.outer.right) << c.what;
        EXPECT_EQ(outer.bottom, c.outer.bottom) << c.what;
        EXPECT_EQ(recordedOf({WM_WINDOWPOSCHANGING}), std::vector<UINT>{WM_WINDOWPOSCHANGING}) << c.what;
    }
    EXPECT_FALSE(SetWindowPos(nullptr, nullptr, 0, 0, 10, 10, 0));
}

TEST_F(PlacementTest, setWindowPosStopsAtTheMinimumTheProcedureSets) {
    HWND hwnd = createTestWindow();
    testBehaviour().minTrackSize = {640, 480};
    SetWindowPos(hwnd, nullptr, 0, 0, 300, 200, SWP_NOMOVE);
    EXPECT_EQ(clientOf(hwnd).right, 624);
    EXPECT_EQ(clientOf(hwnd).bottom, 442);
}

TEST_F(PlacementTest, redrawStylesInvalidateTheWholeClientAreaOnResize) {
    HWND hwnd = createTestWindow(200, 150);
    pumpAvailable();
    testBehaviour().paintColor = RGB(10, 20, 30);
    offscreenResize(hwnd, 210, 150);
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_PAINT});
    EXPECT_EQ(offscreenPixel(hwnd, 0, 0), RGB(10, 20, 30)) << "not only the new strip";
}

// As on Windows, the procedure hears of a minimise or a restore before WM_SIZE,
// with IsIconic already telling the new state; what it refuses there has no
// effect on the state change itself.
TEST_F(PlacementTest, minimisingAndRestoringAskThePositionChangeFirstWithTheNewState) {
    const WPARAM SIZE_RESTORED = 0, SIZE_MINIMIZED = 1;
    struct Case {
        UINT command;
        bool iconic;
        WPARAM sizeKind;
    };
    HWND hwnd = createTestWindow();
    testBehaviour().refusedChanges = SWP_NOSIZE | SWP_NOMOVE;
    for (Case c : {Case{SC_MINIMIZE, true, SIZE_MINIMIZED}, Case{SC_RESTORE, false, SIZE_RESTORED}}) {
        SCOPED_TRACE(c.command);
        recordedMessages().clear();
        SendMessageW(hwnd, WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(IsIconic(hwnd) != FALSE, c.iconic);
        EXPECT_EQ(recordedOf({WM_WINDOWPOSCHANGING, WM_SIZE}), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_SIZE}));
        for (const RecordedMessage &seen : recordedMessages()) {
            if (seen.message == WM_WINDOWPOSCHANGING) {
                EXPECT_EQ(seen.iconic, c.iconic);
            } else if (seen.message == WM_SIZE) {
                EXPECT_EQ(seen.wParam, c.sizeKind);
            }
        }
    }
}

// The same for maximising and restoring, with IsZoomed: maximised, the window
// covers the 1920 x 1040 work area with the frame's border beyond it, as on
// Windows, and a restore puts it back where it was.
TEST_F(PlacementTest, maximisingAndRestoringAskThePositionChangeFirstWithTheNewStateThenPlaceTheWindow) {
    const WPARAM SIZE_RESTORED = 0, SIZE_MAXIMIZED = 2;
    struct Case {
        UINT command;
        bool zoomed;
        RECT outer;
        WPARAM sizeKind;
    };
    HWND hwnd = createTestWindow();
    for (Case c : {Case{SC_MAXIMIZE, true, {-8, -8, 1928, 1048}, SIZE_MAXIMIZED},
                   Case{SC_RESTORE, false, {100, 50, 900, 650}, SIZE_RESTORED}}) {
        SCOPED_TRACE(c.command);
        recordedMessages().clear();
        SendMessageW(hwnd, WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(IsZoomed(hwnd) != FALSE, c.zoomed);
        RECT outer = offscreenWindowRect(hwnd);
        EXPECT_EQ(outer.left, c.outer.left);
        EXPECT_EQ(outer.top, c.outer.top);
        EXPECT_EQ(outer.right, c.outer.right);
        EXPECT_EQ(outer.bottom, c.outer.bottom);
        std::vector<RecordedMessage> seen = recordedMessages();
        auto firstChanging = std::find_if(seen.begin(), seen.end(), [](const RecordedMessage &message) {
            return message.message == WM_WINDOWPOSCHANGING;
        });
        ASSERT_NE(firstChanging, seen.end());
        EXPECT_EQ(firstChanging->zoomed, c.zoomed);
        auto lastSize = std::find_if(seen.rbegin(), seen.rend(),
                                     [](const RecordedMessage &message) { return message.message == WM_SIZE; });
        ASSERT_NE(lastSize, seen.rend());
        EXPECT_EQ(lastSize->wParam, c.sizeKind);
    }
}

// As on Windows, a maximised show maximises first, so the window never shows at its normal size.
TEST_F(PlacementTest, aMaximisedShowMaximisesBeforeTheWindowShows) {
    const int SHOW_MAXIMIZED = 3;
    HWND hwnd = createTestWindow(800, 600, false);
    recordedMessages().clear();
    ShowWindow(hwnd, SHOW_MAXIMIZED);
    EXPECT_TRUE(IsZoomed(hwnd));
    std::vector<UINT> order = recordedOf({WM_WINDOWPOSCHANGING, WM_SHOWWINDOW});
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), static_cast<UINT>(WM_WINDOWPOSCHANGING));
    EXPECT_EQ(order.back(), static_cast<UINT>(WM_SHOWWINDOW));
    EXPECT_EQ(clientOf(hwnd).right, 1920);
}

TEST_F(PlacementTest, minimisingIsSeenByIsIconicAndRestoringPaintsAgain) {
    HWND hwnd = createTestWindow();
    pumpAvailable();
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(hwnd));
    pumpAvailable();
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_PAINT});
}

}  // namespace
