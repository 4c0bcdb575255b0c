// Painting and measuring of screen elements, the selection outlines and the UI fonts.
#pragma once

#include "platform/win32.h"

struct ScreenElement;

// dpi: the display scale to draw at (screen/dpi.h); insets, offsets and widths
// are kept at 96 DPI and scaled here.
void paintElement(const ScreenElement *element, HDC dc, int dpi);
void paintActionButton(const ScreenElement *element, HDC dc, int dpi);
// Either output may be null.
void measureElementText(HDC dc, const ScreenElement *element, int dpi, int *width, int *height);
// Where paintElement draws an unpressed element's text: the text's size placed
// in the box less the insets as the element's format places it, clipped to that
// box; empty when nothing of it shows.
RECT elementTextBox(HDC dc, const ScreenElement *element, int dpi);
void drawTripleOutline(RECT rect, HDC dc, int dpi, COLORREF color1, COLORREF color2, COLORREF color3);
void drawDoubleOutline(RECT rect, HDC dc, int dpi, COLORREF color);
// count frames nested from the edge inwards, each one pixel wide at 96 DPI, in
// colors[0] outermost to colors[count - 1]: the outlines and frames in high contrast.
void drawLinedOutline(RECT rect, HDC dc, int dpi, const COLORREF *colors, int count);
// The keyboard focus ring: the two frames of a double outline, the outer in
// color1 and the inner in color2, broken into dashes, each corner one of them.
void drawDashedOutline(RECT rect, HDC dc, int dpi, COLORREF color1, COLORREF color2);
HFONT createUiFont(const WCHAR *faceName, int height, int weight);
