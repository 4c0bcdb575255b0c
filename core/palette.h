// The fixed palette: 19 hues, each with a name cell, the shades 50 to 900
// and, for the first 16, the accents A100 to A700, as colour texts.
#pragma once

#include "platform/win32.h"

enum {
    PALETTE_ROW_COUNT = 19,
    PALETTE_ROW_CELLS = 15,
    // Rows from this index on have no accent shades.
    PALETTE_FIRST_ROW_WITHOUT_ACCENTS = 16,
};

// ShadeIndex values: 0 the hue-name cell, 1..10 the shades 50..900, 11..14 the accents A100..A700.
enum {
    SHADE_NAME = 0,
    SHADE_50 = 1,
    SHADE_400 = 5,
    SHADE_500 = 6,
    SHADE_900 = 10,
    SHADE_A100 = 11,
    SHADE_A200 = 12,
    SHADE_A400 = 13,
    SHADE_A700 = 14,
};

// Colour texts of one hue: 500 first, then 50..400, 600..900 and the accents
// A100..A700 (null where the hue has none).
struct PaletteHue {
    const WCHAR *shade500;
    const WCHAR *others[PALETTE_ROW_CELLS - 2];
};

extern const PaletteHue PALETTE[PALETTE_ROW_COUNT];

// The colour of "#RRGGBB"; anything else is black.
COLORREF parseColorText(const WCHAR *text);
// "50" .. "900", "A100" .. "A700" for SHADE_50 .. SHADE_A700; null for any other index.
const WCHAR *shadeCaption(int shade);
