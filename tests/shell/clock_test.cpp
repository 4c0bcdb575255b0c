// The preview clock: written at start-up whatever the time, and redrawn only
// when the displayed minute changes.
#include "program_fixture.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "shell/windowproc.h"

namespace {

struct StartTime {
    WORD hour;
    WORD minute;
    WORD second;
    const wchar_t *shown;
};

// Readable names for the cases.
void PrintTo(const StartTime &time, std::ostream *out) {
    *out << time.hour << ":" << time.minute << ":" << time.second;
}

class ClockStartTest : public ProgramTest, public ::testing::WithParamInterface<StartTime> {
protected:
    void beforeStart() override {
        SYSTEMTIME time = {2024, 3, 5, 15, GetParam().hour, GetParam().minute, GetParam().second, 0};
        offscreenSetLocalTime(time);
    }
};

// At 00:00 the stored time equals the all-zero start value, yet the caption is written.
TEST_P(ClockStartTest, startUpWritesTheCaptionWhateverTheTime) {
    EXPECT_STREQ(mainWindow.previewClock->text, GetParam().shown);
    EXPECT_EQ(mainWindow.clockTime.wHour, GetParam().hour);
    EXPECT_EQ(mainWindow.clockTime.wMinute, GetParam().minute);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockStartTest,
                         ::testing::Values(StartTime{0, 0, 10, L"00:00"}, StartTime{0, 0, 59, L"00:00"},
                                           StartTime{9, 5, 0, L"09:05"}, StartTime{23, 59, 59, L"23:59"}),
                         [](const ::testing::TestParamInfo<StartTime> &info) {
                             char name[32];
                             snprintf(name, sizeof name, "at%02d%02d%02d", info.param.hour, info.param.minute,
                                      info.param.second);
                             return std::string(name);
                         });

class ClockTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    // Covers the clock's box on the window, so a repaint shows as the marker going away.
    void markClockOnWindow() {
        HDC dc = GetDC(hwnd);
        SetBkColor(dc, 0xFF00FF);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &mainWindow.previewClock->rect, nullptr, 0, nullptr);
        ReleaseDC(hwnd, dc);
    }

    bool clockMarked() {
        const RECT &r = mainWindow.previewClock->rect;
        return pixel({r.left, r.top}) == 0xFF00FFu && pixel({r.right - 1, r.bottom - 1}) == 0xFF00FFu;
    }
};

TEST_F(ClockTest, theCaptionAndTheScreenChangeOnlyWhenTheMinuteDoes) {
    struct Step {
        WORD hour;
        WORD minute;
        WORD second;
        const wchar_t *shown;
        bool repainted;
    };
    const Step steps[] = {
        {10, 30, 40, L"10:30", false},
        {10, 30, 59, L"10:30", false},
        {10, 31, 0, L"10:31", true},
        {11, 31, 0, L"11:31", true},
        {11, 31, 30, L"11:31", false},
        {0, 0, 0, L"00:00", true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.shown);
        SYSTEMTIME time = {2024, 3, 5, 15, step.hour, step.minute, step.second, 0};
        offscreenSetLocalTime(time);
        markClockOnWindow();
        runUntil(offscreenClock() + 100);
        EXPECT_STREQ(mainWindow.previewClock->text, step.shown);
        EXPECT_EQ(clockMarked(), !step.repainted);
    }
}

TEST_F(ClockTest, refreshWithoutRepaintChangesOnlyTheCaption) {
    SYSTEMTIME time = {2024, 3, 5, 15, 14, 7, 0, 0};
    offscreenSetLocalTime(time);
    markClockOnWindow();
    refreshClock(mainWindow, false);
    EXPECT_STREQ(mainWindow.previewClock->text, L"14:07");
    EXPECT_TRUE(clockMarked());
}

}  // namespace
