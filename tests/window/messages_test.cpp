// The message queue: order, sent against posted messages, quitting, waiting.
#include "platform/linux/user/windowrecords.h"
#include "window/window_fixture.h"

namespace {

const UINT FIRST = WM_APP + 1;
const UINT SECOND = WM_APP + 2;
const UINT THIRD = WM_APP + 3;

int timerProcCalls;
UINT_PTR timerProcId;

void CALLBACK countingTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    ++timerProcCalls;
    timerProcId = id;
}

using MessageQueueTest = WindowTest;

TEST_F(MessageQueueTest, postedMessagesArriveLaterAndInOrder) {
    HWND hwnd = createTestWindow(800, 600, false);
    recordedMessages().clear();
    ASSERT_TRUE(PostMessageW(hwnd, FIRST, 1, 10));
    ASSERT_TRUE(PostMessageW(nullptr, SECOND, 2, 20));
    ASSERT_TRUE(PostMessageW(hwnd, THIRD, 3, 30));
    EXPECT_TRUE(recordedMessages().empty()) << "posting must not call the window procedure";

    MSG first = takeNext(), second = takeNext(), third = takeNext();
    EXPECT_EQ(first.hwnd, hwnd);
    EXPECT_EQ(first.message, FIRST);
    EXPECT_EQ(first.wParam, 1u);
    EXPECT_EQ(first.lParam, 10);
    EXPECT_EQ(second.hwnd, nullptr);
    EXPECT_EQ(second.message, SECOND);
    EXPECT_EQ(third.message, THIRD);
    MSG none;
    EXPECT_FALSE(PeekMessageW(&none, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, sendMessageRunsTheProcedureAtOnceAheadOfPostedMessages) {
    HWND hwnd = createTestWindow(800, 600, false);
    recordedMessages().clear();
    PostMessageW(hwnd, FIRST, 0, 0);
    SendMessageW(hwnd, SECOND, 7, 8);
    ASSERT_EQ(recordedMessages().size(), 1u);
    EXPECT_EQ(recordedMessages()[0].message, SECOND);
    EXPECT_EQ(recordedMessages()[0].wParam, 7u);
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{FIRST});
    EXPECT_EQ(recordedOf({FIRST, SECOND}), (std::vector<UINT>{SECOND, FIRST}));
}

TEST_F(MessageQueueTest, peekWithoutRemovingLeavesTheMessage) {
    HWND hwnd = createTestWindow(800, 600, false);
    PostMessageW(hwnd, FIRST, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, FIRST);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, filtersPassOverOtherMessagesWithoutLosingThem) {
    HWND hwnd = createTestWindow(800, 600, false);
    PostMessageW(hwnd, FIRST, 0, 0);
    PostMessageW(hwnd, THIRD, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, THIRD, THIRD, PM_REMOVE));
    EXPECT_EQ(msg.message, THIRD);
    EXPECT_EQ(takeNext().message, FIRST);
}

TEST_F(MessageQueueTest, quitEndsGetMessageWithItsCodeAfterWhatWasPostedBefore) {
    HWND hwnd = createTestWindow(800, 600, false);
    PostMessageW(hwnd, FIRST, 0, 0);
    PostQuitMessage(42);
    PostMessageW(hwnd, SECOND, 0, 0);
    MSG msg;
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, FIRST);
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, SECOND);
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 42u);
}

TEST_F(MessageQueueTest, destroyingTheWindowEndsTheLoopWithExitCodeZero) {
    HWND hwnd = createTestWindow();
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    MSG msg;
    int dispatched = 0;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ASSERT_LT(++dispatched, 100) << "the loop did not end";
    }
    EXPECT_EQ(msg.wParam, 0u);
    RECT client;
    EXPECT_FALSE(GetClientRect(hwnd, &client)) << "the window should be gone";
}

TEST_F(MessageQueueTest, badHandlesAreRefusedNotFollowed) {
    HWND hwnd = createTestWindow(800, 600, false);
    DestroyWindow(hwnd);
    MSG msg;
    EXPECT_FALSE(PostMessageW(hwnd, FIRST, 0, 0));
    EXPECT_EQ(SendMessageW(hwnd, FIRST, 0, 0), 0);
    EXPECT_EQ(GetMessageW(&msg, hwnd, 0, 0), -1);
    msg = MSG{hwnd, FIRST, 0, 0, 0, {}};
    EXPECT_EQ(DispatchMessageW(&msg), 0);
    EXPECT_FALSE(DestroyWindow(hwnd));
}

TEST_F(MessageQueueTest, getMessageMovesTheTestClockToTheNextTimer) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 5, 250, nullptr);
    MSG msg;
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(GetTickCount(), 250u);
}

TEST_F(MessageQueueTest, getMessageRunsScheduledActionsWhileItWaits) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 5, 1000, nullptr);
    offscreenScheduleAt(300, [hwnd] { PostMessageW(hwnd, FIRST, 0, 0); });
    MSG msg;
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, FIRST);
    EXPECT_EQ(GetTickCount(), 300u);
}

TEST_F(MessageQueueTest, dispatchCallsTheTimerProcedureOfAWmTimer) {
    HWND hwnd = createTestWindow(800, 600, false);
    timerProcCalls = 0;
    SetTimer(hwnd, 9, 100, countingTimerProc);
    offscreenAdvanceClock(100);
    recordedMessages().clear();
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_TIMER});
    EXPECT_EQ(timerProcCalls, 1);
    EXPECT_EQ(timerProcId, 9u);
    EXPECT_TRUE(recordedOf({WM_TIMER}).empty()) << "the window procedure should not see it";
}

using MessageQueueDeathTest = WindowTest;

TEST_F(MessageQueueDeathTest, waitingForNothingAbortsInsteadOfHanging) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    createTestWindow(800, 600, false);
    MSG msg;
    EXPECT_DEATH(GetMessageW(&msg, nullptr, 0, 0), "cannot wait: nothing is posted");
}

TEST_F(MessageQueueDeathTest, aLoopThatNeverEndsStopsAtTheClockLimit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 1, 100, nullptr);
    offscreenSetClockLimit(10000);
    auto runForever = [] {
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0))
            DispatchMessageW(&msg);
    };
    EXPECT_DEATH(runForever(), "beyond the test clock limit");
}

}  // namespace

namespace {

using NestedLoopTest = WindowTest;

// What a modal loop (a popup menu, a dialog) relies on: it keeps the window's
// timers and paints going, and a quit inside it also ends the outer loop.
TEST_F(NestedLoopTest, pumpMessageKeepsTimersAndPaintsGoingAndHandsOnTheQuit) {
    HWND hwnd = createTestWindow(200, 150);
    SetTimer(hwnd, 1, 100, nullptr);
    offscreenScheduleAt(250, [] { PostQuitMessage(3); });
    int pumped = 0;
    while (pumpMessage())
        ASSERT_LT(++pumped, 100) << "the nested loop did not end";
    EXPECT_EQ(recordedOf({WM_PAINT, WM_TIMER}), (std::vector<UINT>{WM_PAINT, WM_TIMER, WM_TIMER}));
    MSG msg;
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE) << "the outer loop ends too";
    EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
