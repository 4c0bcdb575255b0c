// The fixed palette: 19 hue rows of 15 swatch elements each.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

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

struct PaletteRow {
    ScreenElement *swatches[PALETTE_ROW_CELLS];
};

void buildPalette(MainWindow &window);
// texts: the 500 colour, the hue name, then 50, 100, 200, 300, 400, 600, 700, 800, 900,
// A100, A200, A400, A700; accent colour texts may be null.
void addPaletteRow(MainWindow &window, const WCHAR *const texts[PALETTE_ROW_CELLS]);
ScreenElement *createPaletteSwatch(MainWindow &window, const WCHAR *colorText, const WCHAR *caption);
// The row a swatch belongs to, or null when its row never made it into the list.
PaletteRow *paletteRowOf(const MainWindow &window, const ScreenElement *swatch);
