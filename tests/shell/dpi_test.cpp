// The program at display scales above 100 %: the window starts at its scaled
// size, clicks at scaled places pick their cells, the captions grow with the
// fonts, WM_DPICHANGED moves the window to the suggested rectangle and draws
// everything again at the new scale, with nothing left behind, and the
// window's icons have the sizes of its scale. At a device scale above 1 the
// header shows the artwork made for the device's pixels, and a new desktop
// DPI or device scale while running draws what a start with it would.
#include "program_fixture.h"

#include <string>

#include "devicepixels.h"
#include "platform/linux/gdi/gdistate.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "platform/linux/user/resources.h"
#include "platform/linux/user/windowrecords.h"
#include "resources/resource.h"
#include "screen/dpi.h"
#include "shell/windowproc.h"

namespace {

const POINT COPY_BUTTON_POINT = {483, 63};
// Inside the Red name cell at 96 DPI, around its caption.
const RECT RED_CAPTION_AREA = {2, 83, 66, 103};
const COLORREF RED_500 = 0x3643F4;
const COLORREF RED_A700 = 0x0000D5;
const COLORREF GROUND = 0x202020;
const std::wstring INDIGO_700_REPORT = L"Swatchery\r\n"
                                       L"Primary Shade:#303F9F,RGB(48,63,159),CMYK(69,60,0,37)\r\n"
                                       L"Primary Light:#5C6BC0,RGB(92,107,192),CMYK(52,44,0,24)\r\n"
                                       L"Primary Dark:#1A237E,RGB(26,35,126),CMYK(79,72,0,50)\r\n"
                                       L"Primary Text:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
                                       L"Accent Shade:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
                                       L"Accent Light:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n";

POINT scaledPoint(POINT point, int dpi) {
    return POINT{scaleToDpi(point.x, dpi), scaleToDpi(point.y, dpi)};
}

RECT scaledRect(const RECT &rect, int dpi) {
    return RECT{scaleToDpi(rect.left, dpi), scaleToDpi(rect.top, dpi), scaleToDpi(rect.right, dpi),
                scaleToDpi(rect.bottom, dpi)};
}

class DpiTest : public ProgramTest {
protected:
    // A large screen, so that no start size is cut to the work area.
    void beforeStart() override {
        offscreenSetScreenArea(RECT{0, 0, 3840, 2160}, RECT{0, 0, 3840, 2120});
        offscreenSetDpi(startDpi);
        offscreenSetMonitorDpi(monitorDpi);
        offscreenSetDeviceScale(deviceScale);
    }

    void restartAt(int dpi) {
        startDpi = dpi;
        restart();
    }

    // The height of what is drawn in an area that differs from its top-left pixel.
    int inkHeight(const RECT &area) {
        const COLORREF ground = pixel(POINT{area.left, area.top});
        int top = area.bottom, bottom = area.top;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                if (pixel(POINT{x, y}) != ground) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        return bottom > top ? bottom - top : 0;
    }

    // The width of the icon the window shows, of the kind asked for.
    int iconWidth(WPARAM kind) {
        HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, kind, 0));
        GdkPixbuf *picture = pixbufOfIcon(icon);
        return picture ? gdk_pixbuf_get_width(picture) : 0;
    }

    cairo_surface_t *picture() { return findWindow(hwnd)->picture; }

    int startDpi = BASE_DPI;
    int monitorDpi = 0;
    int deviceScale = 1;
};

// The banner's and the texture's top at a device scale of 2, in device pixels:
// above the buttons, which reach into the banner at the start width.
const RECT BANNER_TOP_PIXELS = {0, 0, 900, 100};
const RECT TEXTURE_TOP_PIXELS = {900, 0, 1568, 100};

TEST_F(DpiTest, theWindowStartsAtItsScaledSizeAndClicksAtScaledPlacesPickTheirCells) {
    for (int dpi : {120, 144, 192}) {
        SCOPED_TRACE(dpi);
        restartAt(dpi);
        EXPECT_EQ(mainWindow.dpi, dpi);
        RECT outer = offscreenWindowRect(hwnd);
        EXPECT_EQ(outer.right - outer.left, scaleToDpi(800, dpi));
        EXPECT_EQ(outer.bottom - outer.top, scaleToDpi(600, dpi));
        finishIntro();
        EXPECT_EQ(pixel(scaledPoint(POINT{556, 102}, dpi)), RED_A700) << "the last cell of the first row";
        click(scaledPoint(INDIGO_700_POINT, dpi));
        EXPECT_EQ(swatch(INDIGO_ROW, 8)->selectionMark, 1) << "Indigo 700 picked";
        click(scaledPoint(COPY_BUTTON_POINT, dpi));
        std::wstring pasted;
        EXPECT_TRUE(offscreenPastedText(&pasted));
        EXPECT_EQ(pasted, INDIGO_700_REPORT);
    }
}

// Letters drawn in a font 1.25, 1.5 or 2 times as high are about that much
// higher; the same font at every scale would draw them the same.
TEST_F(DpiTest, captionsAreDrawnInFontsScaledWithTheWindow) {
    finishIntro();
    const int base = inkHeight(RED_CAPTION_AREA);
    ASSERT_GT(base, 4);
    for (int dpi : {120, 144, 192}) {
        SCOPED_TRACE(dpi);
        restartAt(dpi);
        finishIntro();
        const int height = inkHeight(scaledRect(RED_CAPTION_AREA, dpi));
        EXPECT_GE(height, scaleToDpi(base, dpi) - 2);
        EXPECT_LE(height, scaleToDpi(base, dpi) + 2);
    }
}

TEST_F(DpiTest, aNewScaleMovesTheWindowToTheSuggestedRectangleAndDrawsAtThatScale) {
    finishIntro();
    const RECT suggested = {300, 100, 1500, 1000};
    offscreenChangeWindowDpi(hwnd, 144, suggested);
    offscreenRunUntilIdle();
    RECT outer = offscreenWindowRect(hwnd);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    EXPECT_EQ(outer.right, suggested.right);
    EXPECT_EQ(outer.bottom, suggested.bottom);
    EXPECT_EQ(mainWindow.dpi, 144);
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(mainWindow.backWidth, client.right) << "drawn again for the new size";
    // The header band is 120 pixels high now, and the grid starts below it.
    EXPECT_NE(pixel(POINT{client.right - 2, 110}), GROUND) << "the band's texture";
    EXPECT_NE(pixel(POINT{60, 110}), RED_500) << "the banner";
    EXPECT_EQ(pixel(POINT{60, 125}), RED_500) << "the Red name cell";
    // Sizing by hand stops at the scaled minimum.
    offscreenResize(hwnd, 700, 500);
    outer = offscreenWindowRect(hwnd);
    EXPECT_EQ(outer.right - outer.left, scaleToDpi(MIN_TRACK_WIDTH, 144));
    EXPECT_EQ(outer.bottom - outer.top, scaleToDpi(MIN_TRACK_HEIGHT, 144));
}

// The intro's picture and its lock on the window's size belong to the old scale.
TEST_F(DpiTest, aNewScaleDuringTheIntroEndsItAndTheWindowTakesItsNewSize) {
    runUntil(300);
    ASSERT_NE(mainWindow.introSpinner, nullptr);
    const RECT suggested = {200, 100, 1800, 1300};
    offscreenChangeWindowDpi(hwnd, 192, suggested);
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    RECT outer = offscreenWindowRect(hwnd);
    EXPECT_EQ(outer.right - outer.left, 1600);
    EXPECT_EQ(outer.bottom - outer.top, 1200);
    offscreenRunUntilIdle();
    EXPECT_EQ(pixel(scaledPoint(POINT{556, 102}, 192)), RED_A700) << "the main screen, not a frozen intro frame";
    runUntil(1000);
    EXPECT_EQ(mainWindow.introSpinner, nullptr) << "no intro timer left behind";
}

// Fonts, pictures and the back buffer are all made again for each scale:
// back at 100 % the window shows what it showed before, and holds as many
// GDI objects.
TEST_F(DpiTest, backAtTheFirstScaleNothingIsLeftOfTheOther) {
    finishIntro();
    click(INDIGO_700_POINT);
    offscreenRunUntilIdle();
    const std::vector<COLORREF> before = screen();
    const size_t objects = gdiState().live.size();
    const RECT start = offscreenWindowRect(hwnd);
    offscreenChangeWindowDpi(hwnd, 192, RECT{start.left, start.top, start.left + 1600, start.top + 1200});
    offscreenRunUntilIdle();
    offscreenChangeWindowDpi(hwnd, 96, start);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.dpi, 96);
    EXPECT_TRUE(screen() == before) << "the picture differs from the one at the start";
    EXPECT_EQ(gdiState().live.size(), objects);
}

// The class's icons fit the system DPI; a window on a monitor of another
// scale gets icons of that scale's sizes, and gives them up when it is back.
TEST_F(DpiTest, theWindowsIconsHaveTheSizesOfItsScale) {
    EXPECT_EQ(iconWidth(ICON_BIG), 32);
    EXPECT_EQ(iconWidth(ICON_SMALL), 16);
    monitorDpi = 144;
    restartAt(BASE_DPI);
    EXPECT_EQ(iconWidth(ICON_BIG), 48);
    EXPECT_EQ(iconWidth(ICON_SMALL), 24);
    const RECT outer = offscreenWindowRect(hwnd);
    offscreenChangeWindowDpi(hwnd, 192, RECT{outer.left, outer.top, outer.left + 1600, outer.top + 1200});
    EXPECT_EQ(iconWidth(ICON_BIG), 64);
    EXPECT_EQ(iconWidth(ICON_SMALL), 32);
    offscreenChangeWindowDpi(hwnd, 96, RECT{outer.left, outer.top, outer.left + 800, outer.top + 600});
    EXPECT_EQ(iconWidth(ICON_BIG), 32);
    EXPECT_EQ(iconWidth(ICON_SMALL), 16);
    EXPECT_EQ(mainWindow.largeIcon, nullptr) << "the window's own icons are freed";
}

// At a device scale of 2 the banner and the texture are the artwork drawn at
// twice the size, each of its pixels on one of the device's; at 144 DPI it is
// filtered to 1.5 times that. Nowhere is a picture of half the pixels doubled.
TEST_F(DpiTest, atDeviceScaleTwoTheHeaderShowsTheDoubleArtworkOnTheDevicesPixels) {
    deviceScale = 2;
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        restartAt(dpi);
        finishIntro();
        EXPECT_EQ(mainWindow.deviceScale, 2);
        EXPECT_FALSE(everyBlockOfTwoIsOneColour(picture(), BANNER_TOP_PIXELS)) << "the banner";
        EXPECT_FALSE(everyBlockOfTwoIsOneColour(picture(), TEXTURE_TOP_PIXELS)) << "the texture";
    }
    restartAt(BASE_DPI);
    finishIntro();
    EXPECT_EQ(devicePixels(picture(), BANNER_TOP_PIXELS), resourcePixels(IDB_BANNER_2X, BANNER_TOP_PIXELS));
    EXPECT_EQ(devicePixels(picture(), TEXTURE_TOP_PIXELS), resourcePixels(IDB_TEXTURE_2X, TEXTURE_TOP_PIXELS));
}

// The desktop's text DPI changes while the program runs: the window takes its
// outer size scaled and shows what a start at that DPI shows; back at 96 it
// shows what it showed before.
TEST_F(DpiTest, aNewDesktopDpiDrawsTheWindowAsAStartAtThatDpiWould) {
    finishIntro();
    const std::vector<COLORREF> first = screen();
    const RECT start = offscreenWindowRect(hwnd);
    offscreenChangeSystemDpi(144);
    offscreenRunUntilIdle();
    const RECT outer = offscreenWindowRect(hwnd);
    EXPECT_EQ(outer.left, start.left);
    EXPECT_EQ(outer.top, start.top);
    EXPECT_EQ(outer.right - outer.left, 1200);
    EXPECT_EQ(outer.bottom - outer.top, 900);
    const std::vector<COLORREF> changed = screen();
    offscreenChangeSystemDpi(96);
    offscreenRunUntilIdle();
    EXPECT_TRUE(screen() == first) << "the picture differs from the one at the start";
    restartAt(144);
    finishIntro();
    EXPECT_TRUE(screen() == changed) << "the picture differs from a start at 144 DPI";
}

// The device scale changes while the program runs (a desktop's scale, another
// monitor): the pictures come for the new pixels, and back at 1 the window
// shows what it showed, holding as many GDI objects.
TEST_F(DpiTest, aNewDeviceScaleBringsPicturesForThePixelsAndBackTheFirstOnes) {
    finishIntro();
    const std::vector<COLORREF> first = screen();
    const size_t objects = gdiState().live.size();
    offscreenChangeDeviceScale(hwnd, 2);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.deviceScale, 2);
    EXPECT_EQ(devicePixels(picture(), BANNER_TOP_PIXELS), resourcePixels(IDB_BANNER_2X, BANNER_TOP_PIXELS));
    offscreenChangeDeviceScale(hwnd, 1);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.deviceScale, 1);
    EXPECT_TRUE(screen() == first) << "the picture differs from the one at the start";
    EXPECT_EQ(gdiState().live.size(), objects);
}

}  // namespace
