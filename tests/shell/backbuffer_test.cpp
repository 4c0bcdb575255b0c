// The back buffer on the running program: plain repaints reuse it, size
// changes and discards rebuild it with the layout, single elements are
// redrawn in place, and the exit routine frees what the program made.
#include "program_fixture.h"

#include <cstring>

#include "screen/compose.h"
#include "shell/backbuffer.h"

namespace {

const COLORREF MARKER = 0xFF00FF;

class BackBufferTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    // Moves the clock out of its place; only the layout puts it back.
    void displaceClock() { placeElement(mainWindow.previewClock, 0, 0, 1, 1); }

    bool clockInItsPlace() {
        const RECT &r = mainWindow.previewClock->rect;
        RECT client = {};
        GetClientRect(hwnd, &client);
        return r.left == client.right - 65 && r.top == 80 && r.right == client.right - 5 && r.bottom == 105;
    }

    void paintWindowArea(const RECT &area, COLORREF color) {
        HDC dc = GetDC(hwnd);
        SetBkColor(dc, color);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
        ReleaseDC(hwnd, dc);
    }
};

TEST_F(BackBufferTest, uncoveringTheWindowCopiesTheBufferWithoutLayingOut) {
    HDC built = mainWindow.backDC;
    displaceClock();
    RECT all = {0, 0, 784, 562};
    paintWindowArea(all, MARKER);
    InvalidateRect(hwnd, nullptr, TRUE);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.backDC, built);
    EXPECT_FALSE(clockInItsPlace());
    EXPECT_EQ(pixel(APP_BAR_POINT), 0xF39621u);
    EXPECT_NE(pixel(BANNER_POINT), MARKER);
}

TEST_F(BackBufferTest, sizeChangesAndDiscardsRebuildTheBufferWithTheLayout) {
    struct Case {
        const char *what;
        void (*change)(HWND);
        int width;
        int height;
    };
    const Case cases[] = {
        {"one pixel wider", [](HWND hwnd) { offscreenResize(hwnd, 801, 600); }, 785, 562},
        {"one pixel lower", [](HWND hwnd) { offscreenResize(hwnd, 801, 599); }, 785, 561},
        {"discarded", [](HWND) { discardBackBuffer(mainWindow); }, 785, 561},
        {"back to the start size", [](HWND hwnd) { offscreenResize(hwnd, 800, 600); }, 784, 562},
    };
    for (const Case &c : cases) {
        displaceClock();
        c.change(hwnd);
        offscreenRunUntilIdle();
        EXPECT_TRUE(clockInItsPlace()) << c.what;
        EXPECT_NE(mainWindow.backDC, nullptr) << c.what;
        EXPECT_EQ(mainWindow.backWidth, c.width) << c.what;
        EXPECT_EQ(mainWindow.backHeight, c.height) << c.what;
        EXPECT_EQ(pixel(APP_BAR_POINT), 0xF39621u) << c.what;
    }
}

TEST_F(BackBufferTest, ensureBackBufferReturnsTheSameBufferWhileTheSizeHolds) {
    HDC built = mainWindow.backDC;
    EXPECT_EQ(ensureBackBuffer(mainWindow, nullptr), built);
    EXPECT_EQ(ensureBackBuffer(mainWindow, nullptr), built);
}

// Only the element's box reaches the window; what lies around it stays as it was.
TEST_F(BackBufferTest, repaintElementCopiesOnlyThatElementsBox) {
    const RECT box = mainWindow.previewClock->rect;
    RECT around = {box.left - 10, box.top, box.right, box.bottom + 10};
    paintWindowArea(around, MARKER);
    repaintElement(mainWindow, mainWindow.previewClock);
    EXPECT_NE(pixel({box.left, box.top}), MARKER);
    EXPECT_NE(pixel({box.right - 1, box.bottom - 1}), MARKER);
    EXPECT_EQ(pixel({box.left - 1, box.top}), MARKER);
    EXPECT_EQ(pixel({box.left, box.bottom}), MARKER);
}

TEST_F(BackBufferTest, repaintElementWithoutABackBufferDoesNothing) {
    discardBackBuffer(mainWindow);
    repaintElement(mainWindow, mainWindow.previewClock);
    EXPECT_EQ(mainWindow.backDC, nullptr);
    offscreenRunUntilIdle();
    EXPECT_NE(mainWindow.backDC, nullptr);
}

// Minimised, a paint shows the big icon centred and leaves the buffer as it was.
TEST_F(BackBufferTest, whileMinimisedAPaintDrawsOnlyTheIcon) {
    const int size = GetSystemMetrics(SM_CXICON);
    const RECT icon = {(784 - size + 1) / 2, (562 - size + 1) / 2, (784 - size + 1) / 2 + size,
                       (562 - size + 1) / 2 + size};
    RECT all = {0, 0, 784, 562};
    paintWindowArea(all, MARKER);
    HDC built = mainWindow.backDC;
    displaceClock();
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(IsIconic(hwnd));
    InvalidateRect(hwnd, nullptr, TRUE);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.backDC, built);
    EXPECT_FALSE(clockInItsPlace());
    int iconPixels = 0;
    for (int y = icon.top; y < icon.bottom; y++) {
        for (int x = icon.left; x < icon.right; x++)
            iconPixels += offscreenPixel(hwnd, x, y) != MARKER;
    }
    EXPECT_GT(iconPixels, 0);
    EXPECT_EQ(pixel({icon.left - 1, icon.top + size / 2}), MARKER);
    EXPECT_EQ(pixel({icon.right, icon.top + size / 2}), MARKER);
    EXPECT_EQ(pixel(APP_BAR_POINT), MARKER);
}

TEST_F(BackBufferTest, releasingTheListsFreesOnlyTheTwoBlocks) {
    EXPECT_EQ(mainWindow.elements.capacity, 512);
    EXPECT_EQ(mainWindow.paletteRows.capacity, 32);
    GrowableArray<ScreenElement> elements = mainWindow.elements;
    GrowableArray<PaletteRow> rows = mainWindow.paletteRows;
    elements.items = static_cast<ScreenElement **>(malloc(sizeof(ScreenElement *) * 512));
    rows.items = static_cast<PaletteRow **>(malloc(sizeof(PaletteRow *) * 32));
    memcpy(elements.items, mainWindow.elements.items, sizeof(ScreenElement *) * elements.count);
    memcpy(rows.items, mainWindow.paletteRows.items, sizeof(PaletteRow *) * rows.count);
    releaseMainWindowLists(mainWindow);
    EXPECT_EQ(mainWindow.elements.items, nullptr);
    EXPECT_EQ(mainWindow.elements.count, 0);
    EXPECT_EQ(mainWindow.elements.capacity, 0);
    EXPECT_EQ(mainWindow.paletteRows.items, nullptr);
    EXPECT_EQ(mainWindow.paletteRows.count, 0);
    EXPECT_EQ(mainWindow.paletteRows.capacity, 0);
    EXPECT_NE(mainWindow.backDC, nullptr);
    EXPECT_NE(mainWindow.previewClock, nullptr);
    // The elements and rows are still there; the fixture frees them through copies of the lists.
    mainWindow.elements = elements;
    mainWindow.paletteRows = rows;
}

// The exit routine, with the intro still running and after it: afterwards the
// program holds nothing, and the fonts it made are gone from the layer.
class ExitRoutineTest : public ProgramTest, public ::testing::WithParamInterface<DWORD> {};

TEST_P(ExitRoutineTest, freesEverythingTheProgramMade) {
    runUntil(GetParam());
    ASSERT_EQ(mainWindow.introSpinner != nullptr, GetParam() < INTRO_END_TICK);
    HFONT heading = mainWindow.primaryHeading->font;
    HFONT shared = sharedDefaultFont;
    HBITMAP banner = mainWindow.bannerBitmap;
    LOGFONTW description = {};
    ASSERT_NE(GetObjectW(heading, sizeof(description), &description), 0);
    void *accessible = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &accessible), S_OK);
    static_cast<IAccessible *>(accessible)->Release();
    ASSERT_NE(mainWindow.accessible, nullptr);
    releaseMainWindow(mainWindow);
    EXPECT_EQ(mainWindow.accessible, nullptr);
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    EXPECT_EQ(mainWindow.backDC, nullptr);
    EXPECT_EQ(mainWindow.bannerDC, nullptr);
    EXPECT_EQ(mainWindow.bannerBitmap, nullptr);
    EXPECT_EQ(mainWindow.textureBitmap, nullptr);
    EXPECT_EQ(mainWindow.textureBrush, nullptr);
    EXPECT_EQ(sharedDefaultFont, nullptr);
    EXPECT_EQ(mainWindow.elements.items, nullptr);
    EXPECT_EQ(mainWindow.elementCount, 0);
    EXPECT_EQ(mainWindow.paletteRows.items, nullptr);
    EXPECT_EQ(GetObjectW(heading, sizeof(description), &description), 0);
    EXPECT_EQ(GetObjectW(shared, sizeof(description), &description), 0);
    EXPECT_EQ(DeleteObject(banner), FALSE);
}

INSTANTIATE_TEST_SUITE_P(Moments, ExitRoutineTest, ::testing::Values(DWORD{200}, INTRO_END_TICK + 20));

}  // namespace
