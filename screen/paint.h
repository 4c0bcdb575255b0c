// Painting and measuring of screen elements, the selection outlines and the UI fonts.
#pragma once

#include "platform/win32.h"

struct ScreenElement;

void paintElement(const ScreenElement *element, HDC dc);
void paintActionButton(const ScreenElement *element, HDC dc);
// Either output may be null.
void measureElementText(HDC dc, const ScreenElement *element, int *width, int *height);
void drawTripleOutline(RECT rect, HDC dc, COLORREF color1, COLORREF color2, COLORREF color3);
void drawDoubleOutline(RECT rect, HDC dc, COLORREF color);
HFONT createUiFont(const WCHAR *faceName, int height, int weight);
