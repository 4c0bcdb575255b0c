// Where the main window opens: centred in a work area that holds 800 x 600,
// shrunk to a smaller work area but never below 640 x 480, and never with its
// caption above or left of the work area; at other display scales, all of
// these sizes scaled.
#include "program_fixture.h"

#include <ostream>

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
        Placement{"below the minimum, offset", {200, 100, 700, 500}, {200, 100, 840, 580}},
        Placement{"1920 x 1040 at 150 %", {0, 0, 1920, 1040}, {360, 70, 1560, 970}, 144},
        Placement{"1920 x 1040 at 200 %: as high as the work area", {0, 0, 1920, 1040}, {160, 0, 1760, 1040}, 192},
        Placement{"1400 x 940 at 200 %: no lower than the scaled minimum", {0, 0, 1400, 940}, {0, 0, 1400, 960}, 192},
        Placement{"the monitor at 150 % since sign-in at 100 %", {0, 0, 1920, 1040}, {360, 70, 1560, 970}, 96, 144}));

}  // namespace
