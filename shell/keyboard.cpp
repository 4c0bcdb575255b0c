// The keyboard focus of the main window: which element holds it, whether its
// dotted rectangle shows, and the one way it moves.
#include "shell/keyboard.h"

#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/accesschildren.h"
#include "shell/backbuffer.h"

namespace {

// Inside the element's box, clear of the neighbour's edge, on top of any selection outline.
const int FOCUS_INSET = 2;

ScreenElement *firstGridCell(const MainWindow &window) {
    if (window.paletteRows.count <= 0 || !window.paletteRows.items[0])
        return nullptr;
    return window.paletteRows.items[0]->swatches[SHADE_50];
}

bool isHeaderButton(const MainWindow &window, const ScreenElement *element) {
    return element && (element == window.randomButton || element == window.copyButton ||
                       element == window.chineseButton || element == window.englishButton ||
                       element == window.aboutButton);
}

// The focus rectangle shows only on the main screen, not over the intro.
void repaintFocusElement(MainWindow &window, ScreenElement *element) {
    if (element && !window.introSpinner)
        repaintElement(window, element);
}

}  // namespace

ScreenElement *keyboardGridEntry(const MainWindow &window) {
    if (takesKeyboardFocus(window, window.gridFocus))
        return window.gridFocus;
    return firstGridCell(window);
}

ScreenElement *keyboardFocusElement(const MainWindow &window) {
    if (takesKeyboardFocus(window, window.keyboardFocus))
        return window.keyboardFocus;
    return keyboardGridEntry(window);
}

bool keyboardFocusShown(const MainWindow &window) {
    return window.keyboardFocusVisible && keyboardFocusElement(window) != nullptr;
}

bool takesKeyboardFocus(const MainWindow &window, const ScreenElement *element) {
    if (!element || !element->visible)
        return false;
    return isHeaderButton(window, element) || paletteRowOf(window, element) != nullptr;
}

void moveKeyboardFocus(MainWindow &window, ScreenElement *element) {
    if (!takesKeyboardFocus(window, element))
        return;
    ScreenElement *previous = keyboardFocusElement(window);
    bool wasShown = window.keyboardFocusVisible;
    if (previous == element && wasShown)
        return;
    releaseKeyPressedButton(window);
    window.keyboardFocus = element;
    if (paletteRowOf(window, element) != nullptr)
        window.gridFocus = element;
    window.keyboardFocusVisible = true;
    if (previous != element && wasShown)
        repaintFocusElement(window, previous);
    repaintFocusElement(window, element);
    notifyFocusMoved(window);
}

void hideKeyboardFocus(MainWindow &window) {
    releaseKeyPressedButton(window);
    if (!window.keyboardFocusVisible)
        return;
    window.keyboardFocusVisible = false;
    repaintFocusElement(window, keyboardFocusElement(window));
}

void releaseKeyPressedButton(MainWindow &window) {
    ScreenElement *button = window.keyPressedButton;
    window.keyPressedButton = nullptr;
    if (!button || !button->pressed)
        return;
    button->pressed = 0;
    repaintFocusElement(window, button);
}

void drawKeyboardFocus(const MainWindow &window, HDC dc) {
    if (!keyboardFocusShown(window))
        return;
    RECT box = keyboardFocusElement(window)->rect;
    InflateRect(&box, -FOCUS_INSET, -FOCUS_INSET);
    DrawFocusRect(dc, &box);
}
