/*
 * Tests how picking palette swatches builds the colour scheme and marks cells. A primary pick sets
 * light, dark and text companions, and an accent pick marks its lighter neighbour. Name-cell picks
 * and randomScheme choose shades from one rand() draw seeded with GetTickCount().
 * drawAtCurrentTick reproduces that draw because the offscreen clock only moves when
 * offscreenAdvanceClock is called. Swatches without a listed row change nothing, and randomInRange
 * stays within its two ends.
 */
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/color.h"
#include "screen/selection.h"
#include "screen_fixture.h"

namespace {

// Palette row indices, in the hue order of the English names.
const int RED = 0;
const int BLUE = 5;
const int CYAN = 7;
const int BROWN = 16;
const int GREY = 17;

struct Mark {
    int row;
    int shade;
    int mark;
};

class SchemeTest : public ScreenTest {
protected:
    // Every marked palette cell, row by row.
    std::vector<Mark> marks() {
        // In the tables, mark 1 is the picked primary, 2 its light and dark companions, 3 the
        // accent and 4 its lighter neighbour.
        std::vector<Mark> found;
        for (int row = 0; row < 19; ++row) {
            for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade) {
                if (cell(row, shade)->selectionMark != MARK_NONE)
                    found.push_back({row, shade, cell(row, shade)->selectionMark});
            }
        }
        return found;
    }

    void expectMarks(std::vector<Mark> expected) {
        // Comparison goes in order, so expected marks must be listed row by row and shade by
        // shade, as marks() finds them.
        std::vector<Mark> found = marks();
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].row, expected[i].row) << i;
            EXPECT_EQ(found[i].shade, expected[i].shade) << i;
            EXPECT_EQ(found[i].mark, expected[i].mark) << i;
        }
    }
};

TEST_F(SchemeTest, startSchemeMarksNothing) { expectMarks({}); }

struct PrimaryCase {
    const char *name;
    int row;
    int shade;
    COLORREF primary;
    COLORREF primaryLight;
    COLORREF primaryDark;
    COLORREF primaryText;
    std::vector<Mark> marks;
};

// Lets gtest print a case by its name instead of dumping the whole struct.
void PrintTo(const PrimaryCase &c, std::ostream *os) { *os << c.name; }

class PrimaryPick : public SchemeTest, public ::testing::WithParamInterface<PrimaryCase> {};

TEST_P(PrimaryPick, derivesCompanionsAndMarks) {
    const PrimaryCase &c = GetParam();
    selectSwatch(window, cell(c.row, c.shade));
    EXPECT_EQ(window.scheme.primary, c.primary);
    EXPECT_EQ(window.scheme.primaryLight, c.primaryLight);
    EXPECT_EQ(window.scheme.primaryDark, c.primaryDark);
    EXPECT_EQ(window.scheme.primaryText, c.primaryText);
    // The start accent is untouched.
    EXPECT_EQ(window.scheme.accent, 0xFFFF18u);
    EXPECT_EQ(window.scheme.accentLight, 0xFFFF84u);
    expectMarks(c.marks);
}

// Shade index 1 is 50, 6 is 500, and 10 is 900. For Blue500 (shade 6), light is shade 3, the 200
// (#90CAF9), and dark is shade 8, the 700 (#1976D2); both are marked 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrimaryPick,
    ::testing::Values(
        PrimaryCase{"Blue500", BLUE, 6, 0xF39621, 0xF9CA90, 0xD27619, COLOR_WHITE, {{BLUE, 3, 2}, {BLUE, 6, 1}, {BLUE, 8, 2}}},
        // The darkest shade has black as its dark companion, unmarked.
        PrimaryCase{"Red900", RED, 10, 0x1C1CB7, 0x3539E5, COLOR_BLACK, COLOR_WHITE, {{RED, 7, 2}, {RED, 10, 1}}},
        // The lightest shade is its own light companion, unmarked.
        PrimaryCase{"Red50", RED, 1, 0xEEEBFF, 0xEEEBFF, 0x9A9AEF, COLOR_BLACK, {{RED, 1, 1}, {RED, 3, 2}}},
        PrimaryCase{"Red100", RED, 2, 0xD2CDFF, 0xEEEBFF, 0x7373E5, COLOR_BLACK, {{RED, 1, 2}, {RED, 2, 1}, {RED, 4, 2}}},
        PrimaryCase{"Red800", RED, 9, 0x2828C6, 0x3643F4, 0x1C1CB7, COLOR_WHITE, {{RED, 6, 2}, {RED, 9, 1}, {RED, 10, 2}}}),
    [](const ::testing::TestParamInfo<PrimaryCase> &info) { return std::string(info.param.name); });

// The picked Red 900 gets black as its dark companion, so the title bar and clock turn black with
// white text.
TEST_F(SchemeTest, red900TurnsTheTitleBarBlack) {
    selectSwatch(window, cell(RED, 10));
    EXPECT_EQ(window.previewTitleBar->backgroundColor, COLOR_BLACK);
    EXPECT_EQ(window.previewTitleBar->textColor, COLOR_WHITE);
    EXPECT_EQ(window.previewClock->backgroundColor, COLOR_BLACK);
    EXPECT_EQ(window.previewClock->textColor, COLOR_WHITE);
    EXPECT_EQ(textOf(window.primaryDarkSwatch), L"#000000");
}

TEST_F(SchemeTest, blue500ShowsItsTintAndShade) {
    // The shade block's colour 0xF8C484 is the shade chip's #84C4F8 with its bytes swapped into a
    // COLORREF.
    selectSwatch(window, cell(BLUE, 6));
    EXPECT_EQ(textOf(window.tintChip), L"#A6D5FA");
    EXPECT_EQ(textOf(window.shadeChip), L"#84C4F8");
    EXPECT_EQ(textOf(window.primaryLightSwatch), L"#90CAF9");
    EXPECT_EQ(window.shadeBlock->backgroundColor, 0xF8C484u);
}

TEST_F(SchemeTest, red50ShadeEqualsThePrimaryAndTextIsBlack) {
    // For Red 50 the shade block equals the primary, and the text colour is black. The text swatch
    // draws its label in white so that it stays readable on the black swatch.
    selectSwatch(window, cell(RED, 1));
    EXPECT_EQ(window.shadeBlock->backgroundColor, window.scheme.primary);
    EXPECT_EQ(window.previewAppBar->textColor, COLOR_BLACK);
    EXPECT_EQ(window.primaryTextSwatch->backgroundColor, COLOR_BLACK);
    EXPECT_EQ(textOf(window.primaryTextSwatch), L"#000000");
    EXPECT_EQ(window.primaryTextSwatch->textColor, COLOR_WHITE);
}

// Each pick replaces the previous accent's marks. A100 is its own light companion, so only it is
// marked. A700's light is A400: 0xFFE500 is #00E5FF. The primary stays at the start Blue 500.
TEST_F(SchemeTest, accentPicksMarkTheirLighterNeighbour) {
    struct {
        int shade;
        COLORREF accentLight;
        std::vector<Mark> marks;
    } cases[] = {
        {SHADE_A100, 0xFFFF84, {{CYAN, SHADE_A100, 3}}},
        {SHADE_A200, 0xFFFF84, {{CYAN, SHADE_A100, 4}, {CYAN, SHADE_A200, 3}}},
        {SHADE_A400, 0xFFFF18, {{CYAN, SHADE_A200, 4}, {CYAN, SHADE_A400, 3}}},
        {SHADE_A700, 0xFFE500, {{CYAN, SHADE_A400, 4}, {CYAN, SHADE_A700, 3}}},
    };
    for (const auto &c : cases) {
        selectSwatch(window, cell(CYAN, c.shade));
        EXPECT_EQ(window.scheme.accent, cell(CYAN, c.shade)->backgroundColor) << c.shade;
        EXPECT_EQ(window.scheme.accentLight, c.accentLight) << c.shade;
        EXPECT_EQ(window.scheme.primary, 0xF39621u) << c.shade;
        expectMarks(c.marks);
    }
}

TEST_F(SchemeTest, aSecondPrimaryPickKeepsTheAccentMarks) {
    selectSwatch(window, cell(BLUE, 6));
    selectSwatch(window, cell(CYAN, SHADE_A400));
    // Red shade 8 is the 700: light shade 5 and dark shade 10 are marked, while the earlier Cyan
    // A400 accent and its marks stay.
    selectSwatch(window, cell(RED, 8));
    expectMarks({{RED, 5, 2}, {RED, 8, 1}, {RED, 10, 2}, {CYAN, SHADE_A200, 4}, {CYAN, SHADE_A400, 3}});
    EXPECT_EQ(window.scheme.accent, 0xFFE500u);
}

// Each tick seeds one draw r: shade 400 + r mod 4 and accent A200 + r mod 3 of the clicked row.
TEST_F(SchemeTest, nameCellPicksOneShadeAndAccentFromOneDraw) {
    // Collects the primaries chosen across ticks to show that more than one shade comes up.
    std::set<int> primaries;
    for (int step = 0; step < 24; ++step) {
        offscreenAdvanceClock(7);
        selectSwatch(window, cell(RED, SHADE_NAME));
        int r = drawAtCurrentTick();
        // Worked example: a draw of r = 10 picks primary SHADE_400 + 2 and accent SHADE_A200 + 1.
        // The name cell itself stays unmarked.
        int primary = SHADE_400 + r % 4;
        int accent = SHADE_A200 + r % 3;
        primaries.insert(primary);
        EXPECT_EQ(window.scheme.primary, cell(RED, primary)->backgroundColor) << "tick " << GetTickCount();
        EXPECT_EQ(window.scheme.accent, cell(RED, accent)->backgroundColor) << "tick " << GetTickCount();
        EXPECT_EQ(cell(RED, primary)->selectionMark, MARK_PRIMARY);
        EXPECT_EQ(cell(RED, accent)->selectionMark, MARK_ACCENT);
        EXPECT_EQ(cell(RED, SHADE_NAME)->selectionMark, MARK_NONE);
    }
    // The pick follows the clock rather than sticking to one shade.
    EXPECT_GT(primaries.size(), 1u);
}

// Brown and Grey have no accents, so their name-cell picks change only the primary, and Cyan A400
// stays the accent with its marks.
TEST_F(SchemeTest, nameCellOfAHueWithoutAccentsKeepsTheAccent) {
    selectSwatch(window, cell(CYAN, SHADE_A400));
    for (int row : {BROWN, GREY}) {
        for (int step = 0; step < 8; ++step) {
            offscreenAdvanceClock(13);
            selectSwatch(window, cell(row, SHADE_NAME));
            int primary = SHADE_400 + drawAtCurrentTick() % 4;
            EXPECT_EQ(window.scheme.primary, cell(row, primary)->backgroundColor);
            EXPECT_EQ(window.scheme.accent, 0xFFE500u);
            EXPECT_EQ(textOf(window.accentSwatch), L"#00E5FF");
            EXPECT_EQ(cell(CYAN, SHADE_A400)->selectionMark, MARK_ACCENT);
            EXPECT_EQ(cell(CYAN, SHADE_A200)->selectionMark, MARK_ACCENT_LIGHT);
        }
    }
}

// Rows 16 to 18 are never drawn: the row is r mod 16.
TEST_F(SchemeTest, randomSchemeTakesRowAndShadesFromOneDraw) {
    for (int step = 0; step < 24; ++step) {
        offscreenAdvanceClock(11);
        randomScheme(window);
        int r = drawAtCurrentTick();
        // The primary shade uses row % 4, which equals r % 4 because 16 is a multiple of 4.
        int row = r % 16;
        EXPECT_EQ(window.scheme.primary, cell(row, SHADE_400 + row % 4)->backgroundColor) << "tick " << GetTickCount();
        EXPECT_EQ(window.scheme.accent, cell(row, SHADE_A200 + r % 3)->backgroundColor) << "tick " << GetTickCount();
    }
}

TEST_F(SchemeTest, swatchWithoutAListedRowChangesNothing) {
    // Row indices 19 and 25 are past the 19 listed rows, so none of the calls below finds a row,
    // and the scheme and marks stay as before.
    ScreenElement *stray = createPaletteSwatch(window, L"#123456", L"500");
    stray->shadeIndex = 6;
    stray->rowIndex = 19;
    ScreenElement *strayName = createPaletteSwatch(window, L"#123456", L"Red");
    strayName->shadeIndex = SHADE_NAME;
    strayName->rowIndex = 25;
    ColorScheme before = window.scheme;
    selectSwatch(window, stray);
    selectSwatch(window, strayName);
    selectSwatch(window, nullptr);
    deriveScheme(window, stray, stray);
    EXPECT_EQ(window.scheme.primary, before.primary);
    EXPECT_EQ(window.scheme.primaryLight, before.primaryLight);
    EXPECT_EQ(window.scheme.accent, before.accent);
    EXPECT_EQ(stray->selectionMark, MARK_NONE);
    expectMarks({});
}

class RandomInRange : public ::testing::Test {
protected:
    void SetUp() override { offscreenReset(); }
    void TearDown() override { offscreenReset(); }
};

TEST_F(RandomInRange, staysWithinBothEndsInEitherOrder) {
    for (int step = 0; step < 50; ++step) {
        offscreenAdvanceClock(3);
        // Either order of the ends gives the same value on the same tick, and that value lies in
        // 12 to 14.
        int high = randomInRange(14, 12);
        int low = randomInRange(12, 14);
        EXPECT_GE(high, 12);
        EXPECT_LE(high, 14);
        EXPECT_EQ(low, high);
        EXPECT_EQ(randomInRange(5, 5), 5);
        int row = randomInRange(15, 0);
        EXPECT_GE(row, 0);
        EXPECT_LE(row, 15);
    }
}

TEST_F(RandomInRange, drawsFromTheTickSeed) {
    for (int step = 0; step < 10; ++step) {
        offscreenAdvanceClock(5);
        int value = randomInRange(14, 12);
        // The value is the lower end plus the draw modulo the span size of 3.
        EXPECT_EQ(value, 12 + drawAtCurrentTick() % 3);
    }
}

TEST_F(RandomInRange, widestRangeDoesNotOverflow) {
    // The upper check allows at most INT32_MIN + 0x7FFFFFFE, which is -2.
    int value = randomInRange(INT32_MIN, INT32_MAX);
    EXPECT_GE(value, INT32_MIN);
    EXPECT_LE(value, INT32_MIN + 0x7FFFFFFE);
}

}  // namespace
