// The whole main screen at 784 x 562, English, sampled where no text lies.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/palette.h"
#include "platform/linux/gdi/pixels.h"
#include "screen/element.h"
#include "screen/palettegrid.h"
#include "screen/selection.h"
#include "screenrender.h"
#include "shell/screenpicture.h"

namespace {

const COLORREF GROUND = 0x202020;
const COLORREF WHITE = 0xFFFFFF;
const COLORREF BLACK = 0x000000;

class ScreenPictureTest : public ::testing::Test {
protected:
    void render(const ScreenRenderOptions &options) { screen = renderMainScreen(options); }
    void TearDown() override { releaseRenderedScreen(screen); }

    COLORREF at(int x, int y) const { return readPixel(screen->dc, x, y); }
    ScreenElement *cell(int row, int shade) const { return screen->window.paletteRows.items[row]->swatches[shade]; }

    // The inset corners of a box hold no text.
    void expectFilled(const char *name, const ScreenElement *element, COLORREF color) const {
        SCOPED_TRACE(name);
        const RECT &r = element->rect;
        EXPECT_EQ(element->backgroundColor, color);
        EXPECT_EQ(at(r.left + 1, r.top + 1), color);
        EXPECT_EQ(at(r.right - 2, r.bottom - 2), color);
    }

    RenderedScreen *screen = nullptr;
};

TEST_F(ScreenPictureTest, everyVisiblePaletteCellShowsItsColour) {
    render({});
    for (int row = 0; row < PALETTE_ROW_COUNT; row++)
        for (int shade = 0; shade < PALETTE_ROW_CELLS; shade++) {
            const ScreenElement *swatch = cell(row, shade);
            if (!swatch->visible)
                continue;
            SCOPED_TRACE(testing::Message() << "row " << row << " shade " << shade);
            const RECT &r = swatch->rect;
            EXPECT_EQ(at(r.left + 1, r.bottom - 2), swatch->backgroundColor);
            EXPECT_EQ(at(r.right - 1, r.top + 1), swatch->backgroundColor);
        }
    EXPECT_EQ(at(323, 208), 0x9F3F30u) << "Indigo 700, #303F9F";
    EXPECT_EQ(at(71, 81), 0xEEEBFFu) << "Red 50, #FFEBEE";
}

TEST_F(ScreenPictureTest, previewAndSchemeShowTheStartScheme) {
    render({});
    MainWindow &w = screen->window;
    EXPECT_EQ(at(575, 81), 0xD27619u) << "title bar, primary dark";
    EXPECT_EQ(at(781, 103), 0xD27619u) << "right of the clock";
    EXPECT_EQ(at(575, 106), 0xF39621u) << "app bar, primary";
    EXPECT_EQ(at(782, 273), 0xF39621u) << "app bar, bottom right";
    EXPECT_EQ(at(612, 190), 0xFFFF84u) << "accent rule";
    EXPECT_EQ(at(746, 191), 0xFFFF84u) << "accent rule";
    EXPECT_EQ(at(746, 247), 0xFBDEBBu) << "primary rule, clear of the button's shadow";
    EXPECT_EQ(at(575, 561), 0xF5F5F5u) << "content pane";
    EXPECT_EQ(at(594, 275), 0xFFFF18u) << "action button disc, accent";
    EXPECT_EQ(at(360, 52), 0xF39621u) << "random button";

    expectFilled("primarySwatch", w.primarySwatch, 0xF39621);
    expectFilled("primaryLightSwatch", w.primaryLightSwatch, 0xFBDEBB);
    expectFilled("primaryDarkSwatch", w.primaryDarkSwatch, 0xD27619);
    expectFilled("primaryTextSwatch", w.primaryTextSwatch, WHITE);
    expectFilled("accentSwatch", w.accentSwatch, 0xFFFF18);
    expectFilled("accentLightSwatch", w.accentLightSwatch, 0xFFFF84);
    expectFilled("tintBlock", w.tintBlock, 0xFAD5A6);
    expectFilled("tintLabelBlock", w.tintLabelBlock, 0xF39621);
    expectFilled("shadeBlock", w.shadeBlock, 0xFAD6AB);
    expectFilled("tintChip", w.tintChip, 0xFAD5A6);
    expectFilled("primaryChip", w.primaryChip, 0xF39621);
    expectFilled("shadeChip", w.shadeChip, 0xFAD6AB);
}

TEST_F(ScreenPictureTest, stripAboveTheTintAreaShowsTheGround) {
    render({});
    for (int y = 487; y <= 488; y++)
        for (int x = 430; x <= 573; x++)
            ASSERT_EQ(at(x, y), GROUND) << "at " << x << ", " << y;
    EXPECT_NE(at(430, 486), GROUND);
    EXPECT_NE(at(430, 489), GROUND);
}

// Indigo 700 as primary (400 and 900 derived), Indigo A400 as accent (A200 derived).
TEST_F(ScreenPictureTest, selectionOutlinesLieExactlyOnTheirRings) {
    render({.picks = {{4, 8}, {4, 13}}});
    struct Marked {
        int shade;
        int mark;
        COLORREF color;
        int thickness;
    };
    const Marked marked[] = {
        {8, 1, WHITE, 5}, {5, 2, WHITE, 2}, {10, 2, WHITE, 2}, {13, 3, BLACK, 5}, {12, 4, BLACK, 2},
    };
    for (const Marked &m : marked) {
        SCOPED_TRACE(testing::Message() << "Indigo shade " << m.shade);
        const ScreenElement *swatch = cell(4, m.shade);
        ASSERT_EQ(swatch->selectionMark, m.mark);
        const RECT &r = swatch->rect;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) {
                const int ring = std::min({x - r.left, r.right - 1 - x, y - r.top, r.bottom - 1 - y});
                if (ring < m.thickness) {
                    ASSERT_EQ(at(x, y), m.color) << "at " << x << ", " << y;
                }
            }
        const int middle = (r.left + r.right) / 2;
        EXPECT_EQ(at(middle, r.top + m.thickness), swatch->backgroundColor) << "inside the top ring";
        EXPECT_EQ(at(middle, r.bottom - 1 - m.thickness), swatch->backgroundColor) << "inside the bottom ring";
        EXPECT_EQ(at(middle, r.top - 1), cell(3, m.shade)->backgroundColor) << "row above untouched";
        EXPECT_EQ(at(middle, r.bottom), cell(5, m.shade)->backgroundColor) << "row below untouched";
    }
    EXPECT_EQ(at(323, 208), 0xFFFFFFu) << "Indigo 700's outline";
}

// Brown's A100 cell is hidden under the tint area; a mark on it must not show there.
TEST_F(ScreenPictureTest, hiddenCellShowsNoOutline) {
    render({});
    ScreenElement *hidden = cell(16, SHADE_A100);
    ASSERT_FALSE(hidden->visible);
    hidden->selectionMark = MARK_PRIMARY;
    cell(16, SHADE_A200)->selectionMark = MARK_ACCENT;
    paintScreen(screen->window, screen->dc, screen->client);
    const RECT &r = hidden->rect;
    const RECT &next = cell(16, SHADE_A200)->rect;
    EXPECT_EQ(at(r.left, r.top), GROUND) << "the strip above the tint area";
    EXPECT_EQ(at(next.left, next.top), GROUND) << "the strip above the tint area";
    EXPECT_EQ(at(r.left + 2, r.top + 2), screen->window.tintBlock->backgroundColor);
    EXPECT_EQ(at(next.left + 2, next.top + 2), screen->window.tintBlock->backgroundColor);
}

}  // namespace
