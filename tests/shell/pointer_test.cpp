// Pointer input on the running program: hits, clicks on swatches and buttons,
// the pressed look, and what the intro blocks.
#include "program_fixture.h"

#include <vector>

#include "core/commands.h"
#include "shell/pointer.h"

namespace {

const COLORREF START_PRIMARY = 0xF39621;
const COLORREF INDIGO_700 = 0x9F3F30;
const COLORREF INDIGO_400 = 0xC06B5C;
const COLORREF INDIGO_900 = 0x7E231A;

class PointerTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
    }

    // Dispatches only the queued messages in [first, last], leaving the others queued.
    void dispatchOnly(UINT first, UINT last) {
        MSG msg = {};
        while (PeekMessageW(&msg, nullptr, first, last, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // The queued element message, if any, with its index.
    int queuedElementIndex(UINT message) {
        MSG msg = {};
        if (!PeekMessageW(&msg, hwnd, message, message, PM_NOREMOVE))
            return -1;
        EXPECT_EQ(reinterpret_cast<ScreenElement *>(msg.lParam), mainWindow.elements.items[msg.wParam]);
        return static_cast<int>(msg.wParam);
    }

    std::vector<COLORREF> picture(const RECT &box) {
        std::vector<COLORREF> pixels;
        for (int y = box.top; y < box.bottom; y++) {
            for (int x = box.left; x < box.right; x++)
                pixels.push_back(offscreenPixel(hwnd, x, y));
        }
        return pixels;
    }
};

TEST_F(PointerTest, hitTestFindsTheFirstVisibleLiveElementUnderThePoint) {
    struct Case {
        const char *what;
        POINT point;
        ScreenElement *expected;
    };
    const Case cases[] = {
        {"Indigo 700", INDIGO_700_POINT, swatch(INDIGO_ROW, 8)},
        {"left edge of Indigo 700", {322, 184}, swatch(INDIGO_ROW, 8)},
        {"right edge belongs to the next cell", {358, 197}, swatch(INDIGO_ROW, 9)},
        {"bottom edge belongs to the next row", {340, 210}, swatch(INDIGO_ROW + 1, 8)},
        {"Random Color button", RANDOM_BUTTON_POINT, mainWindow.randomButton},
        {"tint block over hidden accent cells", {440, 495}, mainWindow.tintBlock},
        {"primary swatch", {600, 370}, mainWindow.primarySwatch},
        {"banner", BANNER_POINT, nullptr},
        {"app bar panel", APP_BAR_POINT, nullptr},
        {"action button", {609, 275}, nullptr},
        {"hidden accent cell beside the tint area", {450, 488}, nullptr},
        {"outside the client area", {-5, 200}, nullptr},
    };
    for (const Case &c : cases) {
        int expected = c.expected ? indexOf(c.expected) : -1;
        EXPECT_EQ(hitTest(mainWindow, c.point.x, c.point.y), expected) << c.what;
    }
}

TEST_F(PointerTest, clickOnIndigo700MarksItAndRebuildsTheScreenInItsColours) {
    click(INDIGO_700_POINT);
    EXPECT_EQ(swatch(INDIGO_ROW, 8)->selectionMark, 1);
    EXPECT_EQ(swatch(INDIGO_ROW, SHADE_400)->selectionMark, 2);
    EXPECT_EQ(swatch(INDIGO_ROW, SHADE_900)->selectionMark, 2);
    EXPECT_EQ(mainWindow.scheme.primary, INDIGO_700);
    EXPECT_EQ(pixel(APP_BAR_POINT), INDIGO_700);
    EXPECT_EQ(pixel({591, 402}), INDIGO_400);
    EXPECT_EQ(pixel({591, 442}), INDIGO_900);
    // The five-pixel white outline of the chosen cell, drawn after every element.
    EXPECT_EQ(pixel({322, 197}), 0xFFFFFFu);
    EXPECT_EQ(pixel({326, 197}), 0xFFFFFFu);
    EXPECT_EQ(pixel({352, 204}), INDIGO_700);
}

// A click is a press and a release over the same element; anything else posts nothing.
TEST_F(PointerTest, onlyPressAndReleaseOverTheSameElementPostAClick) {
    struct Case {
        const char *what;
        POINT down;
        POINT up;
        bool posts;
    };
    const Case cases[] = {
        {"same swatch", INDIGO_700_POINT, {330, 190}, true},
        {"another swatch", INDIGO_700_POINT, INDIGO_500_POINT, false},
        {"swatch to nothing", INDIGO_700_POINT, BANNER_POINT, false},
        {"nothing to swatch", BANNER_POINT, INDIGO_700_POINT, false},
        {"nothing to nothing", BANNER_POINT, BANNER_POINT, false},
    };
    for (const Case &c : cases) {
        offscreenMouseButton(hwnd, WM_LBUTTONDOWN, c.down.x, c.down.y);
        offscreenMouseButton(hwnd, WM_LBUTTONUP, c.up.x, c.up.y);
        dispatchOnly(WM_LBUTTONDOWN, WM_LBUTTONUP);
        int posted = queuedElementIndex(WM_ELEMENT_CLICKED);
        EXPECT_EQ(posted, c.posts ? indexOf(swatch(INDIGO_ROW, 8)) : -1) << c.what;
        EXPECT_EQ(mainWindow.pressedIndex, -1) << c.what;
        offscreenRunUntilIdle();
    }
}

TEST_F(PointerTest, pressingOnOneSwatchAndReleasingOnAnotherLeavesTheSchemeAlone) {
    press(WM_LBUTTONDOWN, INDIGO_700_POINT);
    press(WM_LBUTTONUP, INDIGO_500_POINT);
    EXPECT_EQ(mainWindow.scheme.primary, START_PRIMARY);
    EXPECT_EQ(markedSwatches(), 0);
    EXPECT_EQ(pixel(APP_BAR_POINT), START_PRIMARY);
}

// Pressed, the caption sits one pixel lower and further right; the ground stays.
TEST_F(PointerTest, aPressedButtonShowsItsCaptionOnePixelLowerAndRight) {
    const RECT box = mainWindow.randomButton->rect;
    std::vector<COLORREF> before = picture(box);
    press(WM_LBUTTONDOWN, RANDOM_BUTTON_POINT);
    EXPECT_EQ(mainWindow.randomButton->pressed, 1);
    std::vector<COLORREF> after = picture(box);
    EXPECT_NE(after, before);
    int width = box.right - box.left;
    int height = box.bottom - box.top;
    for (int y = 2; y < height - 3; y++) {
        for (int x = 2; x < width - 3; x++)
            ASSERT_EQ(after[(y + 1) * width + x + 1], before[y * width + x]) << x << ", " << y;
    }
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[width * height - 1], before[width * height - 1]);
}

TEST_F(PointerTest, releasingOverThePressedButtonFiresItsCommand) {
    press(WM_LBUTTONDOWN, CHINESE_BUTTON_POINT);
    EXPECT_EQ(mainWindow.chineseButton->pressed, 1);
    press(WM_LBUTTONUP, CHINESE_BUTTON_POINT);
    EXPECT_EQ(mainWindow.chineseButton->pressed, 0);
    EXPECT_EQ(mainWindow.language, CMD_LANG_CHINESE);
}

TEST_F(PointerTest, aPressReleasedElsewhereClearsThePressedLookAndPostsNothing) {
    const RECT box = mainWindow.randomButton->rect;
    std::vector<COLORREF> before = picture(box);
    press(WM_LBUTTONDOWN, RANDOM_BUTTON_POINT);
    press(WM_LBUTTONUP, BANNER_POINT);
    EXPECT_EQ(mainWindow.randomButton->pressed, 0);
    EXPECT_EQ(picture(box), before);
    EXPECT_EQ(markedSwatches(), 0);
    EXPECT_EQ(mainWindow.scheme.primary, START_PRIMARY);
}

TEST_F(PointerTest, rightClicksPostForLiveElementsOnly) {
    struct Case {
        const char *what;
        POINT point;
        ScreenElement *expected;
    };
    const Case cases[] = {
        {"palette swatch", INDIGO_700_POINT, swatch(INDIGO_ROW, 8)},
        {"button", RANDOM_BUTTON_POINT, mainWindow.randomButton},
        {"panel", APP_BAR_POINT, nullptr},
    };
    for (const Case &c : cases) {
        offscreenMouseButton(hwnd, WM_RBUTTONDOWN, c.point.x, c.point.y);
        offscreenMouseButton(hwnd, WM_RBUTTONUP, c.point.x, c.point.y);
        dispatchOnly(WM_RBUTTONDOWN, WM_RBUTTONUP);
        EXPECT_EQ(queuedElementIndex(WM_ELEMENT_RCLICKED), c.expected ? indexOf(c.expected) : -1) << c.what;
        EXPECT_EQ(mainWindow.rightPressedIndex, -1) << c.what;
        MSG msg = {};
        while (PeekMessageW(&msg, hwnd, WM_ELEMENT_RCLICKED, WM_ELEMENT_RCLICKED, PM_REMOVE)) {
        }
    }
    // A right click picks nothing.
    EXPECT_EQ(markedSwatches(), 0);
}

// During the intro nothing can be hit, so neither a click nor a press held past its end counts.
class IntroPointerTest : public ProgramTest {};

TEST_F(IntroPointerTest, clicksDuringTheIntroDoNothing) {
    runUntil(300);
    EXPECT_EQ(hitTest(mainWindow, INDIGO_700_POINT.x, INDIGO_700_POINT.y), -1);
    click(INDIGO_700_POINT);
    click(RANDOM_BUTTON_POINT);
    EXPECT_EQ(mainWindow.randomButton->pressed, 0);
    EXPECT_EQ(markedSwatches(), 0);
    EXPECT_EQ(mainWindow.scheme.primary, START_PRIMARY);
}

TEST_F(IntroPointerTest, aPressDuringTheIntroReleasedAfterItPostsNothing) {
    runUntil(300);
    press(WM_LBUTTONDOWN, INDIGO_700_POINT);
    finishIntro();
    press(WM_LBUTTONUP, INDIGO_700_POINT);
    EXPECT_EQ(markedSwatches(), 0);
    EXPECT_EQ(mainWindow.scheme.primary, START_PRIMARY);
    EXPECT_EQ(mainWindow.pressedIndex, -1);
}

}  // namespace
