#include "screen/contrast.h"

#include "core/color.h"
#include "core/scheme.h"
#include "screen/element.h"
#include "screen/mainwindow.h"

namespace {

const COLORREF GROUND_COLOR = 0x202020;
const COLORREF OUTLINE_WHITE = 0xFFFFFF;
const COLORREF OUTLINE_BLACK = 0x000000;
// A companion's outline, two lines wide.
const int COMPANION_LINES = 2;

bool sameLook(const ContrastSettings &a, const ContrastSettings &b) {
    if (!a.high && !b.high)
        return true;
    return a.high == b.high && a.window == b.window && a.windowText == b.windowText &&
           a.buttonFace == b.buttonFace && a.buttonText == b.buttonText && a.highlight == b.highlight &&
           a.highlightText == b.highlightText;
}

// The preview's own texts show the scheme's colours on the scheme's colours:
// they are the content, as the colours they are drawn on.
bool isPreviewText(const MainWindow &window, const ScreenElement *element) {
    return element == window.previewTitle || element == window.previewAppName ||
           element == window.previewDescription;
}

// The background an element without one of its own is drawn on: the last
// element painted before it that covers its middle; none over the ground.
COLORREF colorUnder(const MainWindow &window, const ScreenElement *element) {
    const POINT middle = {(element->rect.left + element->rect.right) / 2,
                          (element->rect.top + element->rect.bottom) / 2};
    COLORREF under = COLOR_NONE;
    for (int i = 0; i < window.elementCount && window.elements.items[i] != element; i++) {
        const ScreenElement *below = window.elements.items[i];
        if (below->visible && below->backgroundColor != COLOR_NONE && PtInRect(&below->rect, middle))
            under = below->backgroundColor;
    }
    return under;
}

ElementLook highContrastLook(const MainWindow &window, const ScreenElement *element) {
    const ContrastSettings &system = window.contrast;
    const COLORREF background = element->backgroundColor;
    if (element->kind == Button && element->pressed)
        return {system.highlight, system.highlightText, system.buttonText};
    if (element->kind == Button)
        return {system.buttonFace, system.buttonText, system.buttonText};
    if (element == window.headerBackdrop)
        return {system.window, system.windowText, COLOR_NONE};
    if (element->kind == PaletteSwatch || element->kind == SchemeSwatch)
        return {background, strongestContrastColor(background), system.windowText};
    if (isPreviewText(window, element))
        return {background, element->textColor, COLOR_NONE};
    const COLORREF under = background != COLOR_NONE ? background : colorUnder(window, element);
    return {background, under != COLOR_NONE ? strongestContrastColor(under) : system.windowText, COLOR_NONE};
}

}  // namespace

bool readContrastSettings(MainWindow &window) {
    ContrastSettings now;
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof contrast;
    now.high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
               (contrast.dwFlags & HCF_HIGHCONTRASTON);
    now.window = GetSysColor(COLOR_WINDOW);
    now.windowText = GetSysColor(COLOR_WINDOWTEXT);
    now.buttonFace = GetSysColor(COLOR_BTNFACE);
    now.buttonText = GetSysColor(COLOR_BTNTEXT);
    now.highlight = GetSysColor(COLOR_HIGHLIGHT);
    now.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    const bool changed = !sameLook(window.contrast, now);
    window.contrast = now;
    return changed;
}

ElementLook elementLook(const MainWindow &window, const ScreenElement *element) {
    if (window.contrast.high)
        return highContrastLook(window, element);
    return {element->backgroundColor, element->textColor, COLOR_NONE};
}

int markLines(const MainWindow &window, int mark, COLORREF lines[MARK_LINES_MAX]) {
    const bool primary = mark == MARK_PRIMARY || mark == MARK_PRIMARY_COMPANION;
    if (!primary && mark != MARK_ACCENT && mark != MARK_ACCENT_LIGHT)
        return 0;
    const int count = mark == MARK_PRIMARY || mark == MARK_ACCENT ? MARK_LINES_MAX : COMPANION_LINES;
    const ContrastSettings &system = window.contrast;
    if (!system.high) {
        for (int i = 0; i < count; i++)
            lines[i] = primary ? OUTLINE_WHITE : OUTLINE_BLACK;
        return count;
    }
    const COLORREF dark = strongerContrast(COLOR_WHITE, system.windowText, system.window);
    const COLORREF light = dark == system.window ? system.windowText : system.window;
    const int lineCount = count == COMPANION_LINES ? COMPANION_LINES + 1 : MARK_LINES_MAX;
    lines[0] = system.windowText;
    for (int i = 1; i < lineCount; i++)
        lines[i] = primary ? light : dark;
    lines[lineCount - 1] = primary ? dark : light;
    return lineCount;
}

COLORREF groundColor(const MainWindow &window) {
    return window.contrast.high ? window.contrast.window : GROUND_COLOR;
}

COLORREF standingOut(const MainWindow &window, COLORREF ground) {
    if (!window.contrast.high)
        return strongestContrastColor(ground);
    return strongerContrast(ground, window.contrast.windowText, window.contrast.window);
}
