// The header band's pictures at the window's display scale.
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

// Bitmap id at dpi: the 96-DPI picture as it is at 96 DPI; above, the picture
// drawn at twice the size (doubleId), filtered to width x height scaled to
// dpi. The caller deletes the bitmap.
HBITMAP loadPictureForDpi(HINSTANCE instance, int id, int doubleId, int width, int height, int dpi);

// The banner in bannerDC and the texture as textureBrush, for the window's DPI;
// loading again replaces what there was.
void loadHeaderPictures(MainWindow &window);
void releaseHeaderPictures(MainWindow &window);
