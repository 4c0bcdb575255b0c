// The intro's progress ring: two rings of twelve pie segments around a white
// disc, drawn with GDI+ over a dimmed copy of the freshly built screen.
#include "intro/spinner.h"

#include <cstdlib>

#include "screen/dpi.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

enum {
    SPINNER_SEGMENTS = 12,
    // At 96 DPI: the outer ring's square, and how far in the inner ring and the
    // centre disc sit on every side.
    RING_SIZE = 200,
    INNER_RING_INSET = 20,
    DISC_INSET = 40,
};

static const COLORREF CENTER_COLOR = 0xFFFFFF;
static const ARGB DIM_COLOR = 0x96000000;
static const COLORREF GREY_COLORS[2] = {0x808080, 0xC0C0C0};
static const COLORREF OUTER_COLORS[SPINNER_SEGMENTS] = {
    0x1FF4FB, 0x07F98C, 0x91A804, 0xCC9302, 0xAF5801, 0x9C426B,
    0x9744A7, 0x9841E4, 0x241BEE, 0x2472F5, 0x2190F4, 0x12C2FF,
};
static const COLORREF INNER_COLORS[SPINNER_SEGMENTS] = {
    0x34F5FF, 0x3CFDA3, 0xA5B833, 0xD8A733, 0xB67636, 0xAD6988,
    0xAD68B9, 0xAC66E9, 0x514AEF, 0x4E8DF5, 0x4BA5FA, 0x3ECEFE,
};

static COLORREF *copyColors(const COLORREF *colors, int count) {
    COLORREF *table = static_cast<COLORREF *>(malloc(sizeof(COLORREF) * static_cast<size_t>(count)));
    if (table) {
        for (int i = 0; i < count; i++)
            table[i] = colors[i];
    }
    return table;
}

static ARGB opaque(COLORREF color) {
    return 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

void initIntroSpinner(IntroSpinner *spinner, HWND window, HDC sourceDC, int dpi) {
    releaseIntroSpinner(spinner);
    spinner->window = window;
    RECT client = {};
    GetClientRect(window, &client);
    spinner->width = client.right - client.left;
    spinner->height = client.bottom - client.top;
    const int ringSize = scaleToDpi(RING_SIZE, dpi);
    spinner->ringWidth = ringSize;
    spinner->ringHeight = ringSize;
    spinner->ringX = (spinner->width - ringSize) / 2;
    spinner->ringY = (spinner->height - ringSize) / 2;
    spinner->innerInset = scaleToDpi(INNER_RING_INSET, dpi);
    spinner->discInset = scaleToDpi(DISC_INSET, dpi);
    spinner->centerColor = CENTER_COLOR;
    spinner->segmentCount = SPINNER_SEGMENTS;
    spinner->frameIndex = 0;
    spinner->greyColors = copyColors(GREY_COLORS, 2);
    spinner->outerColors = copyColors(OUTER_COLORS, spinner->segmentCount);
    spinner->innerColors = copyColors(INNER_COLORS, spinner->segmentCount);
    spinner->dc = CreateCompatibleDC(sourceDC);
    spinner->bitmap = CreateCompatibleBitmap(sourceDC, spinner->width, spinner->height);
    spinner->previousBitmap = SelectObject(spinner->dc, spinner->bitmap);
    BitBlt(spinner->dc, 0, 0, spinner->width, spinner->height, sourceDC, 0, 0, SRCCOPY);
    drawIntroSpinner(spinner, spinner->dc);
}

// A fresh snapshot every frame, so the dimming never accumulates and changes
// to the screen underneath show in the next frame.
void advanceIntroSpinner(IntroSpinner *spinner, HDC sourceDC, HDC windowDC) {
    if (spinner->frameIndex > spinner->segmentCount)
        spinner->frameIndex = 0;
    BitBlt(spinner->dc, 0, 0, spinner->width, spinner->height, sourceDC, 0, 0, SRCCOPY);
    drawIntroSpinner(spinner, spinner->dc);
    if (windowDC)
        BitBlt(windowDC, 0, 0, spinner->width, spinner->height, spinner->dc, 0, 0, SRCCOPY);
    spinner->frameIndex++;
}

struct RingSquare {
    INT x;
    INT y;
    INT width;
    INT height;
};

// Segments from frameIndex on are grey; the first frameIndex are lit, clockwise from the top.
static void fillRing(GpGraphics *graphics, GpSolidFill *brush, const IntroSpinner *spinner, RingSquare square,
                     COLORREF grey, const COLORREF *lit) {
    int count = spinner->segmentCount;
    REAL step = static_cast<REAL>(360 / count);
    REAL sweep = step - 2;
    GdipSetSolidFillColor(brush, opaque(grey));
    REAL angle = step * static_cast<REAL>(spinner->frameIndex) - 90;
    for (int k = spinner->frameIndex; k < count; k++, angle += step)
        GdipFillPieI(graphics, brush, square.x, square.y, square.width, square.height, angle, sweep);
    angle = -90;
    for (int k = 0; k < spinner->frameIndex && k < count; k++, angle += step) {
        GdipSetSolidFillColor(brush, opaque(lit[k]));
        GdipFillPieI(graphics, brush, square.x, square.y, square.width, square.height, angle, sweep);
    }
}

void drawIntroSpinner(IntroSpinner *spinner, HDC targetDC) {
    if (spinner->segmentCount <= 0 || !spinner->greyColors || !spinner->outerColors || !spinner->innerColors)
        return;
    GpGraphics *graphics = nullptr;
    GdipCreateFromHDC(targetDC, &graphics);
    GdipSetSmoothingMode(graphics, SmoothingModeHighQuality);
    GpSolidFill *brush = nullptr;
    GdipCreateSolidFill(DIM_COLOR, &brush);
    GdipFillRectangleI(graphics, brush, 0, 0, spinner->width, spinner->height);
    RingSquare outer = {spinner->ringX, spinner->ringY, spinner->ringWidth, spinner->ringHeight};
    fillRing(graphics, brush, spinner, outer, spinner->greyColors[0], spinner->outerColors);
    const int inset = spinner->innerInset;
    RingSquare inner = {outer.x + inset, outer.y + inset, outer.width - 2 * inset, outer.height - 2 * inset};
    fillRing(graphics, brush, spinner, inner, spinner->greyColors[1], spinner->innerColors);
    GdipSetSolidFillColor(brush, opaque(spinner->centerColor));
    const int discInset = spinner->discInset;
    GdipFillEllipseI(graphics, brush, outer.x + discInset, outer.y + discInset, outer.width - 2 * discInset,
                     outer.height - 2 * discInset);
    GdipDeleteBrush(brush);
    GdipDeleteGraphics(graphics);
}

void releaseIntroSpinner(IntroSpinner *spinner) {
    if (!spinner)
        return;
    if (spinner->dc) {
        SelectObject(spinner->dc, spinner->previousBitmap);
        DeleteObject(spinner->bitmap);
        DeleteDC(spinner->dc);
    }
    spinner->dc = nullptr;
    spinner->bitmap = nullptr;
    spinner->previousBitmap = nullptr;
    free(spinner->greyColors);
    free(spinner->outerColors);
    free(spinner->innerColors);
    spinner->window = nullptr;
    spinner->width = 0;
    spinner->height = 0;
    spinner->greyColors = nullptr;
    spinner->outerColors = nullptr;
    spinner->innerColors = nullptr;
    spinner->segmentCount = 0;
    spinner->frameIndex = 0;
}
