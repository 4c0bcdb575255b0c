// Timers: when WM_TIMER is made, how often, and re-arming.
#include "window/window_fixture.h"

namespace {

using TimerTest = WindowTest;

TEST_F(TimerTest, timerWaitsForTheQueueToEmpty) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 1, 100, nullptr);
    offscreenAdvanceClock(100);
    PostMessageW(hwnd, WM_APP, 0, 0);
    PostMessageW(hwnd, WM_APP + 1, 0, 0);
    EXPECT_EQ(pumpAvailable(), (std::vector<UINT>{WM_APP, WM_APP + 1, WM_TIMER}));
}

TEST_F(TimerTest, aTimerDueManyTimesOverHasOneWmTimerPending) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 1, 100, nullptr);
    offscreenAdvanceClock(1000);
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_TIMER});
    offscreenAdvanceClock(99);
    EXPECT_TRUE(pumpAvailable().empty()) << "re-armed from the moment its message was taken";
    offscreenAdvanceClock(1);
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_TIMER});
}

TEST_F(TimerTest, peekingWithoutRemovingDoesNotReArm) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 1, 100, nullptr);
    offscreenAdvanceClock(100);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_TIMER});
}

TEST_F(TimerTest, killThenSetReArmsFromNow) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 120, 100, nullptr);
    offscreenAdvanceClock(90);
    EXPECT_TRUE(KillTimer(hwnd, 120));
    SetTimer(hwnd, 120, 60, nullptr);
    offscreenAdvanceClock(59);
    EXPECT_TRUE(pumpAvailable().empty()) << "the old due time must not survive";
    offscreenAdvanceClock(1);
    MSG msg = takeNext();
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 120u);
}

TEST_F(TimerTest, settingAnExistingIdReplacesTheTimer) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 7, 100, nullptr);
    offscreenAdvanceClock(80);
    SetTimer(hwnd, 7, 100, nullptr);
    offscreenAdvanceClock(80);
    EXPECT_TRUE(pumpAvailable().empty());
    offscreenAdvanceClock(20);
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_TIMER});
}

TEST_F(TimerTest, killTimerDropsItsPendingMessage) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 3, 100, nullptr);
    offscreenAdvanceClock(200);
    EXPECT_TRUE(KillTimer(hwnd, 3));
    EXPECT_TRUE(pumpAvailable().empty());
    EXPECT_FALSE(KillTimer(hwnd, 3));
}

TEST_F(TimerTest, timersComeInTheOrderTheyFellDue) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 119, 100, nullptr);
    SetTimer(hwnd, 120, 60, nullptr);
    offscreenAdvanceClock(100);
    MSG first = takeNext(), second = takeNext();
    EXPECT_EQ(first.wParam, 120u);
    EXPECT_EQ(second.wParam, 119u);
}

TEST_F(TimerTest, timersOfADestroyedWindowGoWithIt) {
    HWND hwnd = createTestWindow(800, 600, false);
    SetTimer(hwnd, 1, 100, nullptr);
    testBehaviour().quitOnDestroy = false;
    DestroyWindow(hwnd);
    offscreenAdvanceClock(500);
    EXPECT_TRUE(pumpAvailable().empty());
    EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 0u);
}

}  // namespace
