// The keyboard focus ring as a low-vision user sees it, measured from the
// window's pixels: on every element the keys reach, each pixel of the ring
// stands out at least 3:1 from what that pixel shows without the focus, and
// nothing else of the element changes.
#include "program_fixture.h"

#include <string>
#include <vector>

#include "core/color.h"
#include "core/commands.h"
#include "shell/accesschildren.h"
#include "shell/keyboard.h"

namespace {

const double LEAST_CONTRAST = 3.0;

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
};

// What one element's ring does to its box. The ground is what the ring's band
// shows without the focus where no caption reaches: the element's colour, or the
// outline of a pick lying under the band.
struct RingMeasure {
    double leastContrast = 1e9;
    POINT leastAt = {};
    int onGround = 0;
    int onCaption = 0;
    int changedOutside = 0;
};

class FocusRingTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    void show(const Look &look) {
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

    // Compares the element's box, focused now, with the same box unfocused, as
    // far as the client area shows it.
    RingMeasure measure(const ScreenElement *element, const std::vector<COLORREF> &unfocused) {
        RingMeasure result;
        const RECT &box = element->rect;
        auto before = [&](int x, int y) { return unfocused[static_cast<size_t>(y * width + x)]; };
        const COLORREF ground = before(box.left + FOCUS_RING_INSET, box.top + FOCUS_RING_INSET);
        for (int y = box.top; y < std::min<int>(box.bottom, height); y++) {
            for (int x = box.left; x < box.right; x++) {
                COLORREF after = offscreenPixel(hwnd, x, y);
                if (!inFocusRing(box, x, y)) {
                    result.changedOutside += after != before(x, y);
                    continue;
                }
                if (before(x, y) != ground) {
                    result.onCaption++;
                    continue;
                }
                result.onGround++;
                double contrast = contrastRatio(after, before(x, y));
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

    int width = 0;
    int height = 0;
};

TEST_F(FocusRingTest, everyFocusableElementShowsARingOfAtLeastThreeToOne) {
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
            if (element->rect.top + FOCUS_RING_INSET >= height)
                continue;
            moveKeyboardFocus(mainWindow, element);
            RingMeasure ring = measure(element, unfocused);
            EXPECT_GT(ring.onGround, 0) << nameOf(element);
            EXPECT_GE(ring.leastContrast, LEAST_CONTRAST)
                << nameOf(element) << " at " << ring.leastAt.x << ", " << ring.leastAt.y;
            EXPECT_EQ(ring.changedOutside, 0) << nameOf(element) << ": the ring reaches beyond its band";
            if (look.captionsClear) {
                EXPECT_EQ(ring.onCaption, 0) << nameOf(element) << ": its caption reaches into the ring";
            }
        }
    }
}

}  // namespace
