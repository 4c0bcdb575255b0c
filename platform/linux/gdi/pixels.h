// Reading back what the layer drew, for tests and tools: pixels as COLORREF,
// pictures as PNG files, and which font family a font really uses.
#pragma once

#include <string>

#include "platform/win32.h"

// A DC over a picture of its own, as a window's client area is, with the
// given device scale (2 for a HiDPI screen); coordinates stay logical. Made
// for tests and benchmarks that need such a reference DC; null on failure.
HDC createPictureDC(int width, int height, double scale);
void deletePictureDC(HDC dc);

// The colour of logical pixel (x, y) (its top-left device pixel on a HiDPI
// surface), or CLR_INVALID outside the picture or for an invalid handle.
COLORREF readPixel(HDC dc, int x, int y);
COLORREF readBitmapPixel(HBITMAP bitmap, int x, int y);

// Writes the DC's or bitmap's picture, at device resolution; false on failure.
bool saveDCToPng(HDC dc, const char *path);
bool saveBitmapToPng(HBITMAP bitmap, const char *path);

// The family the font loads as, and whether it has a glyph for a character.
std::string fontFamilyOf(HFONT font);
bool fontCovers(HFONT font, wchar_t character);
