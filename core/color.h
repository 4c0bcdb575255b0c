// Colour arithmetic shared by the scheme rules and the copy texts.
// Colours are COLORREF values 0x00BBGGRR; -1 stands for no colour.
#pragma once

#include "platform/win32.h"

const COLORREF COLOR_NONE = 0xFFFFFFFF;
const COLORREF COLOR_BLACK = 0x000000;
const COLORREF COLOR_WHITE = 0xFFFFFF;

struct CmykColor {
    int cyan;
    int magenta;
    int yellow;
    int black;
};

// Mixes a into b by percent (the weight of a), rounding through single precision.
COLORREF blendColors(COLORREF a, COLORREF b, int percent);
// Black or white, whichever reads on the background; black for no background.
COLORREF readableTextColor(COLORREF background);
// How far apart two colours are for the eye: 1 (the same) to 21 (black and
// white), from the relative luminance of their sRGB values.
double contrastRatio(COLORREF a, COLORREF b);
// Black or white, whichever stands out more against the colour: at least 4.58:1.
COLORREF strongestContrastColor(COLORREF color);
// a or b, whichever stands out more against ground; a when they stand out alike.
COLORREF strongerContrast(COLORREF ground, COLORREF a, COLORREF b);
CmykColor colorToCmyk(COLORREF color);
