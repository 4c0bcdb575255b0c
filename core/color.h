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
CmykColor colorToCmyk(COLORREF color);
