// The progress ring shown over the dimmed screen for the first second.
#pragma once

#include <cstdint>

#include "platform/win32.h"

struct IntroSpinner {
    HWND window;
    int32_t width;
    int32_t height;
    int32_t ringX;
    int32_t ringY;
    int32_t ringWidth;
    int32_t ringHeight;
    // How far in from the outer ring's square the inner ring and the centre disc sit.
    int32_t innerInset;
    int32_t discInset;
    COLORREF centerColor;
    COLORREF *greyColors;
    COLORREF *outerColors;
    COLORREF *innerColors;
    int32_t segmentCount;
    int32_t frameIndex;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
};

// dpi: the display scale the ring is drawn at (screen/dpi.h).
void initIntroSpinner(IntroSpinner *spinner, HWND window, HDC sourceDC, int dpi);
// windowDC may be null: only the spinner's own picture is updated.
void advanceIntroSpinner(IntroSpinner *spinner, HDC sourceDC, HDC windowDC);
void drawIntroSpinner(IntroSpinner *spinner, HDC targetDC);
void releaseIntroSpinner(IntroSpinner *spinner);
