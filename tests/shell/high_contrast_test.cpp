// High contrast on the running program, read from the window's pixels: under
// the high-contrast desktops of GTK and Windows the chrome shows the system's
// colours, the content keeps its own inside a frame of the system's text
// colour, every caption reads at least 4.5:1 and every mark shows; turning it
// on or off while running redraws the screen, and off it is as it always was.
#include "program_fixture.h"

#include <string>
#include <vector>

#include "core/color.h"
#include "core/commands.h"
#include "screen/contrast.h"
#include "screen/dpi.h"
#include "screen/layout.h"
#include "shell/accesschildren.h"
#include "shell/keyboard.h"
#include "screenrender.h"

namespace {

const struct Desktop {
    const char *name;
    DesktopColors colors;
} HIGH_CONTRAST_DESKTOPS[] = {
    {"GTK HighContrast", GTK_HIGH_CONTRAST},
    {"GTK HighContrastInverse", GTK_HIGH_CONTRAST_INVERSE},
    {"Windows High Contrast Black", WINDOWS_HIGH_CONTRAST_BLACK},
};

// Blue 600 and Blue A200 picked: Blue 300 and 800 are the primary's companions, A100 the accent's.
const int SHADE_600 = SHADE_500 + 1;

class HighContrastTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    void setDesktop(const DesktopColors &colors) {
        offscreenSetDesktopColors(colors);
        offscreenRunUntilIdle();
    }

    void pickBlues() {
        click(centreOf(swatch(BLUE_ROW, SHADE_600)));
        click(centreOf(swatch(BLUE_ROW, SHADE_A200)));
    }

    // What the caption is drawn on: the pixel inside the element, clear of its
    // frame and outline, in its top-left corner.
    COLORREF groundOf(const ScreenElement *element) {
        return pixel(POINT{element->rect.left + MARK_LINES_MAX, element->rect.top + MARK_LINES_MAX});
    }

    // The caption's ink: of the pixels inside the element, the one that stands
    // out most from its ground. Anti-aliased strokes a pixel wide seldom reach
    // the text's full colour, so this only shows that the text is drawn in it.
    COLORREF inkOf(const ScreenElement *element) {
        const RECT &box = element->rect;
        const COLORREF ground = groundOf(element);
        COLORREF ink = ground;
        for (int y = box.top + MARK_LINES_MAX; y < box.bottom - MARK_LINES_MAX; y++) {
            for (int x = box.left + MARK_LINES_MAX; x < box.right - MARK_LINES_MAX; x++) {
                if (contrastRatio(ground, pixel(POINT{x, y})) > contrastRatio(ground, ink))
                    ink = pixel(POINT{x, y});
            }
        }
        return ink;
    }

    std::wstring nameOf(const ScreenElement *element) {
        WCHAR text[ACCESSIBLE_TEXT_CAPACITY] = {};
        accessibleName(mainWindow, accessibleNodeOf(mainWindow, element), text);
        return element->text ? std::wstring(element->text) + L" (" + text + L")" : std::wstring(text);
    }
};

TEST_F(HighContrastTest, theChromeTakesTheSystemsColoursAndTheContentKeepsItsOwnFramed) {
    for (const Desktop &desktop : HIGH_CONTRAST_DESKTOPS) {
        SCOPED_TRACE(desktop.name);
        restart();
        setDesktop(desktop.colors);
        const DesktopColors &system = desktop.colors;
        // The header band right of the banner, above the buttons: no texture.
        EXPECT_EQ(pixel(POINT{600, 10}), system.window);
        const RECT &button = mainWindow.randomButton->rect;
        EXPECT_EQ(pixel(POINT{button.left, button.top}), system.buttonText) << "the button's frame";
        EXPECT_EQ(pixel(POINT{button.left + 2, button.top + 2}), system.buttonFace);
        press(WM_LBUTTONDOWN, RANDOM_BUTTON_POINT);
        EXPECT_EQ(pixel(POINT{button.left + 2, button.top + 2}), system.highlight) << "pressed";
        press(WM_LBUTTONUP, BANNER_POINT);
        EXPECT_EQ(pixel(POINT{button.left + 2, button.top + 2}), system.buttonFace) << "released";
        const RECT &cell = swatch(INDIGO_ROW, SHADE_500)->rect;
        EXPECT_EQ(pixel(POINT{cell.left, cell.bottom - 1}), system.windowText) << "the cell's frame";
        EXPECT_EQ(pixel(POINT{cell.left + 1, cell.bottom - 2}), swatch(INDIGO_ROW, SHADE_500)->backgroundColor);
        const RECT &chip = mainWindow.primaryChip->rect;
        EXPECT_EQ(pixel(POINT{chip.right - 1, chip.top}), system.windowText) << "the chip's frame";
        EXPECT_EQ(pixel(POINT{chip.right - 2, chip.top + 1}), 0xF39621u);
        EXPECT_EQ(pixel(APP_BAR_POINT), 0xF39621u) << "the preview keeps its colours";
    }
}

// Every caption, in both languages: the palette's, the scheme area's, the
// buttons', the preview's title bar, measured in the colour it is drawn in
// against the pixels it is drawn on. The preview's own texts show the scheme's
// colours on each other and are left out.
TEST_F(HighContrastTest, everyCaptionReadsAtLeastFourAndAHalfToOne) {
    for (const Desktop &desktop : HIGH_CONTRAST_DESKTOPS) {
        for (int language : {CMD_LANG_ENGLISH, CMD_LANG_CHINESE}) {
            SCOPED_TRACE(testing::Message() << desktop.name << ", language " << language);
            restart();
            setDesktop(desktop.colors);
            SendMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(language), 0);
            pickBlues();
            for (int i = 0; i < mainWindow.elementCount; i++) {
                const ScreenElement *element = mainWindow.elements.items[i];
                if (!element->visible || !element->text || element == mainWindow.previewTitle ||
                    element == mainWindow.previewAppName || element == mainWindow.previewDescription)
                    continue;
                const COLORREF text = elementLook(mainWindow, element).text;
                const COLORREF ground = groundOf(element);
                EXPECT_GE(contrastRatio(text, ground), 4.5) << nameOf(element);
                const COLORREF ink = inkOf(element);
                EXPECT_GE(contrastRatio(ink, ground), 3.0) << nameOf(element);
                EXPECT_LT(contrastRatio(ink, text), contrastRatio(ink, ground)) << nameOf(element) << ": drawn in another colour";
            }
        }
    }
}

// Each mark differs from the bare frame, from the other family's and from its
// own companion's by at least 3:1 somewhere along the cell's edge.
TEST_F(HighContrastTest, everyMarkShowsOnItsCell) {
    const int marked[] = {SHADE_400 - 1, SHADE_600, SHADE_900 - 1, SHADE_A100, SHADE_A200};
    for (const Desktop &desktop : HIGH_CONTRAST_DESKTOPS) {
        SCOPED_TRACE(desktop.name);
        restart();
        setDesktop(desktop.colors);
        // The edge lines of every cell in the row before the picks, top-left inwards.
        auto edge = [&](const ScreenElement *cell) {
            std::vector<COLORREF> lines;
            for (int depth = 0; depth < MARK_LINES_MAX; depth++)
                lines.push_back(pixel(POINT{cell->rect.left + depth, (cell->rect.top + cell->rect.bottom) / 2}));
            return lines;
        };
        auto apart = [](const std::vector<COLORREF> &a, const std::vector<COLORREF> &b) {
            double most = 1.0;
            for (size_t i = 0; i < a.size(); i++)
                most = std::max(most, contrastRatio(a[i], b[i]));
            return most;
        };
        std::vector<std::vector<COLORREF>> bare;
        for (int shade : marked)
            bare.push_back(edge(swatch(BLUE_ROW, shade)));
        pickBlues();
        std::vector<std::vector<COLORREF>> marks;
        for (int shade : marked)
            marks.push_back(edge(swatch(BLUE_ROW, shade)));
        for (size_t i = 0; i < marks.size(); i++)
            EXPECT_GE(apart(marks[i], bare[i]), 3.0) << "the mark on Blue shade " << marked[i];
        EXPECT_GE(apart(marks[1], marks[4]), 3.0) << "the primary's pick and the accent's";
        EXPECT_GE(apart(marks[0], marks[3]), 3.0) << "the primary's companion and the accent's";
        EXPECT_GE(apart(marks[1], marks[2]), 3.0) << "the primary's pick and its companion";
        EXPECT_GE(apart(marks[4], marks[3]), 3.0) << "the accent's pick and its companion";
    }
}

// A change of the setting while running: the screen follows it, and with high
// contrast off again it is exactly as before.
TEST_F(HighContrastTest, turningItOnAndOffWhileRunningRedrawsTheScreen) {
    pickBlues();
    moveKeyboardFocus(mainWindow, swatch(BLUE_ROW, SHADE_900));
    const std::vector<COLORREF> before = screen();
    setDesktop(WINDOWS_HIGH_CONTRAST_BLACK);
    EXPECT_EQ(pixel(POINT{600, 10}), 0x000000u);
    EXPECT_NE(screen(), before);
    DesktopColors other = WINDOWS_HIGH_CONTRAST_BLACK;
    other.windowText = 0x00FFFF;
    setDesktop(other);
    const RECT &cell = swatch(INDIGO_ROW, SHADE_500)->rect;
    EXPECT_EQ(pixel(POINT{cell.left, cell.bottom - 1}), 0x00FFFFu) << "new colours in high contrast";
    DesktopColors off = defaultDesktopColors();
    off.window = 0x123456;
    setDesktop(off);
    EXPECT_EQ(screen(), before);
}

using HighContrastIntroTest = ProgramTest;

// The intro's picture shows the old look: it ends, and the screen shows the new one.
TEST_F(HighContrastIntroTest, aChangeDuringTheIntroEndsIt) {
    runUntil(300);
    ASSERT_NE(mainWindow.introSpinner, nullptr);
    offscreenSetDesktopColors(GTK_HIGH_CONTRAST_INVERSE);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
    EXPECT_EQ(pixel(POINT{600, 10}), GTK_HIGH_CONTRAST_INVERSE.window);
}

}  // namespace
