// The intro ring drawn over a dimmed copy of a source picture: which segments
// are lit in which frame, the fresh snapshot per frame, and the release.
#include <cmath>

#include <gtest/gtest.h>

#include "intro/spinner.h"
#include "platform/linux/gdi/pixels.h"

namespace {

// A client area of 400 x 300 puts the 200 x 200 ring at (100, 50), centred on (200, 150).
const int CLIENT_WIDTH = 400;
const int CLIENT_HEIGHT = 300;
const int CENTRE_X = 200;
const int CENTRE_Y = 150;

const COLORREF OUTER_LIT[12] = {0x1FF4FB, 0x07F98C, 0x91A804, 0xCC9302, 0xAF5801, 0x9C426B,
                                0x9744A7, 0x9841E4, 0x241BEE, 0x2472F5, 0x2190F4, 0x12C2FF};
const COLORREF INNER_LIT[12] = {0x34F5FF, 0x3CFDA3, 0xA5B833, 0xD8A733, 0xB67636, 0xAD6988,
                                0xAD68B9, 0xAC66E9, 0x514AEF, 0x4E8DF5, 0x4BA5FA, 0x3ECEFE};
const COLORREF OUTER_GREY = 0x808080;
const COLORREF INNER_GREY = 0xC0C0C0;

LRESULT CALLBACK plainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The middle of segment k (clockwise from the top) at a radius from the ring's centre.
POINT segmentPoint(int k, double radius) {
    double degrees = k * 30 - 90 + 14;
    double radians = degrees * M_PI / 180.0;
    POINT point = {static_cast<LONG>(std::lround(CENTRE_X + radius * std::cos(radians))),
                   static_cast<LONG>(std::lround(CENTRE_Y + radius * std::sin(radians)))};
    return point;
}

// Black at alpha 150 over a colour, per channel.
COLORREF dimmed(COLORREF color) {
    return RGB(GetRValue(color) * 105 / 255, GetGValue(color) * 105 / 255, GetBValue(color) * 105 / 255);
}

::testing::AssertionResult closeTo(COLORREF actual, COLORREF expected) {
    int dr = GetRValue(actual) - GetRValue(expected);
    int dg = GetGValue(actual) - GetGValue(expected);
    int db = GetBValue(actual) - GetBValue(expected);
    if (std::abs(dr) <= 1 && std::abs(dg) <= 1 && std::abs(db) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
}

class SpinnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = plainWindowProc;
        windowClass.lpszClassName = L"SpinnerTestWindow";
        RegisterClassExW(&windowClass);
        // The layer's frame adds 16 x 38 to the client area.
        window = CreateWindowExW(0, L"SpinnerTestWindow", L"", WS_OVERLAPPEDWINDOW, 0, 0, CLIENT_WIDTH + 16,
                                 CLIENT_HEIGHT + 38, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        RECT client = {};
        GetClientRect(window, &client);
        ASSERT_EQ(client.right, CLIENT_WIDTH);
        ASSERT_EQ(client.bottom, CLIENT_HEIGHT);
        HDC screen = GetDC(nullptr);
        source = CreateCompatibleDC(screen);
        sourceBitmap = CreateCompatibleBitmap(screen, CLIENT_WIDTH, CLIENT_HEIGHT);
        ReleaseDC(nullptr, screen);
        sourceOld = SelectObject(source, sourceBitmap);
        fillSource(sourceColor);
    }

    void TearDown() override {
        releaseIntroSpinner(&spinner);
        SelectObject(source, sourceOld);
        DeleteObject(sourceBitmap);
        DeleteDC(source);
        DestroyWindow(window);
    }

    void fillSource(COLORREF color) {
        RECT all = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
        SetBkColor(source, color);
        ExtTextOutW(source, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    }

    // Checks both rings of a frame in which the first `lit` segments are lit;
    // scale is the display scale the ring was drawn at, 1 for 100 %.
    void expectFrame(HDC dc, int lit, COLORREF ground, double scale = 1) {
        for (int k = 0; k < 12; k++) {
            SCOPED_TRACE(::testing::Message() << "segment " << k << " with " << lit << " lit");
            POINT outer = segmentPoint(k, 90 * scale);
            POINT inner = segmentPoint(k, 64 * scale);
            EXPECT_TRUE(closeTo(readPixel(dc, outer.x, outer.y), k < lit ? OUTER_LIT[k] : OUTER_GREY));
            EXPECT_TRUE(closeTo(readPixel(dc, inner.x, inner.y), k < lit ? INNER_LIT[k] : INNER_GREY));
        }
        EXPECT_TRUE(closeTo(readPixel(dc, CENTRE_X, CENTRE_Y), 0xFFFFFF));
        EXPECT_TRUE(closeTo(readPixel(dc, CENTRE_X + static_cast<int>(50 * scale), CENTRE_Y), 0xFFFFFF));
        EXPECT_TRUE(closeTo(readPixel(dc, 3, 3), dimmed(ground)));
        EXPECT_TRUE(closeTo(readPixel(dc, CLIENT_WIDTH - 1, CLIENT_HEIGHT - 1), dimmed(ground)));
        // Just outside the outer ring, the dimmed picture.
        POINT beyond = segmentPoint(0, 104 * scale);
        EXPECT_TRUE(closeTo(readPixel(dc, beyond.x, beyond.y), dimmed(ground)));
    }

    HWND window = nullptr;
    HDC source = nullptr;
    HBITMAP sourceBitmap = nullptr;
    HGDIOBJ sourceOld = nullptr;
    COLORREF sourceColor = 0x3060C0;
    IntroSpinner spinner = {};
};

// At 125 % the ring is 250 pixels across, its bands and disc scaled alike.
TEST_F(SpinnerTest, atAnotherScaleTheWholeRingIsScaled) {
    initIntroSpinner(&spinner, window, source, 120);
    EXPECT_EQ(spinner.ringX, 75);
    EXPECT_EQ(spinner.ringY, 25);
    EXPECT_EQ(spinner.ringWidth, 250);
    EXPECT_EQ(spinner.ringHeight, 250);
    spinner.frameIndex = 5;
    advanceIntroSpinner(&spinner, source, nullptr);
    expectFrame(spinner.dc, 5, sourceColor, 1.25);
}

TEST_F(SpinnerTest, initialisesForTheClientAreaAndDrawsFrameZero) {
    initIntroSpinner(&spinner, window, source, 96);
    EXPECT_EQ(spinner.window, window);
    EXPECT_EQ(spinner.width, CLIENT_WIDTH);
    EXPECT_EQ(spinner.height, CLIENT_HEIGHT);
    EXPECT_EQ(spinner.ringX, 100);
    EXPECT_EQ(spinner.ringY, 50);
    EXPECT_EQ(spinner.ringWidth, 200);
    EXPECT_EQ(spinner.ringHeight, 200);
    EXPECT_EQ(spinner.segmentCount, 12);
    EXPECT_EQ(spinner.frameIndex, 0);
    ASSERT_NE(spinner.dc, nullptr);
    expectFrame(spinner.dc, 0, sourceColor);
}

// Each frame shows frameIndex lit segments, then counts itself.
TEST_F(SpinnerTest, advanceLightsOneMoreSegmentPerFrameClockwiseFromTheTop) {
    initIntroSpinner(&spinner, window, source, 96);
    for (int frame : {0, 5, 12}) {
        spinner.frameIndex = frame;
        advanceIntroSpinner(&spinner, source, nullptr);
        EXPECT_EQ(spinner.frameIndex, frame + 1);
        expectFrame(spinner.dc, frame, sourceColor);
    }
}

TEST_F(SpinnerTest, advancePastTheLastFrameStartsTheRingOver) {
    initIntroSpinner(&spinner, window, source, 96);
    spinner.frameIndex = 13;
    advanceIntroSpinner(&spinner, source, nullptr);
    EXPECT_EQ(spinner.frameIndex, 1);
    expectFrame(spinner.dc, 0, sourceColor);
}

// The dimming goes over a fresh copy every frame: it never darkens further,
// and what changed underneath shows in the next frame.
TEST_F(SpinnerTest, everyFrameDimsAFreshSnapshotOfTheSource) {
    initIntroSpinner(&spinner, window, source, 96);
    advanceIntroSpinner(&spinner, source, nullptr);
    advanceIntroSpinner(&spinner, source, nullptr);
    EXPECT_TRUE(closeTo(readPixel(spinner.dc, 3, 3), dimmed(sourceColor)));
    fillSource(0x00FF00);
    advanceIntroSpinner(&spinner, source, nullptr);
    expectFrame(spinner.dc, 2, 0x00FF00);
}

TEST_F(SpinnerTest, advanceCopiesTheFrameToTheWindowOnlyWhenGivenItsDC) {
    initIntroSpinner(&spinner, window, source, 96);
    HDC windowDC = GetDC(window);
    RECT all = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    SetBkColor(windowDC, 0x000000);
    ExtTextOutW(windowDC, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);

    advanceIntroSpinner(&spinner, source, nullptr);
    EXPECT_EQ(readPixel(windowDC, CENTRE_X, CENTRE_Y), 0x000000u);

    advanceIntroSpinner(&spinner, source, windowDC);
    EXPECT_EQ(spinner.frameIndex, 2);
    expectFrame(windowDC, 1, sourceColor);
    ReleaseDC(window, windowDC);
}

TEST_F(SpinnerTest, releaseClearsTheRecordButKeepsTheRingBoxAndIsHarmlessTwice) {
    initIntroSpinner(&spinner, window, source, 96);
    spinner.frameIndex = 4;
    releaseIntroSpinner(&spinner);
    releaseIntroSpinner(&spinner);
    EXPECT_EQ(spinner.dc, nullptr);
    EXPECT_EQ(spinner.bitmap, nullptr);
    EXPECT_EQ(spinner.previousBitmap, nullptr);
    EXPECT_EQ(spinner.greyColors, nullptr);
    EXPECT_EQ(spinner.outerColors, nullptr);
    EXPECT_EQ(spinner.innerColors, nullptr);
    EXPECT_EQ(spinner.window, nullptr);
    EXPECT_EQ(spinner.width, 0);
    EXPECT_EQ(spinner.height, 0);
    EXPECT_EQ(spinner.segmentCount, 0);
    EXPECT_EQ(spinner.frameIndex, 0);
    EXPECT_EQ(spinner.ringX, 100);
    EXPECT_EQ(spinner.ringY, 50);
    EXPECT_EQ(spinner.ringWidth, 200);
    EXPECT_EQ(spinner.centerColor, 0xFFFFFFu);
}

TEST_F(SpinnerTest, releaseOfANeverInitialisedRecordDoesNothing) {
    IntroSpinner fresh = {};
    fresh.centerColor = 0xFFFFFF;
    releaseIntroSpinner(&fresh);
    EXPECT_EQ(fresh.dc, nullptr);
    EXPECT_EQ(fresh.centerColor, 0xFFFFFFu);
}

// Initialising again replaces the picture and starts from frame 0.
TEST_F(SpinnerTest, initialisingTwiceStartsOverWithAFreshPicture) {
    initIntroSpinner(&spinner, window, source, 96);
    advanceIntroSpinner(&spinner, source, nullptr);
    advanceIntroSpinner(&spinner, source, nullptr);
    fillSource(0x0000FF);
    initIntroSpinner(&spinner, window, source, 96);
    EXPECT_EQ(spinner.frameIndex, 0);
    expectFrame(spinner.dc, 0, 0x0000FF);
}

}  // namespace
