// The header band's banner and texture, and any other picture of the program,
// at the display scale. At 100 % the pictures are used as they are; above it
// the pictures drawn at twice the size are filtered to the scaled size once,
// when the DPI is set, so painting copies them pixel for pixel.
#include "screen/pictures.h"

#include "resources/resource.h"
#include "screen/dpi.h"
#include "screen/mainwindow.h"

namespace {

struct PictureSize {
    int width;
    int height;
};

// A display-compatible bitmap of width x height showing all of source, or null.
HBITMAP stretchedCopy(HBITMAP source, PictureSize sourceSize, int width, int height) {
    if (!source)
        return nullptr;
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    HBITMAP result = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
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

HBITMAP loadPictureForDpi(HINSTANCE instance, int id, int doubleId, int width, int height, int dpi) {
    if (dpi == BASE_DPI)
        return LoadBitmapW(instance, MAKEINTRESOURCEW(id));
    PictureSize sourceSize = {2 * width, 2 * height};
    HBITMAP source = LoadBitmapW(instance, MAKEINTRESOURCEW(doubleId));
    if (!source) {
        sourceSize = {width, height};
        source = LoadBitmapW(instance, MAKEINTRESOURCEW(id));
    }
    HBITMAP scaled = stretchedCopy(source, sourceSize, scaleToDpi(width, dpi), scaleToDpi(height, dpi));
    if (source)
        DeleteObject(source);
    return scaled;
}

void loadHeaderPictures(MainWindow &window) {
    releaseHeaderPictures(window);
    HDC windowDC = GetDC(window.hwnd);
    window.bannerDC = CreateCompatibleDC(windowDC);
    ReleaseDC(window.hwnd, windowDC);
    window.bannerBitmap =
        loadPictureForDpi(window.hinstance, IDB_BANNER, IDB_BANNER_2X, BANNER_WIDTH, BANNER_HEIGHT, window.dpi);
    SelectObject(window.bannerDC, window.bannerBitmap);
    window.textureBitmap =
        loadPictureForDpi(window.hinstance, IDB_TEXTURE, IDB_TEXTURE_2X, TEXTURE_WIDTH, TEXTURE_HEIGHT, window.dpi);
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
