// The scheme rules: which cells of its row a pick brings along, the tint and
// the shade, and the random picks. Pure arithmetic on shades and colours;
// screen/selection.h applies it to the palette cells and the preview.
#pragma once

#include <cstdint>

#include "platform/win32.h"

struct ColorScheme {
    COLORREF primary;
    COLORREF primaryLight;
    COLORREF primaryDark;
    COLORREF primaryText;
    COLORREF accent;
    COLORREF accentLight;
};

enum SelectionMark : int32_t {
    MARK_NONE = 0,
    MARK_PRIMARY = 1,
    MARK_PRIMARY_COMPANION = 2,
    MARK_ACCENT = 3,
    MARK_ACCENT_LIGHT = 4,
};

// A pick with no companion cell: the 50 and the A100 are their own light
// colours, and the 900's dark colour is black.
const int SHADE_NO_COMPANION = -1;

// Three steps lighter than a primary shade, held at the 50.
int primaryLightShade(int shade);
// Two steps darker than a primary shade, held at the 900.
int primaryDarkShade(int shade);
// One step lighter than an accent shade.
int accentLightShade(int shade);

// The primary mixed with white, and with its light colour.
COLORREF tintColor(COLORREF primary);
COLORREF shadeColor(COLORREF primary, COLORREF primaryLight);

// A hue-name pick: a shade from 400 to 700, and an accent from A200 to A700.
int randomPrimaryShade();
int randomAccentShade();
// The row of a random scheme: one of the hues that have accents.
int randomSchemeRow();
// Reseeds from the tick count and draws from [min(a, b), max(a, b)].
int randomInRange(int a, int b);
