/*
 * Checks the palette that buildPalette adds after composeMainScreen: 19 rows of 15 cells appended
 * after the 36 screen elements, their order and fields, the colours read from "#RRGGBB" text, the
 * English names, and the hidden accent cells. PaletteRowTest works on a bare window record to test
 * swatch creation, a row that cannot be listed, and paletteRowOf rejecting elements that are not
 * listed swatches.
 */
#include "core/commands.h"
#include "screen_fixture.h"

namespace {

class PaletteTest : public ScreenTest {};

TEST_F(PaletteTest, nineteenRowsFollowTheThirtySixScreenElements) {
    // The totals are 36 + 19 × 15 = 321 elements, so index 320 is the last cell, row 18's A700.
    EXPECT_EQ(window.paletteRows.count, 19);
    EXPECT_EQ(window.paletteRows.capacity, 32);
    EXPECT_EQ(window.elements.count, 321);
    EXPECT_EQ(window.elements.capacity, 512);
    EXPECT_EQ(window.elementCount, 321);
    EXPECT_EQ(window.rowsCreated, 19);
    EXPECT_EQ(window.nextShadeIndex, 0);
    EXPECT_EQ(window.elements.items[0], window.headerBackdrop);
    EXPECT_EQ(window.elements.items[320], cell(18, SHADE_A700));
}

TEST_F(PaletteTest, swatchesAreListedRowByRowInShadeOrder) {
    const WCHAR *const captions[] = {L"50",  L"100", L"200", L"300",  L"400",  L"500",  L"600",
                                     L"700", L"800", L"900", L"A100", L"A200", L"A400", L"A700"};
    for (int row = 0; row < 19; ++row) {
        for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade) {
            ScreenElement *swatch = cell(row, shade);
            // The flat index is 36 + row × 15 + shade: for example, row 2 shade 3 sits at 36 + 30
            // + 3 = 69.
            ASSERT_EQ(window.elements.items[36 + row * 15 + shade], swatch);
            EXPECT_EQ(swatch->kind, PaletteSwatch);
            EXPECT_EQ(swatch->rowIndex, row);
            EXPECT_EQ(swatch->shadeIndex, shade);
            EXPECT_EQ(swatch->commandId, 0);
            EXPECT_EQ(swatch->textColor, 0u);
            EXPECT_EQ(swatch->formatFlags, 0x824u);
            EXPECT_EQ(swatch->textInsets.left, 4);
            EXPECT_EQ(swatch->textInsets.top, 0);
            EXPECT_EQ(swatch->textInsets.right, 4);
            EXPECT_EQ(swatch->textInsets.bottom, 0);
            EXPECT_EQ(swatch->selectionMark, 0);
            // Shade 0 is the name cell, so shade s has caption captions[s - 1].
            if (shade > 0) {
                EXPECT_EQ(textOf(swatch), captions[shade - 1]);
            }
        }
    }
}

// COLORREF keeps red in the low byte, so the text #FF8A80 reads as 0x808AFF.
TEST_F(PaletteTest, colourTextsReadAsColorrefs) {
    struct {
        int row;
        int shade;
        COLORREF color;
    } cases[] = {
        {0, SHADE_A100, 0x808AFF},  // #FF8A80
        {0, SHADE_50, 0xEEEBFF},    // #FFEBEE
        {5, SHADE_500, 0xF39621},   {5, SHADE_NAME, 0xF39621}, {5, 2, 0xFBDEBB}, {7, SHADE_A200, 0xFFFF18},
        {12, SHADE_A200, 0x00FFFF}, {17, SHADE_900, 0x212121}, {18, SHADE_NAME, 0x8B7D60},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cell(c.row, c.shade)->backgroundColor, c.color) << "row " << c.row << " shade " << c.shade;
    // Every name cell carries the colour of its row's 500 shade.
    for (int row = 0; row < 19; ++row)
        EXPECT_EQ(cell(row, SHADE_NAME)->backgroundColor, cell(row, SHADE_500)->backgroundColor) << "row " << row;
}

TEST_F(PaletteTest, nameCellsStartWithTheEnglishHueName) {
    EXPECT_EQ(textOf(cell(0, SHADE_NAME)), L"Red");
    EXPECT_EQ(textOf(cell(3, SHADE_NAME)), L"Deep Purple");
    EXPECT_EQ(textOf(cell(17, SHADE_NAME)), L"Grey");
    EXPECT_EQ(textOf(cell(18, SHADE_NAME)), L"Blue Grey");
}

TEST_F(PaletteTest, onlyTheLastThreeRowsHideTheirBlackAccents) {
    for (int row = 0; row < 19; ++row) {
        for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade) {
            // Rows 16 to 18 (Brown, Grey and Blue Grey) have no accents, so their four A-shade
            // cells are invisible and black.
            bool hidden = row >= 16 && shade >= SHADE_A100;
            EXPECT_EQ(cell(row, shade)->visible, hidden ? 0 : 1) << "row " << row << " shade " << shade;
            if (hidden) {
                EXPECT_EQ(cell(row, shade)->backgroundColor, 0u);
            }
        }
    }
}

class PaletteRowTest : public ::testing::Test {
protected:
    // Teardown frees everything that createPaletteSwatch and addPaletteRow appended to the bare
    // record.
    void TearDown() override { releaseMainWindow(window); }
    MainWindow window;
};

// Only "#" with six hexadecimal digits is read; anything else is black, as a missing colour is.
TEST_F(PaletteRowTest, colourTextsThatAreNotSixHexDigitsGiveBlack) {
    struct {
        const WCHAR *text;
        COLORREF color;
    } cases[] = {
        {L"#2196F3", 0xF39621}, {L"#2196f3", 0xF39621}, {nullptr, 0},    {L"", 0},
        {L"2196F3", 0},         {L"#2196F", 0},         {L"#2196F3A", 0}, {L"#21 6F3", 0},
        {L"#-1-1-1", 0},        {L"#0x1234", 0},        {L"#GG0000", 0},
    };
    for (const auto &c : cases) {
        // Each case appends a new swatch to the window, and "50" is only its caption.
        ScreenElement *swatch = createPaletteSwatch(window, c.text, L"50");
        EXPECT_EQ(swatch->backgroundColor, c.color) << (c.text ? c.text : L"(none)");
    }
}

TEST_F(PaletteRowTest, aRowThatCannotBeListedLeavesItsSwatchesWithoutARow) {
    const WCHAR *const texts[PALETTE_ROW_CELLS] = {L"#F44336", L"Red", L"#FFEBEE", L"#FFCDD2", L"#EF9A9A",
                                                   L"#E57373", L"#EF5350", L"#E53935", L"#D32F2F", L"#C62828",
                                                   L"#B71C1C", L"#FF8A80", L"#FF5252", L"#FF1744", L"#D50000"};
    addPaletteRow(window, texts);
    // The rows array refuses to grow: row 1 is built but not listed.
    GrowableArray<PaletteRow> listed = window.paletteRows;
    // Count and capacity are faked at 2^30 (1073741824), and a further append cannot fit, so the
    // row's swatches are built but the row itself is not added.
    const int32_t hugeCapacity = INT32_MAX / 2 + 1;
    window.paletteRows.count = hugeCapacity;
    window.paletteRows.capacity = hugeCapacity;
    addPaletteRow(window, texts);
    EXPECT_EQ(window.paletteRows.count, hugeCapacity);
    // The real array is restored so that the next two rows land at positions 1 and 2.
    window.paletteRows = listed;
    // Rows 2 and 3 are listed at positions 1 and 2: position 2 holds row 3, not row 2.
    addPaletteRow(window, texts);
    addPaletteRow(window, texts);

    // Four rows of 15 swatches each give 60 elements, because the unlisted row's swatches were
    // still appended.
    EXPECT_EQ(window.elements.count, 60);
    EXPECT_EQ(window.paletteRows.count, 3);
    // Row 1's 500 cell has no listed row. Row 3's 500 cell carries rowIndex 2, but position 2
    // holds a different row, so the lookup must check that the row at that index really holds the
    // element.
    ScreenElement *orphan = window.elements.items[15 + SHADE_500];
    ScreenElement *shifted = window.elements.items[30 + SHADE_500];
    EXPECT_EQ(orphan->rowIndex, 1);
    EXPECT_EQ(shifted->rowIndex, 2);
    EXPECT_EQ(paletteRowOf(window, orphan), nullptr);
    EXPECT_EQ(paletteRowOf(window, shifted), nullptr);
    EXPECT_EQ(paletteRowOf(window, window.elements.items[SHADE_500]), window.paletteRows.items[0]);
}

TEST_F(PaletteRowTest, rowLookupRejectsWhatIsNotAListedSwatch) {
    ScreenElement stray{};
    stray.kind = PaletteSwatch;
    stray.rowIndex = 40;
    stray.shadeIndex = 3;
    // A null element, a rowIndex past the listed rows and a negative rowIndex all give no row.
    EXPECT_EQ(paletteRowOf(window, nullptr), nullptr);
    EXPECT_EQ(paletteRowOf(window, &stray), nullptr);
    stray.rowIndex = -1;
    EXPECT_EQ(paletteRowOf(window, &stray), nullptr);
}

}  // namespace
