// Boxes for every element of the main screen at a given client size: the
// header buttons, the palette grid, the preview pane, the scheme area and
// the tint area laid over the empty accent cells of the last rows.
#include "screen/layout.h"

#include <algorithm>

#include "core/palette.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/palettegrid.h"

namespace {

// Sizes at 96 DPI; the layout scales each by the window's DPI before use.
const int MIN_BUTTON_WIDTH = 80;
const int MIN_BUTTON_HEIGHT = 24;
const int BUTTON_ROW_BOTTOM = 75;
const int BUTTON_GAP = 5;
const int MIN_CAPTION_WIDTH = 60;
const int MIN_CAPTION_HEIGHT = 20;
const int PREVIEW_CAPTION_MARGIN = 15;
const int NARROWEST_COLUMN = 60;
const int FALLBACK_PREVIEW_WIDTH = 200;
const int NARROWEST_EQUAL_COLUMN = 65;
const int NAME_COLUMN_WIDTH = 70;
const int SHADE_COLUMNS = 14;
const int EQUAL_COLUMNS = 15;
const int TITLE_BAR_BOTTOM = 105;
const int CLOCK_RIGHT_OFFSET = 65;
const int CLOCK_WIDTH = 60;
const int APP_BAR_BOTTOM = 275;
const int ACTION_BUTTON_INSET = 10;
const int ACTION_BUTTON_SIZE = 50;
const int LARGEST_SCHEME_GAP = 15;
const int HEADING_OFFSET = 35;
const int HEADING_EXTRA = 10;
const int TINT_AREA_GAP = 2;
// Where the tint area's boxes start against the rows beside them: the label 3
// above row 17, the shade block 1 below row 18 and the shade chip 1 above it.
const int LABEL_ABOVE_ROW = 3;
const int SHADE_BELOW_ROW = 1;
const int CHIP_ABOVE_ROW = 1;

// The app bar's text block: top and bottom edge of each line at 96 DPI.
struct TextLine {
    ScreenElement *MainWindow::*slot;
    int top;
    int bottom;
};

const TextLine APP_BAR_LINES[] = {
    {&MainWindow::previewTitle, 125, 145},       {&MainWindow::previewAppName, 145, 190},
    {&MainWindow::previewAccentLine, 190, 192},  {&MainWindow::previewDescription, 217, 247},
    {&MainWindow::previewPrimaryLine, 247, 248},
};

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

Columns columnWidths(const MainWindow &window, int width, int captionWidth) {
    const int fallbackPreview = scaleForDpi(window, FALLBACK_PREVIEW_WIDTH);
    const int nameColumn = scaleForDpi(window, NAME_COLUMN_WIDTH);
    int preview = truncatedProduct(width, PREVIEW_SHARE);
    if (preview < 2 * captionWidth + scaleForDpi(window, PREVIEW_CAPTION_MARGIN))
        preview = 2 * captionWidth + scaleForDpi(window, PREVIEW_CAPTION_MARGIN);
    int column = (width - preview) / EQUAL_COLUMNS;
    if (column < scaleForDpi(window, NARROWEST_COLUMN)) {
        preview = fallbackPreview;
        column = (width - preview) / EQUAL_COLUMNS;
    }
    int name = column;
    if (column < scaleForDpi(window, NARROWEST_EQUAL_COLUMN)) {
        name = nameColumn;
        column = (width - preview - nameColumn) / SHADE_COLUMNS;
    }
    int grid = name + SHADE_COLUMNS * column;
    return {name, column, grid, width - grid};
}

void placeHeaderButtons(MainWindow &window, int width, int buttonWidth, int buttonHeight) {
    ScreenElement *rightToLeft[] = {window.aboutButton, window.englishButton, window.chineseButton,
                                    window.copyButton, window.randomButton};
    const int gap = scaleForDpi(window, BUTTON_GAP);
    int x = width - buttonWidth - gap;
    const int y = scaleForDpi(window, BUTTON_ROW_BOTTOM) - buttonHeight;
    for (ScreenElement *button : rightToLeft) {
        placeElement(button, x, y, buttonWidth, buttonHeight);
        x -= buttonWidth + gap;
    }
}

// The first (height mod rows) rows are one pixel taller.
void placePaletteGrid(MainWindow &window, int height, const Columns &columns) {
    const int rows = window.paletteRows.count;
    if (rows <= 0)
        return;
    const int top = scaleForDpi(window, HEADER_HEIGHT);
    const int rowHeight = (height - top) / rows;
    const int extra = (height - top) - rows * rowHeight;
    int y = top;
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

// Boxes that meet keep meeting at every scale: each edge is scaled, not each length.
void placePreviewPane(MainWindow &window, int width, int height, const Columns &columns) {
    const int left = columns.gridWidth;
    const int pane = columns.previewWidth;
    const int header = scaleForDpi(window, HEADER_HEIGHT);
    const int titleBarBottom = scaleForDpi(window, TITLE_BAR_BOTTOM);
    const int appBarBottom = scaleForDpi(window, APP_BAR_BOTTOM);
    placeElement(window.headerBackdrop, 0, header, width, header);
    placeElement(window.previewTitleBar, left, header, pane, titleBarBottom - header);
    placeElement(window.previewClock, width - scaleForDpi(window, CLOCK_RIGHT_OFFSET), header,
                 scaleForDpi(window, CLOCK_WIDTH), titleBarBottom - header);
    placeElement(window.previewAppBar, left, titleBarBottom, pane, appBarBottom - titleBarBottom);
    placeElement(window.previewContent, left, appBarBottom, pane, height - appBarBottom);

    const int textWidth = truncatedProduct(pane, TEXT_BLOCK_SHARE);
    const int textLeft = left + (pane - textWidth) / 2;
    for (const TextLine &line : APP_BAR_LINES) {
        const int top = scaleForDpi(window, line.top);
        placeElement(window.*line.slot, textLeft, top, textWidth, scaleForDpi(window, line.bottom) - top);
    }

    const int buttonSize = scaleForDpi(window, ACTION_BUTTON_SIZE);
    placeElement(window.previewActionButton, left + scaleForDpi(window, ACTION_BUTTON_INSET),
                 appBarBottom - buttonSize / 2, buttonSize, buttonSize);
}

void placeSchemeArea(MainWindow &window, const Columns &columns, int captionWidth, int captionHeight) {
    const int pane = columns.previewWidth;
    const int largestGap = scaleForDpi(window, LARGEST_SCHEME_GAP);
    int columnWidth = std::max(truncatedProduct(pane, SCHEME_COLUMN_SHARE), captionWidth);
    int gap = (pane - 2 * columnWidth) / 3;
    if (gap > largestGap) {
        gap = largestGap;
        columnWidth = (pane - 3 * largestGap) / 2;
    }
    const int primaryLeft = columns.gridWidth + gap;
    const int accentLeft = columns.gridWidth + 2 * gap + columnWidth;
    const int headingTop = scaleForDpi(window, APP_BAR_BOTTOM + HEADING_OFFSET);
    const int headingHeight = captionHeight + scaleForDpi(window, HEADING_EXTRA);
    placeElement(window.primaryHeading, primaryLeft, headingTop, columnWidth, headingHeight);
    placeElement(window.accentHeading, accentLeft, headingTop, columnWidth, headingHeight);

    ScreenElement *primaryColumn[] = {window.primaryCaption,      window.primarySwatch,
                                      window.primaryLightCaption, window.primaryLightSwatch,
                                      window.primaryDarkCaption,  window.primaryDarkSwatch,
                                      window.primaryTextCaption,  window.primaryTextSwatch};
    ScreenElement *accentColumn[] = {window.accentCaption, window.accentSwatch, window.accentLightCaption,
                                     window.accentLightSwatch};
    const int firstRowTop = headingTop + headingHeight;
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
    const int top = first->rect.bottom + scaleForDpi(window, TINT_AREA_GAP);
    const int h16 = rows[16]->swatches[SHADE_900]->height;
    const int h17 = rows[17]->swatches[SHADE_900]->height;

    const int labelTop = top + h16 - scaleForDpi(window, LABEL_ABOVE_ROW);
    const int shadeTop = top + h16 + h17 + scaleForDpi(window, SHADE_BELOW_ROW);
    placeElement(window.tintBlock, left, top, tintWidth, labelTop - top);
    placeElement(window.tintLabelBlock, left, labelTop, tintWidth, shadeTop - labelTop);
    placeElement(window.shadeBlock, left, shadeTop, tintWidth, height - shadeTop);

    const int right = left + tintWidth;
    const int chipTop = top + h16 + h17 - scaleForDpi(window, CHIP_ABOVE_ROW);
    placeElement(window.tintChip, right, top, restWidth, h16);
    placeElement(window.primaryChip, right, top + h16, restWidth, chipTop - top - h16);
    placeElement(window.shadeChip, right, chipTop, restWidth, height - chipTop);
}

}  // namespace

LayoutMeasures measureLayoutTexts(MainWindow &window) {
    LayoutMeasures measures = {};
    HDC screen = GetDC(nullptr);
    measureElementText(screen, window.randomButton, window.dpi, &measures.buttonWidth, &measures.buttonHeight);
    measureElementText(screen, window.primaryCaption, window.dpi, &measures.captionWidth, &measures.captionHeight);
    ReleaseDC(nullptr, screen);
    return measures;
}

void layoutScreenBoxes(MainWindow &window, int clientWidth, int clientHeight, const LayoutMeasures &measures) {
    const int buttonWidth = std::max(measures.buttonWidth, scaleForDpi(window, MIN_BUTTON_WIDTH));
    const int buttonHeight = std::max(measures.buttonHeight, scaleForDpi(window, MIN_BUTTON_HEIGHT));
    const int captionWidth = std::max(measures.captionWidth, scaleForDpi(window, MIN_CAPTION_WIDTH));
    const int captionHeight = std::max(measures.captionHeight, scaleForDpi(window, MIN_CAPTION_HEIGHT));
    const Columns columns = columnWidths(window, clientWidth, captionWidth);

    placeHeaderButtons(window, clientWidth, buttonWidth, buttonHeight);
    placePaletteGrid(window, clientHeight, columns);
    placePreviewPane(window, clientWidth, clientHeight, columns);
    placeSchemeArea(window, columns, captionWidth, captionHeight);
    placeTintArea(window, clientHeight);
}

void layoutScreen(MainWindow &window) {
    RECT client = {};
    GetClientRect(window.hwnd, &client);
    const int width = std::max<int>(client.right - client.left, scaleForDpi(window, MIN_LAYOUT_WIDTH));
    const int height = std::max<int>(client.bottom - client.top, scaleForDpi(window, MIN_LAYOUT_HEIGHT));
    layoutScreenBoxes(window, width, height, measureLayoutTexts(window));
}
