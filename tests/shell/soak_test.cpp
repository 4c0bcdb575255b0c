// A seeded random-input soak of the whole program on the offscreen platform:
// presses and releases anywhere (on elements, hidden cells, the window edge and
// beyond it), copy menus chosen from or dismissed, the copy button, language
// switches, About boxes ended by OK and by Escape, resizes from 0 x 0 to
// 3000 x 2000, minimise and restore, and clock jumps across midnight. The
// invariants are checked after every step; a failure names the seed and the
// step, and the same seed replays the same run: SWATCHERY_SOAK_SEED and
// SWATCHERY_SOAK_STEPS set them (another seed, a longer run, or a replay up to
// the failing step).
#include "program_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <random>
#include <string>

#include "core/color.h"
#include "core/commands.h"
#include "core/copytext.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "platform/linux/offscreen/dialogcontrol.h"
#include "screen/selection.h"
#include "shell/copymenu.h"
#include "shell/pointer.h"

namespace {

const uint32_t SOAK_SEED = 20261217;
const int SOAK_STEPS = 20000;
const ColorScheme START_SCHEME = {0xF39621, 0xFBDEBB, 0xD27619, 0, 0xFFFF18, 0xFFFF84};
// The menu's commands, a bogus id (which dismisses the menu) and 0 (dismissed).
const UINT MENU_CHOICES[] = {CMD_COPY_HTML, CMD_COPY_RGB,   CMD_COPY_CMYK, CMD_COPY_HEX,
                             CMD_COPY_DECIMAL, CMD_COPY_ALL, 4242, 0};

// A whole positive number from the environment, or the default.
uint32_t settingOr(const char *name, uint32_t fallback) {
    const char *text = std::getenv(name);
    char *end = nullptr;
    unsigned long value = text ? std::strtoul(text, &end, 10) : 0;
    return text && *text && *end == '\0' && value > 0 && value <= UINT32_MAX ? static_cast<uint32_t>(value)
                                                                               : fallback;
}

const uint32_t seed = settingOr("SWATCHERY_SOAK_SEED", SOAK_SEED);
const int steps = static_cast<int>(settingOr("SWATCHERY_SOAK_STEPS", SOAK_STEPS));

enum StepKind { PRESS, CLICK, COPY_MENU, COPY_BUTTON, LANGUAGE, ABOUT, RESIZE, MINIMISE, MIDNIGHT, WAIT, STEP_KINDS };
const char *const STEP_NAMES[STEP_KINDS] = {"press",  "click",  "copy menu", "copy button", "language",
                                            "about",  "resize", "minimise",  "midnight",    "wait"};
// How often each kind comes, out of the sum.
const int STEP_WEIGHTS[STEP_KINDS] = {30, 22, 10, 3, 4, 2, 3, 2, 2, 22};

std::wstring hexText(COLORREF color) {
    WCHAR text[COLOR_TEXT_CAPACITY];
    swprintf(text, COLOR_TEXT_CAPACITY, L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

struct MarkedCell {
    int row = -1;
    int shade = -1;
    int count = 0;
};

class SoakTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        offscreenResetCopyServices();
    }

    void TearDown() override {
        offscreenWhenDialogShown(nullptr);
        offscreenSetMenuChoice(0);
        ProgramTest::TearDown();
        offscreenResetCopyServices();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    StepKind nextKind() {
        int total = 0;
        for (int weight : STEP_WEIGHTS)
            total += weight;
        int draw = below(total);
        int kind = 0;
        while (draw >= STEP_WEIGHTS[kind])
            draw -= STEP_WEIGHTS[kind++];
        return static_cast<StepKind>(kind);
    }

    RECT clientArea() {
        RECT client = {};
        GetClientRect(hwnd, &client);
        return client;
    }

    // Inside a random element (hidden cells included), anywhere in the client
    // area, on its edge, or outside it.
    POINT randomPoint() {
        RECT client = clientArea();
        int w = client.right > 0 ? client.right : 1, h = client.bottom > 0 ? client.bottom : 1;
        switch (below(4)) {
        case 0:
        case 1:
            return centreOf(mainWindow.elements.items[below(mainWindow.elementCount)]);
        case 2:
            return POINT{below(w), below(h)};
        default: {
            POINT edges[] = {{0, below(h)}, {w - 1, below(h)}, {below(w), 0}, {below(w), h - 1},
                             {-1 - below(50), below(h)}, {w + below(50), below(h)}, {below(w), h + below(50)}};
            return edges[below(7)];
        }
        }
    }

    void pressOnce() {
        const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP};
        press(messages[below(4)], randomPoint());
    }

    // Right click with a menu choice set; the clipboard must then hold exactly
    // what that command makes of the clicked element, or be left alone.
    void copyFromMenu() {
        POINT point = randomPoint();
        int index = hitTest(mainWindow, point.x, point.y);
        ScreenElement *element = index >= 0 ? mainWindow.elements.items[index] : nullptr;
        COLORREF color = element ? element->backgroundColor : 0;
        UINT choice = MENU_CHOICES[below(8)];
        size_t menusBefore = offscreenShownMenus().size();
        int changesBefore = offscreenClipboardChanges();
        offscreenSetMenuChoice(choice);
        click(point, true);
        offscreenSetMenuChoice(0);
        bool shown = offscreenShownMenus().size() > menusBefore;
        bool swatch = element && (element->kind == PaletteSwatch || element->kind == SchemeSwatch);
        // A release beyond the client area never arrives (the pointer is not captured).
        RECT client = clientArea();
        bool reached = PtInRect(&client, point) != FALSE;
        ASSERT_EQ(shown, swatch && reached) << "a copy menu opens exactly on swatches";
        if (!shown || choice == 0 || choice == 4242) {
            EXPECT_EQ(offscreenClipboardChanges(), changesBefore) << "a dismissed menu copies nothing";
            return;
        }
        WCHAR expected[SCHEME_REPORT_CAPACITY];
        if (choice == CMD_COPY_ALL)
            buildSchemeReport(mainWindow, expected);
        else
            formatColorText(static_cast<int>(choice), color, expected);
        expectClipboard(expected, changesBefore);
    }

    void expectClipboard(const WCHAR *expected, int changesBefore) {
        copiesChecked++;
        std::wstring pasted;
        ASSERT_TRUE(offscreenPastedText(&pasted));
        EXPECT_EQ(pasted, expected);
        EXPECT_EQ(offscreenClipboardChanges(), changesBefore + 1);
        EXPECT_EQ(offscreenClipboardFormats(), std::vector<UINT>{CF_UNICODETEXT});
        EXPECT_EQ(offscreenClipboardBlockSize(CF_UNICODETEXT), (wcslen(expected) + 1) * sizeof(WCHAR));
    }

    void pressCopyButton() {
        int changesBefore = offscreenClipboardChanges();
        click(centreOf(mainWindow.copyButton));
        if (offscreenClipboardChanges() == changesBefore)
            return;  // The button is not where the pointer is: minimised, or a 0 x 0 window.
        WCHAR expected[SCHEME_REPORT_CAPACITY];
        buildSchemeReport(mainWindow, expected);
        expectClipboard(expected, changesBefore);
    }

    void switchLanguage() {
        click(centreOf(below(2) ? mainWindow.chineseButton : mainWindow.englishButton));
    }

    // Any About box a step opens, by its button or by a stray click, ends by OK or by Escape.
    void armDialogEnding() {
        bool byEscape = below(2);
        offscreenWhenDialogShown([this, byEscape](HWND dialog) {
            dialogsShown++;
            if (byEscape)
                offscreenKey(dialog, VK_ESCAPE, 0x1B);
            else
                offscreenPressButton(dialog, IDOK);
        });
    }

    void openAbout() { click(centreOf(mainWindow.aboutButton)); }

    void resize() {
        offscreenResize(hwnd, below(3001), below(2001));
        offscreenRunUntilIdle();
    }

    void minimiseOrRestore() {
        SendMessageW(hwnd, WM_SYSCOMMAND, IsIconic(hwnd) ? SC_RESTORE : SC_MINIMIZE, 0);
        offscreenRunUntilIdle();
    }

    // A second or two before midnight, then on past it by at least one clock period.
    void crossMidnight() {
        WORD second = static_cast<WORD>(58 + below(2));
        offscreenSetLocalTime(SYSTEMTIME{2024, 12, 2, 31, 23, 59, second, 0});
        waitFor(static_cast<DWORD>(2110 + below(1000)));
    }

    void waitFor(DWORD milliseconds) { runUntil(offscreenClock() + milliseconds); }

    void step(StepKind kind) {
        switch (kind) {
        case PRESS: pressOnce(); break;
        case CLICK: click(randomPoint(), below(4) == 0); break;
        case COPY_MENU: copyFromMenu(); break;
        case COPY_BUTTON: pressCopyButton(); break;
        case LANGUAGE: switchLanguage(); break;
        case ABOUT: openAbout(); break;
        case RESIZE: resize(); break;
        case MINIMISE: minimiseOrRestore(); break;
        case MIDNIGHT: crossMidnight(); break;
        default: waitFor(static_cast<DWORD>(10 * (1 + below(30)))); break;
        }
    }

    // The cells of one row range carrying a mark.
    MarkedCell findMark(int mark, int firstShade, int lastShade) {
        MarkedCell found;
        for (int row = 0; row < mainWindow.paletteRows.count; row++) {
            for (int shade = firstShade; shade <= lastShade; shade++) {
                if (swatch(row, shade)->selectionMark == mark) {
                    found = MarkedCell{row, shade, found.count + 1};
                }
            }
        }
        return found;
    }

    int marksInRow(int row, int mark) {
        int count = 0;
        for (int shade = 0; shade < PALETTE_ROW_CELLS; shade++)
            count += swatch(row, shade)->selectionMark == mark;
        return count;
    }

    int marksAnywhere(int mark) { return findMark(mark, 0, PALETTE_ROW_CELLS - 1).count; }

    // One primary, its light and dark companions marked in its row, and the
    // scheme's three primary colours taken from those cells.
    void checkPrimaryMarks() {
        MarkedCell primary = findMark(MARK_PRIMARY, 0, PALETTE_ROW_CELLS - 1);
        ASSERT_LE(primary.count, 1);
        const ColorScheme &scheme = mainWindow.scheme;
        if (primary.count == 0) {
            EXPECT_EQ(marksAnywhere(MARK_PRIMARY_COMPANION), 0);
            EXPECT_EQ(scheme.primary, START_SCHEME.primary);
            EXPECT_EQ(scheme.primaryLight, START_SCHEME.primaryLight);
            EXPECT_EQ(scheme.primaryDark, START_SCHEME.primaryDark);
            return;
        }
        int s = primary.shade;
        ASSERT_TRUE(s >= SHADE_50 && s <= SHADE_900);
        int light = s == SHADE_50 ? -1 : (s - 3 < SHADE_50 ? SHADE_50 : s - 3);
        int dark = s == SHADE_900 ? -1 : (s + 2 > SHADE_900 ? SHADE_900 : s + 2);
        EXPECT_EQ(marksAnywhere(MARK_PRIMARY_COMPANION), (light >= 0) + (dark >= 0));
        EXPECT_EQ(marksInRow(primary.row, MARK_PRIMARY_COMPANION), (light >= 0) + (dark >= 0));
        EXPECT_EQ(scheme.primary, swatch(primary.row, s)->backgroundColor);
        EXPECT_EQ(scheme.primaryLight, light < 0 ? scheme.primary : swatch(primary.row, light)->backgroundColor);
        EXPECT_EQ(scheme.primaryDark, dark < 0 ? COLOR_BLACK : swatch(primary.row, dark)->backgroundColor);
        if (light >= 0) {
            EXPECT_EQ(swatch(primary.row, light)->selectionMark, MARK_PRIMARY_COMPANION);
        }
        if (dark >= 0) {
            EXPECT_EQ(swatch(primary.row, dark)->selectionMark, MARK_PRIMARY_COMPANION);
        }
    }

    // One accent and its lighter neighbour marked in its row, and the scheme's
    // two accent colours taken from those cells.
    void checkAccentMarks() {
        MarkedCell accent = findMark(MARK_ACCENT, 0, PALETTE_ROW_CELLS - 1);
        ASSERT_LE(accent.count, 1);
        const ColorScheme &scheme = mainWindow.scheme;
        if (accent.count == 0) {
            EXPECT_EQ(marksAnywhere(MARK_ACCENT_LIGHT), 0);
            EXPECT_EQ(scheme.accent, START_SCHEME.accent);
            EXPECT_EQ(scheme.accentLight, START_SCHEME.accentLight);
            return;
        }
        int a = accent.shade;
        ASSERT_TRUE(a >= SHADE_A100 && a <= SHADE_A700);
        ASSERT_LT(accent.row, PALETTE_FIRST_ROW_WITHOUT_ACCENTS) << "a hidden accent cell was picked";
        EXPECT_EQ(scheme.accent, swatch(accent.row, a)->backgroundColor);
        EXPECT_EQ(marksAnywhere(MARK_ACCENT_LIGHT), a == SHADE_A100 ? 0 : 1);
        EXPECT_EQ(marksInRow(accent.row, MARK_ACCENT_LIGHT), a == SHADE_A100 ? 0 : 1);
        EXPECT_EQ(scheme.accentLight,
                  a == SHADE_A100 ? scheme.accent : swatch(accent.row, a - 1)->backgroundColor);
    }

    // The scheme area shows the scheme: the swatches' colours and their texts.
    void checkSchemeSwatches() {
        const ColorScheme &scheme = mainWindow.scheme;
        const std::pair<ScreenElement *, COLORREF> shown[] = {
            {mainWindow.primarySwatch, scheme.primary},         {mainWindow.primaryLightSwatch, scheme.primaryLight},
            {mainWindow.primaryDarkSwatch, scheme.primaryDark}, {mainWindow.primaryTextSwatch, scheme.primaryText},
            {mainWindow.accentSwatch, scheme.accent},           {mainWindow.accentLightSwatch, scheme.accentLight},
        };
        for (const auto &entry : shown) {
            EXPECT_EQ(entry.first->backgroundColor, entry.second);
            ASSERT_NE(entry.first->text, nullptr);
            EXPECT_EQ(std::wstring(entry.first->text), hexText(entry.second));
        }
        EXPECT_TRUE(scheme.primaryText == COLOR_BLACK || scheme.primaryText == COLOR_WHITE);
    }

    // After the intro the preview clock shows the local time's minute.
    void checkClock() {
        if (mainWindow.introSpinner)
            return;
        SYSTEMTIME now = {};
        GetLocalTime(&now);
        WCHAR expected[16];
        swprintf(expected, 16, L"%02d:%02d", now.wHour, now.wMinute);
        ASSERT_NE(mainWindow.previewClock->text, nullptr);
        EXPECT_EQ(std::wstring(mainWindow.previewClock->text), expected);
    }

    void checkInvariants(StepKind kind) {
        checkPrimaryMarks();
        checkAccentMarks();
        checkSchemeSwatches();
        if (kind == MIDNIGHT)
            checkClock();
        EXPECT_EQ(mainWindow.elementCount, mainWindow.elements.count);
        EXPECT_LT(mainWindow.pressedIndex, mainWindow.elementCount);
        EXPECT_LT(mainWindow.rightPressedIndex, mainWindow.elementCount);
        EXPECT_EQ(offscreenActiveDialog(), nullptr);
        if (IsIconic(hwnd))
            return;
        // The window procedure holds the client area at its minimum or above, and
        // with nothing left to do the back buffer is as large as the client area.
        RECT client = clientArea();
        EXPECT_GE(client.right, 624);
        EXPECT_GE(client.bottom, 442);
        if (mainWindow.backDC) {
            EXPECT_EQ(mainWindow.backWidth, client.right);
            EXPECT_EQ(mainWindow.backHeight, client.bottom);
        }
    }

    std::mt19937 random{seed};
    int dialogsShown = 0;
    int copiesChecked = 0;
};

TEST_F(SoakTest, randomInputKeepsEveryInvariant) {
    int kinds[STEP_KINDS] = {};
    for (int i = 1; i <= steps; i++) {
        StepKind kind = nextKind();
        kinds[kind]++;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << i << " (" << STEP_NAMES[kind] << ")");
        armDialogEnding();
        step(kind);
        offscreenRunUntilIdle();
        checkInvariants(kind);
        if (HasFailure())
            return;
    }
    // A short replay need not meet every kind of step.
    if (steps >= SOAK_STEPS) {
        for (int kind = 0; kind < STEP_KINDS; kind++)
            EXPECT_GT(kinds[kind], 0) << STEP_NAMES[kind] << " never came up";
        EXPECT_GT(dialogsShown, 0);
        EXPECT_GT(copiesChecked, 0);
    }
    printf("seed %u: %d steps, %d copies checked, %d About boxes\n", seed, steps, copiesChecked, dialogsShown);
}

}  // namespace
