// Where the main window opens: centred in a work area that holds 800 x 600,
// shrunk to a smaller work area, below 640 x 480 too, so that all of it is on
// the screen; at other display scales, these sizes scaled. On a small screen
// at a high scale the window is never larger than the work area, dragged
// smaller or maximised, and shows the screen laid out at its minimum, clipped;
// on a second, smaller monitor that monitor's work area is the limit.
#include "program_fixture.h"

#include <ostream>

#include "platform/linux/user/windowrecords.h"

namespace {

struct Placement {
    const char *what;
    RECT workArea;
    RECT expected;
    int systemDpi = 96;
    // The DPI of the monitor the window opens on, when not the system DPI.
    int monitorDpi = 0;
};

// Readable names for the cases.
void PrintTo(const Placement &placement, std::ostream *out) {
    *out << placement.what;
}

class PlacementTest : public ProgramTest, public ::testing::WithParamInterface<Placement> {
protected:
    void beforeStart() override {
        const RECT &work = GetParam().workArea;
        offscreenSetScreenArea(RECT{0, 0, work.right, work.bottom}, work);
        offscreenSetDpi(GetParam().systemDpi);
        offscreenSetMonitorDpi(GetParam().monitorDpi);
    }
};

TEST_P(PlacementTest, mainWindowFitsTheWorkAreaWithItsCaptionInside) {
    const RECT &expected = GetParam().expected;
    RECT outer = offscreenWindowRect(hwnd);
    EXPECT_EQ(outer.left, expected.left);
    EXPECT_EQ(outer.top, expected.top);
    EXPECT_EQ(outer.right, expected.right);
    EXPECT_EQ(outer.bottom, expected.bottom);
    // The screen was laid out and painted at the size the window got.
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(mainWindow.backWidth, client.right);
    EXPECT_EQ(mainWindow.backHeight, client.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    WorkAreas, PlacementTest,
    ::testing::Values(
        Placement{"1920 x 1040, centred", {0, 0, 1920, 1040}, {560, 220, 1360, 820}},
        Placement{"odd differences round toward zero", {0, 0, 1921, 1041}, {560, 220, 1360, 820}},
        Placement{"exactly 800 x 600", {0, 0, 800, 600}, {0, 0, 800, 600}},
        Placement{"taskbar left and top", {100, 50, 1380, 1074}, {340, 262, 1140, 862}},
        Placement{"699 x 512 is the window's new size", {0, 0, 699, 512}, {0, 0, 699, 512}},
        Placement{"a 640 x 480 screen", {0, 0, 640, 480}, {0, 0, 640, 480}},
        Placement{"1920 x 1080 at 200 %, less the taskbar", {0, 0, 960, 520}, {80, 0, 880, 520}},
        Placement{"narrow but tall", {0, 0, 700, 1040}, {0, 220, 700, 820}},
        Placement{"below the minimum, offset", {200, 100, 700, 500}, {200, 100, 700, 500}},
        Placement{"1920 x 1040 at 150 %", {0, 0, 1920, 1040}, {360, 70, 1560, 970}, 144},
        Placement{"1920 x 1040 at 200 %: as high as the work area", {0, 0, 1920, 1040}, {160, 0, 1760, 1040}, 192},
        Placement{"1400 x 940 at 200 %: as high as the work area, below the scaled minimum", {0, 0, 1400, 940},
                  {0, 0, 1400, 940}, 192},
        Placement{"1280 x 720 at 200 %, less an 80-pixel taskbar", {0, 0, 1280, 640}, {0, 0, 1280, 640}, 192},
        Placement{"1366 x 768 at 150 %, less a 60-pixel taskbar", {0, 0, 1366, 708}, {83, 0, 1283, 708}, 144},
        Placement{"the monitor at 150 % since sign-in at 100 %", {0, 0, 1920, 1040}, {360, 70, 1560, 970}, 96, 144}));

const int LIGHT_GREEN_ROW = 10;

// 1280 x 720 at 200 % with an 80-pixel taskbar: the scaled minimum, 1280 x 960,
// is higher than the whole screen.
class SmallScreenTest : public ProgramTest {
protected:
    void beforeStart() override {
        offscreenSetScreenArea(RECT{0, 0, 1280, 720}, WORK_AREA);
        offscreenSetDpi(192);
    }

    const RECT WORK_AREA = {0, 0, 1280, 640};
};

TEST_F(SmallScreenTest, theMinimumTrackingSizeGivesWayToTheWorkArea) {
    MINMAXINFO info = {};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 1280);
    EXPECT_EQ(info.ptMinTrackSize.y, 640);
}

// Dragged as small as it goes, maximised and restored, the window never
// leaves the work area: maximised, only the frame's border lies beyond it.
TEST_F(SmallScreenTest, theWindowStaysWithinTheWorkAreaDraggedSmallMaximisedAndRestored) {
    finishIntro();
    offscreenResize(hwnd, 600, 300);
    offscreenRunUntilIdle();
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), edges(WORK_AREA));

    ShowWindow(hwnd, SHOW_MAXIMIZED);
    offscreenRunUntilIdle();
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), (std::vector<LONG>{-13, -13, 1293, 653}));
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(mainWindow.backWidth, client.right);
    EXPECT_EQ(mainWindow.backHeight, client.bottom);

    ShowWindow(hwnd, SHOW_RESTORE);
    offscreenRunUntilIdle();
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), edges(WORK_AREA));
}

// The client area, 1254 x 571, is lower than the layout's minimum at 200 %
// (1248 x 884): the screen is laid out 884 high and its lower part clipped,
// not squeezed into the rows that fit.
TEST_F(SmallScreenTest, aClientAreaBelowTheMinimumShowsTheScreenLaidOutAtTheMinimumClipped) {
    finishIntro();
    RECT client = {};
    GetClientRect(hwnd, &client);
    ASSERT_EQ(client.right, 1254);
    ASSERT_EQ(client.bottom, 571);
    EXPECT_EQ(mainWindow.backHeight, 571);
    EXPECT_EQ(swatch(BLUE_GREY_ROW, 0)->rect.bottom, 884);
    const ScreenElement *indigo700 = swatch(INDIGO_ROW, 8);
    EXPECT_EQ(indigo700->rect.bottom - indigo700->rect.top, (884 - 160) / 19);
    EXPECT_EQ(pixel(centreOf(indigo700)), 0x9F3F30u);
    // The Light Green row's cells are cut by the client area's bottom edge.
    const ScreenElement *clipped = swatch(LIGHT_GREEN_ROW, 5);
    ASSERT_LT(clipped->rect.top, client.bottom);
    ASSERT_GT(clipped->rect.bottom, client.bottom);
    EXPECT_EQ(pixel(POINT{clipped->rect.left + 2, client.bottom - 1}), clipped->backgroundColor);
}

// A 1920 x 1080 monitor at 100 % with a 1366 x 768 laptop screen at 150 % to
// its right, less a 60-pixel taskbar: the window dragged onto the laptop takes
// its DPI, and from then on the laptop's work area, not the primary monitor's,
// bounds it.
class LaptopBesideMonitorTest : public ProgramTest {
protected:
    void beforeStart() override { offscreenAddMonitor(RECT{1920, 0, 3286, 768}, LAPTOP_WORK_AREA); }

    const RECT LAPTOP_WORK_AREA = {1920, 0, 3286, 708};
};

TEST_F(LaptopBesideMonitorTest, onTheLaptopTheWindowKeepsWithinTheLaptopsWorkArea) {
    finishIntro();
    offscreenChangeWindowDpi(hwnd, 144, RECT{1920, 0, 3120, 900});
    offscreenRunUntilIdle();
    MINMAXINFO info = {};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 960);
    EXPECT_EQ(info.ptMinTrackSize.y, 708) << "480 at 150 % is 720, higher than the laptop's work area";

    offscreenResize(hwnd, 600, 300);
    offscreenRunUntilIdle();
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), (std::vector<LONG>{1920, 0, 2880, 708}));

    ShowWindow(hwnd, SHOW_MAXIMIZED);
    offscreenRunUntilIdle();
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), (std::vector<LONG>{1909, -11, 3297, 719}))
        << "the laptop's work area, the frame's border beyond it";
    ShowWindow(hwnd, SHOW_RESTORE);
    offscreenRunUntilIdle();
    EXPECT_EQ(edges(offscreenWindowRect(hwnd)), (std::vector<LONG>{1920, 0, 2880, 708}));
}

// Where the desktop has one scale for every monitor (Linux), the window only
// moves: the native window's smallest size follows it onto the laptop, so that
// the window manager lets the user make it fit there.
class OneScaleLaptopTest : public LaptopBesideMonitorTest {
protected:
    void beforeStart() override {
        LaptopBesideMonitorTest::beforeStart();
        offscreenSetDpi(144);
    }
};

TEST_F(OneScaleLaptopTest, movedOntoTheLaptopTheNativeWindowLearnsTheLaptopsLimit) {
    finishIntro();
    offscreenMove(hwnd, 2000, 0);
    offscreenRunUntilIdle();
    const WindowRecord *record = findWindow(hwnd);
    EXPECT_EQ(record->minClientHeight + frameOf(*record).height(), 708);
    offscreenMove(hwnd, 100, 50);
    offscreenRunUntilIdle();
    record = findWindow(hwnd);
    EXPECT_EQ(record->minClientHeight + frameOf(*record).height(), 720) << "back on the primary monitor";
}

}  // namespace
