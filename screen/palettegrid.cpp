#include "screen/palettegrid.h"

#include "core/commands.h"
#include "core/palette.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/mainwindow.h"

namespace {

void storeInRow(PaletteRow *row, ScreenElement *swatch) {
    if (swatch->shadeIndex >= 0 && swatch->shadeIndex < PALETTE_ROW_CELLS)
        row->swatches[swatch->shadeIndex] = swatch;
}

}  // namespace

void buildPalette(MainWindow &window) {
    for (int row = 0; row < PALETTE_ROW_COUNT; ++row) {
        const PaletteHue &hue = PALETTE[row];
        const WCHAR *texts[PALETTE_ROW_CELLS] = {hue.shade500, hueName(row, CMD_LANG_ENGLISH)};
        for (int i = 0; i < PALETTE_ROW_CELLS - 2; ++i)
            texts[i + 2] = hue.others[i];
        addPaletteRow(window, texts);
    }
}

void addPaletteRow(MainWindow &window, const WCHAR *const texts[PALETTE_ROW_CELLS]) {
    PaletteRow *row = new PaletteRow{};
    int32_t listedBefore = window.paletteRows.count;
    appendToArray(window.paletteRows, row);
    bool listed = window.paletteRows.count > listedBefore;

    storeInRow(row, createPaletteSwatch(window, texts[0], texts[1]));
    for (int shade = SHADE_50; shade < PALETTE_ROW_CELLS; ++shade) {
        // The 500 text comes first in texts and is not repeated after the 400.
        const WCHAR *colorText = shade < SHADE_500 ? texts[shade + 1] : shade == SHADE_500 ? texts[0] : texts[shade];
        storeInRow(row, createPaletteSwatch(window, colorText, shadeCaption(shade)));
    }

    if (window.rowsCreated >= PALETTE_FIRST_ROW_WITHOUT_ACCENTS) {
        for (int shade = SHADE_A100; shade <= SHADE_A700; ++shade) {
            if (row->swatches[shade])
                row->swatches[shade]->visible = 0;
        }
    }
    window.rowsCreated += 1;
    window.nextShadeIndex = 0;
    // A row the list refused is reachable from nowhere; its swatches still show.
    if (!listed)
        delete row;
}

ScreenElement *createPaletteSwatch(MainWindow &window, const WCHAR *colorText, const WCHAR *caption) {
    COLORREF color = parseColorText(colorText);
    ScreenElement *swatch = createElement(window, PaletteSwatch, caption, 0);
    swatch->backgroundColor = color;
    swatch->textInsets = {4, 0, 4, 0};
    swatch->shadeIndex = window.nextShadeIndex;
    swatch->rowIndex = window.rowsCreated;
    window.nextShadeIndex += 1;
    return swatch;
}

PaletteRow *paletteRowOf(const MainWindow &window, const ScreenElement *swatch) {
    if (!swatch || swatch->kind != PaletteSwatch)
        return nullptr;
    if (swatch->rowIndex < 0 || swatch->rowIndex >= window.paletteRows.count)
        return nullptr;
    if (swatch->shadeIndex < 0 || swatch->shadeIndex >= PALETTE_ROW_CELLS)
        return nullptr;
    // A row that never made it into the list shifts the later rows down; check
    // that the row found really holds this swatch.
    PaletteRow *row = window.paletteRows.items[swatch->rowIndex];
    if (!row || row->swatches[swatch->shadeIndex] != swatch)
        return nullptr;
    return row;
}
