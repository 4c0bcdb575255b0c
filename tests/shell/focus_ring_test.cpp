// The keyboard focus ring as a low-vision user sees it, measured from the
// window's pixels: on every element the keys reach, the ring's dashes and
// nothing else change, each dash pixel stands out at least 3:1 from what that
// pixel shows without the focus, the caption keeps clear of it, and the
// focused cell is never taken for a marked one.
#include "program_fixture.h"

#include <string>
#include <vector>

#include "core/color.h"
#include "core/commands.h"
#include "shell/accesschildren.h"
#include "shell/keyboard.h"
#include "screenrender.h"

namespace {

const double LEAST_CONTRAST = 3.0;
const int SHADE_300 = SHADE_400 - 1;
const int SHADE_600 = SHADE_500 + 1;
const int SHADE_700 = SHADE_500 + 2;
const int SHADE_800 = SHADE_900 - 1;

struct Cell {
    int row;
    int shade;
};

// A scheme, a language and a window size under which every element is measured.
struct Look {
    const char *what;
    std::vector<Cell> picks;
    int language;
    int outerWidth;
    int outerHeight;
    // Whether every caption keeps out of the ring's band.
    bool captionsClear;
    // The desktop's colours: Windows' defaults, or a high-contrast desktop.
    DesktopColors desktop = defaultDesktopColors();
};

// What one element's ring does to its box, against the same box unfocused.
struct RingMeasure {
    double leastContrast = 1e9;
    POINT leastAt = {};
    // Pixels of the box that changed where no dash lies, and dashes that did not change.
    int changedOffDashes = 0;
    int unchangedDashes = 0;
    // Caption pixels in the ring's band or the line just inside it.
    int onCaption = 0;
};

class FocusRingTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    void show(const Look &look) {
        offscreenSetDesktopColors(look.desktop);
        for (const Cell &cell : look.picks)
            click(centreOf(swatch(cell.row, cell.shade)));
        SendMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(look.language), 0);
        offscreenResize(hwnd, look.outerWidth, look.outerHeight);
        offscreenRunUntilIdle();
    }

    std::vector<ScreenElement *> focusableElements() {
        std::vector<ScreenElement *> found;
        for (int i = 0; i < mainWindow.elementCount; i++) {
            if (takesKeyboardFocus(mainWindow, mainWindow.elements.items[i]))
                found.push_back(mainWindow.elements.items[i]);
        }
        return found;
    }

    // The picture without the focus ring, and its size.
    std::vector<COLORREF> unfocusedScreen() {
        RECT client = {};
        GetClientRect(hwnd, &client);
        width = client.right;
        height = client.bottom;
        return screen();
    }

    COLORREF at(const std::vector<COLORREF> &pixels, int x, int y) const {
        return pixels[static_cast<size_t>(y * width + x)];
    }

    // Compares the element's box, focused now, with the same box unfocused, as
    // far as the client area shows it. Outlines are uniform at each depth, so
    // a pixel near the edge that differs from the box's corner diagonal at its
    // depth is caption ink.
    RingMeasure measure(const ScreenElement *element, const std::vector<COLORREF> &unfocused) {
        RingMeasure result;
        const RECT &box = element->rect;
        std::vector<bool> dash(static_cast<size_t>((box.right - box.left) * (box.bottom - box.top)));
        for (POINT p : focusRingDashes(box))
            dash[static_cast<size_t>((p.y - box.top) * (box.right - box.left) + p.x - box.left)] = true;
        for (int y = box.top; y < std::min<int>(box.bottom, height); y++) {
            for (int x = box.left; x < box.right; x++) {
                const COLORREF before = at(unfocused, x, y);
                const COLORREF after = offscreenPixel(hwnd, x, y);
                const int depth = depthInBox(box, x, y);
                if (depth <= FOCUS_RING_WIDTH && before != at(unfocused, box.left + depth, box.top + depth))
                    result.onCaption++;
                if (!dash[static_cast<size_t>((y - box.top) * (box.right - box.left) + x - box.left)]) {
                    result.changedOffDashes += after != before;
                    continue;
                }
                result.unchangedDashes += after == before;
                double contrast = contrastRatio(after, before);
                if (contrast < result.leastContrast) {
                    result.leastContrast = contrast;
                    result.leastAt = {x, y};
                }
            }
        }
        return result;
    }

    std::wstring nameOf(const ScreenElement *element) {
        WCHAR text[ACCESSIBLE_TEXT_CAPACITY] = {};
        accessibleName(mainWindow, accessibleNodeOf(mainWindow, element), text);
        return text;
    }

    // Whether the band along a box's edge, as wide as the ring, shows one colour.
    bool solidEdge(const ScreenElement *element) {
        const RECT &box = element->rect;
        const COLORREF first = pixel(POINT{box.left, box.top});
        for (int y = box.top; y < box.bottom; y++) {
            for (int x = box.left; x < box.right; x++) {
                if (inFocusRing(box, x, y) && offscreenPixel(hwnd, x, y) != first)
                    return false;
            }
        }
        return true;
    }

    int width = 0;
    int height = 0;
};

TEST_F(FocusRingTest, everyFocusableElementShowsADashedRingOfAtLeastThreeToOneClearOfItsCaption) {
    const Look looks[] = {
        {"the start scheme", {}, CMD_LANG_ENGLISH, 800, 600, true},
        // Marks on dark cells: a white outline on Deep Purple 900, a black one on A700.
        {"a dark scheme in Chinese",
         {{DEEP_PURPLE_ROW, SHADE_900}, {DEEP_PURPLE_ROW, SHADE_A700}},
         CMD_LANG_CHINESE,
         800,
         600,
         true},
        // Marks on light cells, in the smallest window, where captions reach into
        // the ring's band and the last scheme swatches lie below the client area.
        {"a light scheme at the smallest size",
         {{YELLOW_ROW, SHADE_50}, {YELLOW_ROW, SHADE_A100}},
         CMD_LANG_ENGLISH,
         640,
         480,
         false},
        // In high contrast the ring chooses between the system's window and text colours.
        {"a dark scheme in GTK's HighContrast",
         {{DEEP_PURPLE_ROW, SHADE_900}, {DEEP_PURPLE_ROW, SHADE_A700}},
         CMD_LANG_ENGLISH,
         800,
         600,
         true,
         GTK_HIGH_CONTRAST},
        {"a light scheme in Windows' High Contrast Black",
         {{YELLOW_ROW, SHADE_50}, {YELLOW_ROW, SHADE_A100}},
         CMD_LANG_CHINESE,
         800,
         600,
         true,
         WINDOWS_HIGH_CONTRAST_BLACK},
    };
    for (const Look &look : looks) {
        SCOPED_TRACE(look.what);
        restart();
        show(look);
        ASSERT_FALSE(keyboardFocusShown(mainWindow));
        const std::vector<COLORREF> unfocused = unfocusedScreen();
        const std::vector<ScreenElement *> elements = focusableElements();
        ASSERT_EQ(elements.size(), static_cast<size_t>(5 + 16 * 15 + 3 * 11 + 9));
        for (ScreenElement *element : elements) {
            if (element->rect.top + FOCUS_RING_WIDTH >= height)
                continue;
            moveKeyboardFocus(mainWindow, element);
            RingMeasure ring = measure(element, unfocused);
            EXPECT_EQ(ring.unchangedDashes, 0) << nameOf(element);
            EXPECT_EQ(ring.changedOffDashes, 0) << nameOf(element) << ": the ring reaches beyond its dashes";
            EXPECT_GE(ring.leastContrast, LEAST_CONTRAST)
                << nameOf(element) << " at " << ring.leastAt.x << ", " << ring.leastAt.y;
            if (look.captionsClear) {
                EXPECT_EQ(ring.onCaption, 0) << nameOf(element) << ": its caption reaches the ring";
            }
        }
    }
}

// Blue 600 picked by the keys marks Blue 300 and 800 as its companions: solid
// white frames along their edges, where the ring's dashes fall. Wherever the
// focus then goes, the focused cell is the one whose edge is broken.
TEST_F(FocusRingTest, theFocusedCellIsToldApartFromEveryMarkedOne) {
    for (int i = 0; i < BLUE_ROW; i++)
        offscreenKey(hwnd, VK_DOWN, 0);
    for (int i = 0; i < SHADE_600 - SHADE_50; i++)
        offscreenKey(hwnd, VK_RIGHT, 0);
    offscreenKey(hwnd, VK_RETURN, L'\r');
    offscreenRunUntilIdle();
    ASSERT_EQ(swatch(BLUE_ROW, SHADE_600)->selectionMark, MARK_PRIMARY);
    const int marked[] = {SHADE_300, SHADE_600, SHADE_800};
    const struct {
        const char *what;
        int rights;
        int focused;
    } steps[] = {
        {"on the primary pick", 0, SHADE_600},
        {"on an unmarked cell", 1, SHADE_700},
        {"on a companion", 1, SHADE_800},
        {"on the unmarked cell after it", 1, SHADE_900},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        for (int i = 0; i < step.rights; i++)
            offscreenKey(hwnd, VK_RIGHT, 0);
        offscreenRunUntilIdle();
        ASSERT_EQ(keyboardFocusElement(mainWindow), swatch(BLUE_ROW, step.focused));
        EXPECT_FALSE(solidEdge(swatch(BLUE_ROW, step.focused)));
        for (int shade : marked) {
            if (shade != step.focused) {
                EXPECT_TRUE(solidEdge(swatch(BLUE_ROW, shade))) << "Blue shade " << shade;
            }
        }
    }
}

}  // namespace
