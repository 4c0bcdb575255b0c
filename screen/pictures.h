// The header band's pictures at the window's display scale, chosen for the
// pixels they land on.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// The banner's and the texture's size at 96 DPI.
enum : int {
    BANNER_WIDTH = 450,
    BANNER_HEIGHT = 80,
    TEXTURE_WIDTH = 800,
    TEXTURE_HEIGHT = 80,
};

// Whether a picture drawn for 96 DPI lands pixel for pixel on the window at
// dpi: at 96 DPI where each of the window's pixels is one of the device's.
bool picturesFitAsDrawn(HWND hwnd, int dpi);
// Bitmap id for a window at dpi: the 96-DPI picture as it is where it fits as
// drawn; anywhere else the picture drawn
// at twice the size (doubleId), filtered to width x height scaled to dpi in a
// bitmap made for the window's device pixels, so it is never a small picture
// blown up. The caller deletes the bitmap.
HBITMAP loadPictureForWindow(HWND hwnd, HINSTANCE instance, int id, int doubleId, int width, int height, int dpi);

// The banner in bannerDC and the texture as textureBrush, for the window's DPI
// and device scale (which they keep in deviceScale); loading again replaces
// what there was.
void loadHeaderPictures(MainWindow &window);
void releaseHeaderPictures(MainWindow &window);
