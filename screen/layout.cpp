// Boxes for every element of the main screen at a given client size: the
// header buttons, the palette grid, the preview pane, the scheme area and
// the tint area laid over the empty accent cells of the last rows.
#include "screen/layout.h"

#include <algorithm>

#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/palettegrid.h"

namespace {

const int HEADER_HEIGHT = 80;
const int MIN_BUTTON_WIDTH = 80;
const int MIN_BUTTON_HEIGHT = 24;
const int BUTTON_ROW_BOTTOM = 75;
const int BUTTON_GAP = 5;
const int MIN_CAPTION_WIDTH = 60;
const int MIN_CAPTION_HEIGHT = 20;
const int NARROWEST_COLUMN = 60;
const int FALLBACK_PREVIEW_WIDTH = 200;
const int NARROWEST_EQUAL_COLUMN = 65;
const int NAME_COLUMN_WIDTH = 70;
const int SHADE_COLUMNS = 14;
const int TITLE_BAR_HEIGHT = 25;
const int APP_BAR_TOP = 105;
const int APP_BAR_HEIGHT = 170;
const int CONTENT_TOP = 275;
const int LARGEST_SCHEME_GAP = 15;
const int HEADING_OFFSET = 35;
const int HEADING_EXTRA = 10;

// The shares are single-precision constants applied in double precision, so
// int(800 * 0.24) is 191: the products fall just short of exact multiples.
const double PREVIEW_SHARE = static_cast<double>(0.24f);
const double TEXT_BLOCK_SHARE = static_cast<double>(0.65f);
const double SCHEME_COLUMN_SHARE = 0.3;

int truncatedProduct(int value, double factor) {
    return static_cast<int>(static_cast<double>(value) * factor);
}

struct Columns {
    int nameWidth;
    int columnWidth;
    int gridWidth;
    int previewWidth;
};

Columns columnWidths(int width, int captionWidth) {
    int preview = truncatedProduct(width, PREVIEW_SHARE);
    if (preview < 2 * captionWidth + 15)
        preview = 2 * captionWidth + 15;
    int column = (width - preview) / 15;
    if (column < NARROWEST_COLUMN) {
        preview = FALLBACK_PREVIEW_WIDTH;
        column = (width - preview) / 15;
    }
    int name = column;
    if (column < NARROWEST_EQUAL_COLUMN) {
        name = NAME_COLUMN_WIDTH;
        column = (width - preview - NAME_COLUMN_WIDTH) / SHADE_COLUMNS;
    }
    int grid = name + SHADE_COLUMNS * column;
    return {name, column, grid, width - grid};
}

void placeHeaderButtons(MainWindow &window, int width, int buttonWidth, int buttonHeight) {
    ScreenElement *rightToLeft[] = {window.aboutButton, window.englishButton, window.chineseButton,
                                    window.copyButton, window.randomButton};
    int x = width - buttonWidth - BUTTON_GAP;
    const int y = BUTTON_ROW_BOTTOM - buttonHeight;
    for (ScreenElement *button : rightToLeft) {
        placeElement(button, x, y, buttonWidth, buttonHeight);
        x -= buttonWidth + BUTTON_GAP;
    }
}

// The first (height mod rows) rows are one pixel taller.
void placePaletteGrid(MainWindow &window, int height, const Columns &columns) {
    const int rows = window.paletteRows.count;
    if (rows <= 0)
        return;
    const int rowHeight = (height - HEADER_HEIGHT) / rows;
    const int extra = (height - HEADER_HEIGHT) - rows * rowHeight;
    int y = HEADER_HEIGHT;
    for (int i = 0; i < rows; i++) {
        const int h = extra - i > 0 ? rowHeight + 1 : rowHeight;
        int x = 0;
        for (int j = 0; j < PALETTE_ROW_CELLS; j++) {
            const int w = j == SHADE_NAME ? columns.nameWidth : columns.columnWidth;
            placeElement(window.paletteRows.items[i]->swatches[j], x, y, w, h);
            x += w;
        }
        y += h;
    }
}

void placePreviewPane(MainWindow &window, int width, int height, const Columns &columns) {
    const int left = columns.gridWidth;
    const int pane = columns.previewWidth;
    placeElement(window.headerBackdrop, 0, HEADER_HEIGHT, width, HEADER_HEIGHT);
    placeElement(window.previewTitleBar, left, HEADER_HEIGHT, pane, TITLE_BAR_HEIGHT);
    placeElement(window.previewClock, width - 65, HEADER_HEIGHT, 60, TITLE_BAR_HEIGHT);
    placeElement(window.previewAppBar, left, APP_BAR_TOP, pane, APP_BAR_HEIGHT);
    placeElement(window.previewContent, left, CONTENT_TOP, pane, height - CONTENT_TOP);

    const int textWidth = truncatedProduct(pane, TEXT_BLOCK_SHARE);
    const int textLeft = left + (pane - textWidth) / 2;
    placeElement(window.previewTitle, textLeft, 125, textWidth, 20);
    placeElement(window.previewAppName, textLeft, 145, textWidth, 45);
    placeElement(window.previewAccentLine, textLeft, 190, textWidth, 2);
    placeElement(window.previewDescription, textLeft, 217, textWidth, 30);
    placeElement(window.previewPrimaryLine, textLeft, 247, textWidth, 1);

    placeElement(window.previewActionButton, left + 10, CONTENT_TOP - 25, 50, 50);
}

void placeSchemeArea(MainWindow &window, const Columns &columns, int captionWidth, int captionHeight) {
    const int pane = columns.previewWidth;
    int columnWidth = std::max(truncatedProduct(pane, SCHEME_COLUMN_SHARE), captionWidth);
    int gap = (pane - 2 * columnWidth) / 3;
    if (gap > LARGEST_SCHEME_GAP) {
        gap = LARGEST_SCHEME_GAP;
        columnWidth = (pane - 3 * LARGEST_SCHEME_GAP) / 2;
    }
    const int primaryLeft = columns.gridWidth + gap;
    const int accentLeft = columns.gridWidth + 2 * gap + columnWidth;
    const int headingTop = CONTENT_TOP + HEADING_OFFSET;
    placeElement(window.primaryHeading, primaryLeft, headingTop, columnWidth, captionHeight + HEADING_EXTRA);
    placeElement(window.accentHeading, accentLeft, headingTop, columnWidth, captionHeight + HEADING_EXTRA);

    ScreenElement *primaryColumn[] = {window.primaryCaption,      window.primarySwatch,
                                      window.primaryLightCaption, window.primaryLightSwatch,
                                      window.primaryDarkCaption,  window.primaryDarkSwatch,
                                      window.primaryTextCaption,  window.primaryTextSwatch};
    ScreenElement *accentColumn[] = {window.accentCaption, window.accentSwatch, window.accentLightCaption,
                                     window.accentLightSwatch};
    const int firstRowTop = headingTop + captionHeight + HEADING_EXTRA;
    int k = 0;
    for (ScreenElement *element : primaryColumn)
        placeElement(element, primaryLeft, firstRowTop + k++ * captionHeight, columnWidth, captionHeight);
    k = 0;
    for (ScreenElement *element : accentColumn)
        placeElement(element, accentLeft, firstRowTop + k++ * captionHeight, columnWidth, captionHeight);
}

// Two columns of three boxes over the accent columns of rows 16 to 18. They
// are deliberately not aligned with each other, and the 2-pixel strip above
// them shows the ground.
void placeTintArea(MainWindow &window, int height) {
    if (window.paletteRows.count < PALETTE_ROW_COUNT - 1)
        return;
    PaletteRow **rows = window.paletteRows.items;
    const ScreenElement *first = rows[15]->swatches[SHADE_A100];
    const ScreenElement *last = rows[15]->swatches[SHADE_A700];
    const int left = first->x;
    const int span = last->rect.right - left;
    const int tintWidth = static_cast<int>(span * 3.0 / 5.0);
    const int restWidth = span - tintWidth;
    const int top = first->rect.bottom + 2;
    const int h16 = rows[16]->swatches[SHADE_900]->height;
    const int h17 = rows[17]->swatches[SHADE_900]->height;

    placeElement(window.tintBlock, left, top, tintWidth, h16 - 3);
    placeElement(window.tintLabelBlock, left, top + h16 - 3, tintWidth, h17 + 4);
    const int shadeTop = top + h16 + h17 + 1;
    placeElement(window.shadeBlock, left, shadeTop, tintWidth, height - shadeTop);

    const int right = left + tintWidth;
    placeElement(window.tintChip, right, top, restWidth, h16);
    placeElement(window.primaryChip, right, top + h16, restWidth, h17 - 1);
    const int chipTop = top + h16 + h17 - 1;
    placeElement(window.shadeChip, right, chipTop, restWidth, height - chipTop);
}

}  // namespace

LayoutMeasures measureLayoutTexts(MainWindow &window) {
    LayoutMeasures measures = {};
    HDC screen = GetDC(nullptr);
    measureElementText(screen, window.randomButton, &measures.buttonWidth, &measures.buttonHeight);
    measureElementText(screen, window.primaryCaption, &measures.captionWidth, &measures.captionHeight);
    ReleaseDC(nullptr, screen);
    return measures;
}

void layoutScreenBoxes(MainWindow &window, int clientWidth, int clientHeight, const LayoutMeasures &measures) {
    const int buttonWidth = std::max(measures.buttonWidth, MIN_BUTTON_WIDTH);
    const int buttonHeight = std::max(measures.buttonHeight, MIN_BUTTON_HEIGHT);
    const int captionWidth = std::max(measures.captionWidth, MIN_CAPTION_WIDTH);
    const int captionHeight = std::max(measures.captionHeight, MIN_CAPTION_HEIGHT);
    const Columns columns = columnWidths(clientWidth, captionWidth);

    placeHeaderButtons(window, clientWidth, buttonWidth, buttonHeight);
    placePaletteGrid(window, clientHeight, columns);
    placePreviewPane(window, clientWidth, clientHeight, columns);
    placeSchemeArea(window, columns, captionWidth, captionHeight);
    placeTintArea(window, clientHeight);
}

void layoutScreen(MainWindow &window) {
    RECT client = {};
    GetClientRect(window.hwnd, &client);
    layoutScreenBoxes(window, client.right - client.left, client.bottom - client.top,
                      measureLayoutTexts(window));
}
