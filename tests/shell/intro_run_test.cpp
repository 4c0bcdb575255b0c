// The program from start-up through the intro: the first frame on the window,
// one more segment per tick, the end at the 14th tick, and what is refused
// while the intro runs.
#include "program_fixture.h"

#include <string>

#include "core/commands.h"
#include "shell/windowproc.h"

namespace {

const COLORREF START_APP_BAR = 0xF39621;
const COLORREF OUTER_GREY = 0x808080;
const COLORREF FIRST_OUTER_LIT = 0x1FF4FB;
const COLORREF LAST_OUTER_LIT = 0x12C2FF;

COLORREF dimmed(COLORREF color) {
    return RGB(GetRValue(color) * 105 / 255, GetGValue(color) * 105 / 255, GetBValue(color) * 105 / 255);
}

bool near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 1 && std::abs(GetGValue(a) - GetGValue(b)) <= 1 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 1;
}

class IntroRunTest : public ProgramTest {};

TEST_F(IntroRunTest, startUpBuildsTheWholeScreenBehindTheFirstIntroFrame) {
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 784);
    EXPECT_EQ(client.bottom, 562);
    EXPECT_EQ(mainWindow.elementCount, 321);
    EXPECT_EQ(mainWindow.paletteRows.count, 19);
    EXPECT_EQ(mainWindow.language, CMD_LANG_ENGLISH);
    EXPECT_NE(mainWindow.backDC, nullptr);
    EXPECT_EQ(mainWindow.backWidth, 784);
    EXPECT_EQ(mainWindow.backHeight, 562);
    ASSERT_NE(mainWindow.introSpinner, nullptr);
    EXPECT_EQ(mainWindow.introSpinner->frameIndex, 0);

    // ShowWindow and UpdateWindow already painted frame 0 over the dimmed screen.
    offscreenRunUntilIdle();
    EXPECT_EQ(pixel(RING_CENTRE), 0xFFFFFFu);
    for (int k = 0; k < 12; k++)
        EXPECT_EQ(pixel(ringPoint(k, 90)), OUTER_GREY) << "segment " << k;
    EXPECT_TRUE(near(pixel(APP_BAR_POINT), dimmed(START_APP_BAR)));
}

// Ticks at 100, 160, ..., 820 ms show frames 0 to 12; the tick at 880 ms ends the intro.
TEST_F(IntroRunTest, eachTickShowsOneMoreSegmentUntilTheFourteenthEndsTheIntro) {
    struct Tick {
        DWORD at;
        int frameIndexAfter;
        COLORREF firstSegment;
        COLORREF lastSegment;
    };
    const Tick ticks[] = {
        {100, 1, OUTER_GREY, OUTER_GREY},           {160, 2, FIRST_OUTER_LIT, OUTER_GREY},
        {460, 7, FIRST_OUTER_LIT, OUTER_GREY},      {760, 12, FIRST_OUTER_LIT, OUTER_GREY},
        {820, 13, FIRST_OUTER_LIT, LAST_OUTER_LIT},
    };
    for (const Tick &tick : ticks) {
        SCOPED_TRACE(tick.at);
        runUntil(tick.at - 10);
        ASSERT_NE(mainWindow.introSpinner, nullptr);
        EXPECT_EQ(mainWindow.introSpinner->frameIndex, tick.frameIndexAfter - 1);
        runUntil(tick.at);
        ASSERT_NE(mainWindow.introSpinner, nullptr);
        EXPECT_EQ(mainWindow.introSpinner->frameIndex, tick.frameIndexAfter);
        EXPECT_EQ(pixel(ringPoint(0, 90)), tick.firstSegment);
        EXPECT_EQ(pixel(ringPoint(11, 90)), tick.lastSegment);
    }
    runUntil(870);
    EXPECT_NE(mainWindow.introSpinner, nullptr);
    runUntil(880);
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    EXPECT_EQ(pixel(APP_BAR_POINT), START_APP_BAR);
    EXPECT_NE(pixel(RING_CENTRE), 0xFFFFFFu);
}

// The clock timer starts with the end of the intro and follows the minute.
TEST_F(IntroRunTest, theClockTimerRunsOnlyAfterTheIntro) {
    runUntil(500);
    SYSTEMTIME later = {2024, 3, 5, 15, 10, 45, 0, 0};
    offscreenSetLocalTime(later);
    runUntil(860);
    EXPECT_STREQ(mainWindow.previewClock->text, L"10:30");
    runUntil(INTRO_END_TICK + 100);
    EXPECT_STREQ(mainWindow.previewClock->text, L"10:45");
}

TEST_F(IntroRunTest, systemCommandsAreSwallowedWhileTheIntroRuns) {
    for (WPARAM command : {SC_CLOSE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
        EXPECT_EQ(SendMessageW(hwnd, WM_SYSCOMMAND, command, 0), 0) << command;
        EXPECT_FALSE(offscreenRunUntilIdle()) << command;
        EXPECT_FALSE(IsIconic(hwnd)) << command;
    }
    RECT client = {};
    EXPECT_TRUE(GetClientRect(hwnd, &client));
}

// Show commands the program never names itself, so win32.h leaves them out.
const int SHOW_MINIMIZED = 2;
const int SHOW_MINIMIZE = 6;
const int SHOW_MIN_NO_ACTIVE = 7;
const COLORREF INDIGO_700 = 0x9F3F30;

// What a restored window must show: the finished screen, not an intro frame.
void expectFinishedScreen(HWND hwnd) {
    SCOPED_TRACE("the restored window");
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    EXPECT_EQ(offscreenPixel(hwnd, APP_BAR_POINT.x, APP_BAR_POINT.y), START_APP_BAR);
    EXPECT_EQ(offscreenPixel(hwnd, INDIGO_700_POINT.x, INDIGO_700_POINT.y), INDIGO_700);
    EXPECT_NE(offscreenPixel(hwnd, RING_CENTRE.x, RING_CENTRE.y), 0xFFFFFFu) << "the ring's white centre";
}

// A minimise asked for while the intro runs is carried out at once and ends
// the intro, so that restoring shows the finished screen; the clock then runs.
TEST_F(IntroRunTest, aMinimiseDuringTheIntroEndsItSoThatTheRestoreShowsTheFinishedScreen) {
    runUntil(300);
    ASSERT_NE(mainWindow.introSpinner, nullptr);
    ShowWindow(hwnd, SHOW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    runUntil(400);
    ShowWindow(hwnd, SHOW_RESTORE);
    offscreenRunUntilIdle();
    expectFinishedScreen(hwnd);

    offscreenSetLocalTime(SYSTEMTIME{2024, 3, 5, 15, 11, 5, 0, 0});
    runUntil(520);
    EXPECT_STREQ(mainWindow.previewClock->text, L"11:05");
}

// Started minimised, by any of the commands a shortcut or "start /min" gives.
class MinimisedStartTest : public ProgramTest, public ::testing::WithParamInterface<int> {
protected:
    int startShowCommand() override { return GetParam(); }
};

TEST_P(MinimisedStartTest, startsIconicWithoutTheIntroAndTheFirstRestoreShowsTheFinishedScreen) {
    offscreenRunUntilIdle();
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    ShowWindow(hwnd, SHOW_RESTORE);
    offscreenRunUntilIdle();
    expectFinishedScreen(hwnd);
    runUntil(INTRO_END_TICK + 20);
    expectFinishedScreen(hwnd);
}

INSTANTIATE_TEST_SUITE_P(ShowCommands, MinimisedStartTest,
                         ::testing::Values(SHOW_MINIMIZED, SHOW_MINIMIZE, SHOW_MIN_NO_ACTIVE),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SHOW_MINIMIZED ? "showMinimized"
                                                : info.param == SHOW_MINIMIZE ? "minimize"
                                                                               : "showMinNoActive");
                         });

// Maximised on the 1920 x 1040 work area, the frame's border (8 pixels at
// 100 %, 11 at 150 %) lies beyond it on every side.
RECT maximisedOn1920By1040(int border) {
    return {-border, -border, 1920 + border, 1040 + border};
}

// Started maximised ("start /max", a shortcut set to run maximised), at 100 %
// and at 150 %: the intro ends at once, the window is maximised and shows the
// finished screen at that size, and a restore gives the centred start size.
struct MaximisedStart {
    const char *name;
    int dpi;
    RECT restored;
    int border;
};

void PrintTo(const MaximisedStart &start, std::ostream *out) {
    *out << start.name;
}

class MaximisedTest : public ProgramTest {
protected:
    // The finished screen, laid out and drawn for the whole client area.
    void expectFinishedScreenFillingTheWindow() {
        RECT client = {};
        GetClientRect(hwnd, &client);
        EXPECT_EQ(mainWindow.introSpinner, nullptr);
        EXPECT_EQ(mainWindow.backWidth, client.right);
        EXPECT_EQ(mainWindow.backHeight, client.bottom);
        const RECT &appBar = mainWindow.previewAppBar->rect;
        EXPECT_EQ(appBar.right, client.right);
        EXPECT_EQ(swatch(BLUE_GREY_ROW, 0)->rect.bottom, client.bottom);
        // Above the app bar's text and beside its action button.
        EXPECT_EQ(offscreenPixel(hwnd, appBar.right - 5, appBar.top + 5), START_APP_BAR);
        EXPECT_EQ(pixel(centreOf(swatch(INDIGO_ROW, 8))), INDIGO_700);
        EXPECT_NE(offscreenPixel(hwnd, client.right / 2, client.bottom / 2), 0xFFFFFFu) << "the ring's white centre";
    }
};

class MaximisedStartTest : public MaximisedTest, public ::testing::WithParamInterface<MaximisedStart> {
protected:
    void beforeStart() override { offscreenSetDpi(GetParam().dpi); }
    int startShowCommand() override { return SHOW_MAXIMIZED; }
};

TEST_P(MaximisedStartTest, startsMaximisedAndDrawnWithoutTheIntroAndRestoresToTheCentredStartSize) {
    offscreenRunUntilIdle();
    EXPECT_TRUE(IsZoomed(hwnd));
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), edges(maximisedOn1920By1040(GetParam().border)));
    expectFinishedScreenFillingTheWindow();
    runUntil(INTRO_END_TICK + 20);
    expectFinishedScreenFillingTheWindow();

    ShowWindow(hwnd, SHOW_RESTORE);
    offscreenRunUntilIdle();
    EXPECT_FALSE(IsZoomed(hwnd));
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), edges(GetParam().restored));
    expectFinishedScreenFillingTheWindow();
}

INSTANTIATE_TEST_SUITE_P(Scales, MaximisedStartTest,
                         ::testing::Values(MaximisedStart{"at100Percent", 96, {560, 220, 1360, 820}, 8},
                                           MaximisedStart{"at150Percent", 144, {360, 70, 1560, 970}, 11}),
                         [](const ::testing::TestParamInfo<MaximisedStart> &info) {
                             return std::string(info.param.name);
                         });

// Maximised by the system while the intro runs (another program's
// ShowWindow, a window manager's rule): the same as a maximised start.
TEST_F(MaximisedTest, aMaximiseDuringTheIntroEndsItAndTheWindowFillsTheWorkAreaDrawn) {
    runUntil(300);
    ASSERT_NE(mainWindow.introSpinner, nullptr);
    ShowWindow(hwnd, SHOW_MAXIMIZED);
    offscreenRunUntilIdle();
    EXPECT_TRUE(IsZoomed(hwnd));
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), edges(maximisedOn1920By1040(8)));
    expectFinishedScreenFillingTheWindow();
}

// The close box and Alt+F4 do nothing during the intro and end the program with 0 after it.
class CloseRequestTest : public ProgramTest, public ::testing::WithParamInterface<void (*)(HWND)> {};

TEST_P(CloseRequestTest, closesTheProgramOnlyAfterTheIntro) {
    GetParam()(hwnd);
    EXPECT_FALSE(offscreenRunUntilIdle());
    runUntil(500);
    ASSERT_NE(mainWindow.introSpinner, nullptr);
    finishIntro();
    GetParam()(hwnd);
    EXPECT_EQ(runMessageLoop(GetModuleHandleW(nullptr)), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseRequestTest,
                         ::testing::Values([](HWND hwnd) { offscreenCloseButton(hwnd); },
                                           [](HWND hwnd) { offscreenKey(hwnd, VK_F4, 0, true); }),
                         [](const ::testing::TestParamInfo<void (*)(HWND)> &info) {
                             return std::string(info.index == 0 ? "closeBox" : "altF4");
                         });

TEST_F(IntroRunTest, theWindowKeepsItsSizeDuringTheIntroAndStopsAtItsMinimumAfter) {
    offscreenResize(hwnd, 1000, 700);
    offscreenRunUntilIdle();
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 784);
    EXPECT_EQ(client.bottom, 562);

    finishIntro();
    offscreenResize(hwnd, 300, 200);
    offscreenRunUntilIdle();
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 624);
    EXPECT_EQ(client.bottom, 442);
    EXPECT_EQ(mainWindow.backWidth, 624);
    EXPECT_EQ(mainWindow.backHeight, 442);
}

TEST_F(IntroRunTest, positionChangesAreFrozenOnlyWhileTheIntroRuns) {
    WINDOWPOS position = {};
    dispatchMainMessage(mainWindow, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    EXPECT_EQ(position.flags, static_cast<UINT>(SWP_NOSIZE | SWP_NOMOVE));

    finishIntro();
    position = {};
    dispatchMainMessage(mainWindow, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    EXPECT_EQ(position.flags, 0u);
}

TEST_F(IntroRunTest, theMinimumTrackingSizeIs640By480AndTheRestIsLeftAlone) {
    MINMAXINFO info = {};
    info.ptMaxTrackSize = {5000, 4000};
    dispatchMainMessage(mainWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 640);
    EXPECT_EQ(info.ptMinTrackSize.y, 480);
    EXPECT_EQ(info.ptMaxTrackSize.x, 5000);
    EXPECT_EQ(info.ptMaxTrackSize.y, 4000);
}

TEST_F(IntroRunTest, theBackgroundIsNeverErased) {
    EXPECT_EQ(dispatchMainMessage(mainWindow, WM_ERASEBKGND, 0, 0), 1);
}

}  // namespace
