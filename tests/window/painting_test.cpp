// Invalidation, WM_PAINT and the DCs that draw into a window's picture.
#include "window/window_fixture.h"

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/windowrecords.h"

namespace {

const COLORREF TEAL = RGB(0, 128, 128);
const COLORREF ORANGE = RGB(255, 152, 0);

class PaintingTest : public WindowTest {
protected:
    HWND shownAndPainted() {
        HWND hwnd = createTestWindow(200, 150);
        pumpAvailable();
        recordedMessages().clear();
        return hwnd;
    }
};

TEST_F(PaintingTest, showingAWindowMakesItsWholeClientAreaInvalid) {
    HWND hwnd = createTestWindow(200, 150, false);
    EXPECT_TRUE(pumpAvailable().empty()) << "a hidden window is not painted";
    ShowWindow(hwnd, SW_SHOW);
    testBehaviour().paintColor = TEAL;
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_PAINT});
    EXPECT_EQ(offscreenPixel(hwnd, 0, 0), TEAL);
    EXPECT_EQ(offscreenPixel(hwnd, 183, 111), TEAL);
}

TEST_F(PaintingTest, paintComesOnceTheQueueIsEmptyAndBeforeTimers) {
    HWND hwnd = shownAndPainted();
    SetTimer(hwnd, 1, 10, nullptr);
    offscreenAdvanceClock(10);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessageW(hwnd, WM_APP, 0, 0);
    EXPECT_EQ(pumpAvailable(), (std::vector<UINT>{WM_APP, WM_PAINT, WM_TIMER}));
}

TEST_F(PaintingTest, beginPaintValidatesSoOnePaintFollowsManyInvalidations) {
    HWND hwnd = shownAndPainted();
    RECT first = {10, 10, 20, 20}, second = {50, 40, 60, 45};
    InvalidateRect(hwnd, &first, FALSE);
    InvalidateRect(hwnd, &second, FALSE);
    testBehaviour().paintColor = ORANGE;
    EXPECT_EQ(pumpAvailable(), std::vector<UINT>{WM_PAINT});
    EXPECT_TRUE(pumpAvailable().empty());
    // The update rectangle is the union of both, and nothing outside it was painted.
    EXPECT_EQ(offscreenPixel(hwnd, 10, 10), ORANGE);
    EXPECT_EQ(offscreenPixel(hwnd, 59, 44), ORANGE);
    EXPECT_NE(offscreenPixel(hwnd, 60, 44), ORANGE);
    EXPECT_NE(offscreenPixel(hwnd, 9, 10), ORANGE);
}

TEST_F(PaintingTest, paintStructDescribesTheUpdateAreaAndTheErase) {
    HWND hwnd = shownAndPainted();
    RECT area = {-5, 100, 30, 400};
    InvalidateRect(hwnd, &area, TRUE);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(paint.hdc, dc);
    EXPECT_EQ(paint.rcPaint.left, 0);
    EXPECT_EQ(paint.rcPaint.top, 100);
    EXPECT_EQ(paint.rcPaint.right, 30);
    EXPECT_EQ(paint.rcPaint.bottom, 112) << "clipped to the 184 x 112 client area";
    EXPECT_TRUE(paint.fErase) << "default handling of WM_ERASEBKGND erases nothing";
    EXPECT_EQ(recordedOf({WM_ERASEBKGND}), std::vector<UINT>{WM_ERASEBKGND});
    EXPECT_TRUE(EndPaint(hwnd, &paint));
}

TEST_F(PaintingTest, aWindowThatErasesItselfClearsTheEraseFlag) {
    HWND hwnd = shownAndPainted();
    testBehaviour().erasesItself = true;
    InvalidateRect(hwnd, nullptr, TRUE);
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EXPECT_FALSE(paint.fErase);
    EndPaint(hwnd, &paint);
}

TEST_F(PaintingTest, updateWindowPaintsAtOnce) {
    HWND hwnd = shownAndPainted();
    InvalidateRect(hwnd, nullptr, FALSE);
    testBehaviour().paintColor = TEAL;
    UpdateWindow(hwnd);
    EXPECT_EQ(recordedOf({WM_PAINT}), std::vector<UINT>{WM_PAINT});
    EXPECT_EQ(offscreenPixel(hwnd, 92, 56), TEAL);
    UpdateWindow(hwnd);
    EXPECT_EQ(recordedOf({WM_PAINT}).size(), 1u) << "nothing is invalid any more";
}

TEST_F(PaintingTest, drawingThroughGetDcReachesTheWindow) {
    HWND hwnd = shownAndPainted();
    HDC dc = GetDC(hwnd);
    ASSERT_NE(dc, nullptr);
    RECT box = {5, 6, 7, 8};
    HBRUSH brush = CreateSolidBrush(ORANGE);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
    EXPECT_EQ(offscreenPixel(hwnd, 6, 7), ORANGE);
    EXPECT_NE(offscreenPixel(hwnd, 7, 7), ORANGE);
    EXPECT_EQ(ReleaseDC(hwnd, dc), 0) << "a DC is released once";
}

TEST_F(PaintingTest, theScreenDcMakesBitmapsThatCopyToTheWindow) {
    HWND hwnd = shownAndPainted();
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 20);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all = {0, 0, 20, 20};
    HBRUSH brush = CreateSolidBrush(TEAL);
    FillRect(memory, &all, brush);
    HDC window = GetDC(hwnd);
    BitBlt(window, 30, 30, 20, 20, memory, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, window);
    EXPECT_EQ(offscreenPixel(hwnd, 49, 49), TEAL);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteObject(brush);
    DeleteDC(memory);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

TEST_F(PaintingTest, aDcHeldAcrossAResizeDrawsIntoTheNewPicture) {
    HWND hwnd = shownAndPainted();
    HDC dc = GetDC(hwnd);
    offscreenResize(hwnd, 400, 300);
    RECT box = {300, 200, 310, 210};
    HBRUSH brush = CreateSolidBrush(TEAL);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(offscreenPixel(hwnd, 305, 205), TEAL);
}

TEST_F(PaintingTest, hiDpiPicturesKeepLogicalCoordinates) {
    offscreenSetDeviceScale(2);
    HWND hwnd = createTestWindow(200, 150);
    testBehaviour().paintColor = ORANGE;
    pumpAvailable();
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 184);
    EXPECT_EQ(client.bottom, 112);
    EXPECT_EQ(offscreenPixel(hwnd, 183, 111), ORANGE);
}

// A bitmap made for the screen has as many pixels as the screen shows it on,
// also after the scale changed.
TEST_F(PaintingTest, theScreensDcHasTheDisplaysDeviceScale) {
    for (int scale : {2, 1}) {
        SCOPED_TRACE(scale);
        offscreenSetDeviceScale(scale);
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 10, 5);
        cairo_surface_t *pixels = surfaceOfBitmap(bitmap);
        EXPECT_EQ(cairo_image_surface_get_width(pixels), 10 * scale);
        EXPECT_EQ(cairo_image_surface_get_height(pixels), 5 * scale);
        DeleteObject(bitmap);
        ReleaseDC(nullptr, screen);
    }
}

// Past 2^31 bytes neither Cairo nor the X server makes a picture; the byte
// count itself must not wrap round in int on the way there.
TEST(PictureSize, picturesFitUpTo2GiB) {
    struct Case {
        int width, height, scale;
        bool fits;
    } cases[] = {
        {784, 562, 1, true},
        {784, 562, 2, true},
        {23170, 23170, 1, true},   // 2,147,395,600 bytes
        {23171, 23171, 1, false},  // 2,147,580,964 bytes
        {624, 442, 45, false},     // 2.2 GB: the minimum window at GDK_SCALE=45
        {32768, 32768, 2, false},  // 16 GiB: wraps to 0 in 32 bits
        {0, 562, 1, false},
        {784, 562, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pictureFits(c.width, c.height, c.scale), c.fits) << c.width << " x " << c.height << " at " << c.scale;
}

}  // namespace
