#include "screen/selection.h"

#include "core/color.h"
#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"

namespace {

void clearMarks(MainWindow &window, int firstShade, int lastShade) {
    for (int position = 0; position < window.paletteRows.count; ++position) {
        PaletteRow *row = window.paletteRows.items[position];
        if (!row)
            continue;
        for (int shade = firstShade; shade <= lastShade; ++shade) {
            if (row->swatches[shade])
                row->swatches[shade]->selectionMark = MARK_NONE;
        }
    }
}

// The colour of a companion cell, marked as such; a missing cell gives black.
COLORREF takeCompanion(PaletteRow *row, int shade, int mark) {
    ScreenElement *companion = row->swatches[shade];
    if (!companion)
        return COLOR_BLACK;
    companion->selectionMark = mark;
    return companion->backgroundColor;
}

void derivePrimary(MainWindow &window, ScreenElement *swatch, PaletteRow *row) {
    int shade = swatch->shadeIndex;
    clearMarks(window, SHADE_NAME, SHADE_900);
    window.scheme.primary = swatch->backgroundColor;
    swatch->selectionMark = MARK_PRIMARY;

    int light = primaryLightShade(shade);
    window.scheme.primaryLight =
        light == SHADE_NO_COMPANION ? swatch->backgroundColor : takeCompanion(row, light, MARK_PRIMARY_COMPANION);
    int dark = primaryDarkShade(shade);
    window.scheme.primaryDark =
        dark == SHADE_NO_COMPANION ? COLOR_BLACK : takeCompanion(row, dark, MARK_PRIMARY_COMPANION);
}

void deriveAccent(MainWindow &window, ScreenElement *swatch, PaletteRow *row) {
    int shade = swatch->shadeIndex;
    clearMarks(window, SHADE_A100, SHADE_A700);
    window.scheme.accent = swatch->backgroundColor;
    swatch->selectionMark = MARK_ACCENT;
    int light = accentLightShade(shade);
    window.scheme.accentLight =
        light == SHADE_NO_COMPANION ? swatch->backgroundColor : takeCompanion(row, light, MARK_ACCENT_LIGHT);
}

// A name-cell pick: a random shade 400..700 and, where the hue has accents, a random A200..A700.
void selectRandomFromRow(MainWindow &window, PaletteRow *row, int rowIndex) {
    ScreenElement *primary = row->swatches[randomPrimaryShade()];
    ScreenElement *accent = nullptr;
    if (rowIndex < PALETTE_FIRST_ROW_WITHOUT_ACCENTS)
        accent = row->swatches[randomAccentShade()];
    deriveScheme(window, primary, accent);
}

void fill(ScreenElement *element, COLORREF background) { element->backgroundColor = background; }

void fillContrasted(ScreenElement *element, COLORREF background) {
    element->backgroundColor = background;
    contrastTextColor(element);
}

void fillCaptioned(ScreenElement *element, COLORREF background) {
    fillContrasted(element, background);
    setElementHexText(element, background);
}

// Each contrast is taken after the element's new background is set, and the
// primary text colour comes from the app bar before its swatch shows it.
void applyPreviewColors(MainWindow &window) {
    ColorScheme &scheme = window.scheme;
    fillContrasted(window.previewTitleBar, scheme.primaryDark);
    fill(window.previewClock, scheme.primaryDark);
    window.previewClock->textColor = window.previewTitleBar->textColor;
    fillContrasted(window.previewAppBar, scheme.primary);
    scheme.primaryText = window.previewAppBar->textColor;
    window.previewAppName->textColor = scheme.primaryText;
    window.previewDescription->textColor = scheme.primaryLight;
    fill(window.previewPrimaryLine, scheme.primaryLight);
    window.previewTitle->textColor = scheme.accentLight;
    fill(window.previewAccentLine, scheme.accentLight);
    fill(window.previewActionButton, scheme.accent);
}

void applySchemeSwatches(MainWindow &window) {
    const ColorScheme &scheme = window.scheme;
    fillCaptioned(window.primarySwatch, scheme.primary);
    fillCaptioned(window.primaryLightSwatch, scheme.primaryLight);
    fillCaptioned(window.primaryDarkSwatch, scheme.primaryDark);
    fillCaptioned(window.primaryTextSwatch, scheme.primaryText);
    fillCaptioned(window.accentSwatch, scheme.accent);
    fillCaptioned(window.accentLightSwatch, scheme.accentLight);
}

void applyTintArea(MainWindow &window) {
    COLORREF primary = window.scheme.primary;
    COLORREF tint = tintColor(primary);
    COLORREF shade = shadeColor(primary, window.scheme.primaryLight);
    fill(window.tintBlock, tint);
    fillContrasted(window.tintLabelBlock, primary);
    fill(window.shadeBlock, shade);
    fillCaptioned(window.tintChip, tint);
    fillCaptioned(window.primaryChip, primary);
    fillCaptioned(window.shadeChip, shade);
}

}  // namespace

void selectSwatch(MainWindow &window, ScreenElement *swatch) {
    PaletteRow *row = paletteRowOf(window, swatch);
    if (!row)
        return;
    int shade = swatch->shadeIndex;
    if (shade >= SHADE_50 && shade <= SHADE_900)
        deriveScheme(window, swatch, nullptr);
    else if (shade >= SHADE_A100 && shade <= SHADE_A700)
        deriveScheme(window, nullptr, swatch);
    else if (shade == SHADE_NAME)
        selectRandomFromRow(window, row, swatch->rowIndex);
}

void randomScheme(MainWindow &window) {
    int rowIndex = randomSchemeRow();
    if (rowIndex >= window.paletteRows.count)
        return;
    PaletteRow *row = window.paletteRows.items[rowIndex];
    if (row)
        selectSwatch(window, row->swatches[SHADE_NAME]);
}

void deriveScheme(MainWindow &window, ScreenElement *primarySwatch, ScreenElement *accentSwatch) {
    PaletteRow *primaryRow = paletteRowOf(window, primarySwatch);
    if (primaryRow && primarySwatch->shadeIndex >= SHADE_50 && primarySwatch->shadeIndex <= SHADE_900)
        derivePrimary(window, primarySwatch, primaryRow);
    PaletteRow *accentRow = paletteRowOf(window, accentSwatch);
    if (accentRow && accentSwatch->shadeIndex >= SHADE_A100 && accentSwatch->shadeIndex <= SHADE_A700)
        deriveAccent(window, accentSwatch, accentRow);
    applyScheme(window);
}

void applyScheme(MainWindow &window) {
    applyPreviewColors(window);
    applySchemeSwatches(window);
    applyTintArea(window);
    discardBackBuffer(window);
}
