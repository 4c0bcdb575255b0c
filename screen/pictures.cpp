// The header band's banner and texture, and any other picture of the program,
// at the display scale. At 100 % on a screen that shows each pixel as one the
// pictures are used as they are; otherwise the pictures drawn at twice the
// size are filtered to the scaled size once, when the DPI or the device scale
// is set, so painting copies them pixel for pixel.
#include "screen/pictures.h"

#include "resources/resource.h"
#include "screen/dpi.h"
#include "screen/mainwindow.h"

namespace {

struct PictureSize {
    int width;
    int height;
};

// A bitmap of width x height showing all of source, compatible with the
// window's DC (a window without one of its own: the screen's), so that it has
// as many pixels as the window shows it on; or null.
HBITMAP stretchedCopy(HWND hwnd, HBITMAP source, PictureSize sourceSize, int width, int height) {
    if (!source)
        return nullptr;
    HDC windowDC = GetDC(hwnd);
    HWND owner = windowDC ? hwnd : nullptr;
    HDC reference = windowDC ? windowDC : GetDC(nullptr);
    HDC from = CreateCompatibleDC(reference);
    HDC to = CreateCompatibleDC(reference);
    HBITMAP result = CreateCompatibleBitmap(reference, width, height);
    ReleaseDC(owner, reference);
    HGDIOBJ fromBefore = SelectObject(from, source);
    HGDIOBJ toBefore = SelectObject(to, result);
    // The brush origin must be set after HALFTONE is chosen.
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, sourceSize.width, sourceSize.height, SRCCOPY);
    SelectObject(from, fromBefore);
    SelectObject(to, toBefore);
    DeleteDC(from);
    DeleteDC(to);
    return result;
}

}  // namespace

bool picturesFitAsDrawn(HWND hwnd, int dpi) {
    return dpi == BASE_DPI && windowDeviceScale(hwnd) == 1;
}

HBITMAP loadPictureForWindow(HWND hwnd, HINSTANCE instance, int id, int doubleId, int width, int height, int dpi) {
    if (picturesFitAsDrawn(hwnd, dpi))
        return LoadBitmapW(instance, MAKEINTRESOURCEW(id));
    PictureSize sourceSize = {2 * width, 2 * height};
    HBITMAP source = LoadBitmapW(instance, MAKEINTRESOURCEW(doubleId));
    if (!source) {
        sourceSize = {width, height};
        source = LoadBitmapW(instance, MAKEINTRESOURCEW(id));
    }
    HBITMAP scaled = stretchedCopy(hwnd, source, sourceSize, scaleToDpi(width, dpi), scaleToDpi(height, dpi));
    if (source)
        DeleteObject(source);
    return scaled;
}

void loadHeaderPictures(MainWindow &window) {
    releaseHeaderPictures(window);
    HDC windowDC = GetDC(window.hwnd);
    window.bannerDC = CreateCompatibleDC(windowDC);
    ReleaseDC(window.hwnd, windowDC);
    window.deviceScale = windowDeviceScale(window.hwnd);
    window.bannerBitmap = loadPictureForWindow(window.hwnd, window.hinstance, IDB_BANNER, IDB_BANNER_2X, BANNER_WIDTH,
                                               BANNER_HEIGHT, window.dpi);
    SelectObject(window.bannerDC, window.bannerBitmap);
    window.textureBitmap = loadPictureForWindow(window.hwnd, window.hinstance, IDB_TEXTURE, IDB_TEXTURE_2X,
                                                TEXTURE_WIDTH, TEXTURE_HEIGHT, window.dpi);
    window.textureBrush = CreatePatternBrush(window.textureBitmap);
}

// The banner DC goes first, so the banner is no longer selected when it is deleted.
void releaseHeaderPictures(MainWindow &window) {
    if (window.bannerDC)
        DeleteDC(window.bannerDC);
    if (window.bannerBitmap)
        DeleteObject(window.bannerBitmap);
    if (window.textureBrush)
        DeleteObject(window.textureBrush);
    if (window.textureBitmap)
        DeleteObject(window.textureBitmap);
    window.bannerDC = nullptr;
    window.bannerBitmap = nullptr;
    window.textureBrush = nullptr;
    window.textureBitmap = nullptr;
}
