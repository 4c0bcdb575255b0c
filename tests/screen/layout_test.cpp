// Layout boxes from the client size and the two text measurements, without fonts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/palette.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/layout.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/program.h"

namespace {

typedef ScreenElement *MainWindow::*Slot;

const Slot SLOTS[] = {
    &MainWindow::headerBackdrop,     &MainWindow::randomButton,        &MainWindow::copyButton,
    &MainWindow::chineseButton,      &MainWindow::englishButton,       &MainWindow::aboutButton,
    &MainWindow::previewTitleBar,    &MainWindow::previewClock,        &MainWindow::previewAppBar,
    &MainWindow::previewContent,     &MainWindow::previewTitle,        &MainWindow::previewAppName,
    &MainWindow::previewDescription, &MainWindow::previewAccentLine,   &MainWindow::previewPrimaryLine,
    &MainWindow::previewActionButton, &MainWindow::primaryHeading,     &MainWindow::primaryCaption,
    &MainWindow::primaryLightCaption, &MainWindow::primaryDarkCaption, &MainWindow::primaryTextCaption,
    &MainWindow::accentHeading,      &MainWindow::accentCaption,       &MainWindow::accentLightCaption,
    &MainWindow::primarySwatch,      &MainWindow::primaryLightSwatch,  &MainWindow::primaryDarkSwatch,
    &MainWindow::primaryTextSwatch,  &MainWindow::accentSwatch,        &MainWindow::accentLightSwatch,
    &MainWindow::tintBlock,          &MainWindow::tintLabelBlock,      &MainWindow::shadeBlock,
    &MainWindow::tintChip,           &MainWindow::primaryChip,         &MainWindow::shadeChip,
};

// Gives the window its 36 slots and 19 palette rows, with no fonts, bitmaps or window.
void addBoxes(MainWindow &window) {
    for (Slot slot : SLOTS)
        window.*slot = createElement(window, Panel, nullptr, 0);
    for (int row = 0; row < PALETTE_ROW_COUNT; row++) {
        PaletteRow *paletteRow = new PaletteRow;
        for (int shade = 0; shade < PALETTE_ROW_CELLS; shade++)
            paletteRow->swatches[shade] = createElement(window, PaletteSwatch, nullptr, 0);
        appendToArray(window.paletteRows, paletteRow);
    }
}

class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override { addBoxes(window); }
    void TearDown() override { releaseMainWindow(window); }

    MainWindow window;
};

// One expected box: a slot, or a palette cell (row, ShadeIndex) when slot is null.
struct Box {
    const char *name;
    Slot slot;
    int row;
    int shade;
    RECT rect;
};

Box slot(const char *name, Slot member, RECT rect) {
    return {name, member, -1, -1, rect};
}

Box cell(int row, int shade, RECT rect) {
    return {"cell", nullptr, row, shade, rect};
}

struct LayoutCase {
    const char *name;
    int width;
    int height;
    LayoutMeasures measures;
    std::vector<Box> boxes;
};

const LayoutMeasures USUAL = {68, 19, 70, 15};

// Client 784 x 562: P falls back to 200, a 70-pixel name column and 36-pixel
// shade columns, seven rows of 26 pixels then twelve of 25.
LayoutCase workedExample() {
    LayoutCase example = {"worked example 784x562", 784, 562, USUAL, {}};
    std::vector<Box> &b = example.boxes;
    b = {
        slot("randomButton", &MainWindow::randomButton, {359, 51, 439, 75}),
        slot("copyButton", &MainWindow::copyButton, {444, 51, 524, 75}),
        slot("chineseButton", &MainWindow::chineseButton, {529, 51, 609, 75}),
        slot("englishButton", &MainWindow::englishButton, {614, 51, 694, 75}),
        slot("aboutButton", &MainWindow::aboutButton, {699, 51, 779, 75}),
        slot("headerBackdrop", &MainWindow::headerBackdrop, {0, 80, 784, 160}),
        slot("previewTitleBar", &MainWindow::previewTitleBar, {574, 80, 784, 105}),
        slot("previewClock", &MainWindow::previewClock, {719, 80, 779, 105}),
        slot("previewAppBar", &MainWindow::previewAppBar, {574, 105, 784, 275}),
        slot("previewContent", &MainWindow::previewContent, {574, 275, 784, 562}),
        slot("previewTitle", &MainWindow::previewTitle, {611, 125, 747, 145}),
        slot("previewAppName", &MainWindow::previewAppName, {611, 145, 747, 190}),
        slot("previewAccentLine", &MainWindow::previewAccentLine, {611, 190, 747, 192}),
        slot("previewDescription", &MainWindow::previewDescription, {611, 217, 747, 247}),
        slot("previewPrimaryLine", &MainWindow::previewPrimaryLine, {611, 247, 747, 248}),
        slot("previewActionButton", &MainWindow::previewActionButton, {584, 250, 634, 300}),
        slot("primaryHeading", &MainWindow::primaryHeading, {589, 310, 671, 340}),
        slot("accentHeading", &MainWindow::accentHeading, {686, 310, 768, 340}),
        slot("primaryCaption", &MainWindow::primaryCaption, {589, 340, 671, 360}),
        slot("accentCaption", &MainWindow::accentCaption, {686, 340, 768, 360}),
        slot("primarySwatch", &MainWindow::primarySwatch, {589, 360, 671, 380}),
        slot("accentSwatch", &MainWindow::accentSwatch, {686, 360, 768, 380}),
        slot("primaryLightCaption", &MainWindow::primaryLightCaption, {589, 380, 671, 400}),
        slot("accentLightCaption", &MainWindow::accentLightCaption, {686, 380, 768, 400}),
        slot("primaryLightSwatch", &MainWindow::primaryLightSwatch, {589, 400, 671, 420}),
        slot("accentLightSwatch", &MainWindow::accentLightSwatch, {686, 400, 768, 420}),
        slot("primaryDarkCaption", &MainWindow::primaryDarkCaption, {589, 420, 671, 440}),
        slot("primaryDarkSwatch", &MainWindow::primaryDarkSwatch, {589, 440, 671, 460}),
        slot("primaryTextCaption", &MainWindow::primaryTextCaption, {589, 460, 671, 480}),
        slot("primaryTextSwatch", &MainWindow::primaryTextSwatch, {589, 480, 671, 500}),
        slot("tintBlock", &MainWindow::tintBlock, {430, 489, 516, 511}),
        slot("tintLabelBlock", &MainWindow::tintLabelBlock, {430, 511, 516, 540}),
        slot("shadeBlock", &MainWindow::shadeBlock, {430, 540, 516, 562}),
        slot("tintChip", &MainWindow::tintChip, {516, 489, 574, 514}),
        slot("primaryChip", &MainWindow::primaryChip, {516, 514, 574, 538}),
        slot("shadeChip", &MainWindow::shadeChip, {516, 538, 574, 562}),
    };
    const int rowTops[] = {80,  106, 132, 158, 184, 210, 236, 262, 287, 312,
                           337, 362, 387, 412, 437, 462, 487, 512, 537, 562};
    for (int row = 0; row < PALETTE_ROW_COUNT; row++) {
        const int top = rowTops[row];
        const int bottom = rowTops[row + 1];
        b.push_back(cell(row, 0, {0, top, 70, bottom}));
        b.push_back(cell(row, 1, {70, top, 106, bottom}));
        b.push_back(cell(row, 10, {394, top, 430, bottom}));
        b.push_back(cell(row, 11, {430, top, 466, bottom}));
        b.push_back(cell(row, 14, {538, top, 574, bottom}));
    }
    const int columnLefts[] = {0, 70, 106, 142, 178, 214, 250, 286, 322, 358, 394, 430, 466, 502, 538, 574};
    for (int shade = 0; shade < PALETTE_ROW_CELLS; shade++)
        b.push_back(cell(5, shade, {columnLefts[shade], 210, columnLefts[shade + 1], 236}));
    return example;
}

std::vector<LayoutCase> layoutCases() {
    return {
        workedExample(),
        {"W 1400: 0.24 falls short, fifteen equal columns of 71",
         1400,
         562,
         USUAL,
         {cell(0, 0, {0, 80, 71, 106}), cell(0, 1, {71, 80, 142, 106}), cell(0, 14, {994, 80, 1065, 106}),
          slot("previewTitleBar", &MainWindow::previewTitleBar, {1065, 80, 1400, 105}),
          slot("previewClock", &MainWindow::previewClock, {1335, 80, 1395, 105})}},
        {"W 1200: columns of exactly 60 keep P",
         1200,
         562,
         USUAL,
         {cell(0, 0, {0, 80, 70, 106}), cell(0, 1, {70, 80, 130, 106}), cell(0, 14, {850, 80, 910, 106}),
          slot("previewTitleBar", &MainWindow::previewTitleBar, {910, 80, 1200, 105})}},
        {"W 1283: columns of exactly 65 are all equal",
         1283,
         562,
         USUAL,
         {cell(0, 0, {0, 80, 65, 106}), cell(0, 14, {910, 80, 975, 106}),
          slot("previewTitleBar", &MainWindow::previewTitleBar, {975, 80, 1283, 105})}},
        {"W 1184: name column 70, shade columns 59",
         1184,
         562,
         USUAL,
         {cell(0, 0, {0, 80, 70, 106}), cell(0, 1, {70, 80, 129, 106}), cell(0, 14, {837, 80, 896, 106}),
          slot("previewTitleBar", &MainWindow::previewTitleBar, {896, 80, 1184, 105})}},
        {"W 1000: falls back to P 200, shade columns 52",
         1000,
         562,
         USUAL,
         {cell(0, 0, {0, 80, 70, 106}), cell(0, 1, {70, 80, 122, 106}), cell(0, 14, {746, 80, 798, 106}),
          slot("previewTitleBar", &MainWindow::previewTitleBar, {798, 80, 1000, 105})}},
        {"a caption 100 wide raises P, still falls back, and narrows the scheme gap",
         784,
         562,
         {68, 19, 100, 15},
         {cell(0, 14, {538, 80, 574, 106}),
          slot("primaryHeading", &MainWindow::primaryHeading, {577, 310, 677, 340}),
          slot("accentHeading", &MainWindow::accentHeading, {680, 310, 780, 340}),
          slot("accentLightSwatch", &MainWindow::accentLightSwatch, {680, 400, 780, 420})}},
        {"a tall caption sets every scheme row height",
         784,
         562,
         {68, 19, 70, 25},
         {slot("primaryHeading", &MainWindow::primaryHeading, {589, 310, 671, 345}),
          slot("primaryCaption", &MainWindow::primaryCaption, {589, 345, 671, 370}),
          slot("primaryTextSwatch", &MainWindow::primaryTextSwatch, {589, 520, 671, 545})}},
        {"a wide button text widens all five buttons alike",
         784,
         562,
         {100, 30, 70, 15},
         {slot("aboutButton", &MainWindow::aboutButton, {679, 45, 779, 75}),
          slot("englishButton", &MainWindow::englishButton, {574, 45, 674, 75}),
          slot("randomButton", &MainWindow::randomButton, {259, 45, 359, 75})}},
        {"small texts keep the minimum sizes",
         784,
         562,
         {10, 5, 10, 5},
         {slot("randomButton", &MainWindow::randomButton, {359, 51, 439, 75}),
          slot("primaryCaption", &MainWindow::primaryCaption, {589, 340, 671, 360})}},
        {"H 441: rows of 19, scheme rows run past the bottom",
         784,
         441,
         USUAL,
         {cell(0, 0, {0, 80, 70, 99}), cell(15, 11, {430, 365, 466, 384}), cell(18, 0, {0, 422, 70, 441}),
          slot("previewContent", &MainWindow::previewContent, {574, 275, 784, 441}),
          slot("primaryDarkSwatch", &MainWindow::primaryDarkSwatch, {589, 440, 671, 460}),
          slot("primaryTextSwatch", &MainWindow::primaryTextSwatch, {589, 480, 671, 500}),
          slot("tintBlock", &MainWindow::tintBlock, {430, 386, 516, 402}),
          slot("tintLabelBlock", &MainWindow::tintLabelBlock, {430, 402, 516, 425}),
          slot("shadeBlock", &MainWindow::shadeBlock, {430, 425, 516, 441}),
          slot("tintChip", &MainWindow::tintChip, {516, 386, 574, 405}),
          slot("primaryChip", &MainWindow::primaryChip, {516, 405, 574, 423}),
          slot("shadeChip", &MainWindow::shadeChip, {516, 423, 574, 441})}},
        {"remainder 0: all rows equally high",
         784,
         555,
         USUAL,
         {cell(0, 0, {0, 80, 70, 105}), cell(18, 0, {0, 530, 70, 555})}},
        {"remainder 18: rows 0 to 17 taller, row 18 not",
         784,
         573,
         USUAL,
         {cell(17, 0, {0, 522, 70, 548}), cell(18, 0, {0, 548, 70, 573}),
          slot("tintBlock", &MainWindow::tintBlock, {430, 498, 516, 521}),
          slot("tintLabelBlock", &MainWindow::tintLabelBlock, {430, 521, 516, 551}),
          slot("shadeBlock", &MainWindow::shadeBlock, {430, 551, 516, 573}),
          slot("tintChip", &MainWindow::tintChip, {516, 498, 574, 524}),
          slot("primaryChip", &MainWindow::primaryChip, {516, 524, 574, 549}),
          slot("shadeChip", &MainWindow::shadeChip, {516, 549, 574, 573})}},
        {"remainder 17: row 16 taller than row 17",
         784,
         572,
         USUAL,
         {cell(16, 0, {0, 496, 70, 522}), cell(17, 0, {0, 522, 70, 547}),
          slot("tintBlock", &MainWindow::tintBlock, {430, 498, 516, 521}),
          slot("tintLabelBlock", &MainWindow::tintLabelBlock, {430, 521, 516, 550}),
          slot("shadeBlock", &MainWindow::shadeBlock, {430, 550, 516, 572}),
          slot("tintChip", &MainWindow::tintChip, {516, 498, 574, 524}),
          slot("primaryChip", &MainWindow::primaryChip, {516, 524, 574, 548}),
          slot("shadeChip", &MainWindow::shadeChip, {516, 548, 574, 572})}},
        {"a tiny client turns negative sizes into 0 and clamps no position",
         100,
         60,
         USUAL,
         {slot("previewContent", &MainWindow::previewContent, {-98, 275, 100, 275}),
          slot("randomButton", &MainWindow::randomButton, {-325, 51, -245, 75})}},
    };
}

std::string describe(const RECT &r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom);
    return text;
}

TEST_F(LayoutFixture, boxesFollowTheClientSizeAndTheTwoMeasurements) {
    for (const LayoutCase &layoutCase : layoutCases()) {
        layoutScreenBoxes(window, layoutCase.width, layoutCase.height, layoutCase.measures);
        for (const Box &box : layoutCase.boxes) {
            const ScreenElement *element =
                box.slot ? window.*box.slot : window.paletteRows.items[box.row]->swatches[box.shade];
            testing::Message where;
            where << layoutCase.name << ": " << box.name;
            if (!box.slot)
                where << " row " << box.row << " shade " << box.shade;
            SCOPED_TRACE(where);
            EXPECT_EQ(describe(element->rect), describe(box.rect));
            EXPECT_EQ(element->x, box.rect.left);
            EXPECT_EQ(element->y, box.rect.top);
            EXPECT_EQ(element->width, box.rect.right - box.rect.left);
            EXPECT_EQ(element->height, box.rect.bottom - box.rect.top);
        }
    }
}

// A display scale and the client size at 96 DPI it is compared at.
struct ScaledCase {
    const char *what;
    int dpi;
    int width;
    int height;
    // How far an edge may lie from the 96-DPI edge scaled.
    int tolerance;
};

// Every element and palette cell, in list order.
std::vector<const ScreenElement *> allBoxes(const MainWindow &window) {
    return std::vector<const ScreenElement *>(window.elements.items, window.elements.items + window.elementCount);
}

// At 776 x 612 the grid's divisions leave about the same remainders at every
// scale, so only MulDiv's rounding of the constants is left: up to half a
// pixel each, three pixels over the five gaps of the button row. At the start
// size the shade columns share a remainder of 10 pixels at 96 DPI but of 6 at
// 192, so each column may be a pixel wider, which adds up over 14 columns.
const ScaledCase SCALED_CASES[] = {
    {"120 DPI, 776 x 612", 120, 776, 612, 3},
    {"144 DPI, 776 x 612", 144, 776, 612, 3},
    {"192 DPI, 776 x 612", 192, 776, 612, 3},
    {"120 DPI, start size", 120, 784, 562, 15},
    {"144 DPI, start size", 144, 784, 562, 15},
    {"192 DPI, start size", 192, 784, 562, 15},
};

TEST_F(LayoutFixture, atEveryScaleEachBoxIsTheBoxAt96DpiScaled) {
    MainWindow scaled;
    addBoxes(scaled);
    for (const ScaledCase &c : SCALED_CASES) {
        SCOPED_TRACE(c.what);
        layoutScreenBoxes(window, c.width, c.height, USUAL);
        scaled.dpi = c.dpi;
        const LayoutMeasures measures = {scaleToDpi(USUAL.buttonWidth, c.dpi), scaleToDpi(USUAL.buttonHeight, c.dpi),
                                         scaleToDpi(USUAL.captionWidth, c.dpi),
                                         scaleToDpi(USUAL.captionHeight, c.dpi)};
        layoutScreenBoxes(scaled, scaleToDpi(c.width, c.dpi), scaleToDpi(c.height, c.dpi), measures);
        const std::vector<const ScreenElement *> base = allBoxes(window);
        const std::vector<const ScreenElement *> boxes = allBoxes(scaled);
        ASSERT_EQ(base.size(), boxes.size());
        for (size_t i = 0; i < base.size(); i++) {
            const RECT &r = base[i]->rect;
            const RECT wanted = {scaleToDpi(r.left, c.dpi), scaleToDpi(r.top, c.dpi), scaleToDpi(r.right, c.dpi),
                                 scaleToDpi(r.bottom, c.dpi)};
            const RECT &have = boxes[i]->rect;
            const bool near = std::abs(have.left - wanted.left) <= c.tolerance &&
                              std::abs(have.top - wanted.top) <= c.tolerance &&
                              std::abs(have.right - wanted.right) <= c.tolerance &&
                              std::abs(have.bottom - wanted.bottom) <= c.tolerance;
            EXPECT_TRUE(near) << "element " << i << " is " << describe(have) << ", scaled " << describe(wanted);
        }
    }
    releaseMainWindow(scaled);
}

}  // namespace
