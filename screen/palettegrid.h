// The palette on screen: 19 rows of 15 swatch elements, one per cell of the
// palette table (core/palette.h).
#pragma once

#include "core/palette.h"
#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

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
