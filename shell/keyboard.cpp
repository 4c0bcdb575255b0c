// The keyboard focus of the main window: which element holds it, whether its
// ring shows, and how keys, clicks and screen readers move it.
#include "shell/keyboard.h"

#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/accesschildren.h"
#include "shell/backbuffer.h"

namespace {

ScreenElement *MainWindow::*const SCHEME_STOP[SCHEME_STOP_COLUMNS][SCHEME_STOP_PLACES] = {
    {&MainWindow::tintChip, &MainWindow::primaryChip, &MainWindow::shadeChip, nullptr},
    {&MainWindow::primarySwatch, &MainWindow::primaryLightSwatch, &MainWindow::primaryDarkSwatch,
     &MainWindow::primaryTextSwatch},
    {&MainWindow::accentSwatch, &MainWindow::accentLightSwatch, nullptr, nullptr},
};

ScreenElement *firstGridCell(const MainWindow &window) {
    if (window.paletteRows.count <= 0 || !window.paletteRows.items[0])
        return nullptr;
    return window.paletteRows.items[0]->swatches[SHADE_50];
}

// The focus ring shows only on the main screen, not over the intro.
void repaintFocusElement(MainWindow &window, ScreenElement *element) {
    if (element && !window.introSpinner)
        repaintElement(window, element);
}

// The focus and the place its stop remembers.
void placeKeyboardFocus(MainWindow &window, ScreenElement *element) {
    window.keyboardFocus = element;
    if (paletteRowOf(window, element) != nullptr)
        window.gridFocus = element;
    else if (schemeStopPlace(window, element, nullptr, nullptr))
        window.schemeFocus = element;
}

}  // namespace

ScreenElement *headerButton(const MainWindow &window, int index) {
    ScreenElement *const buttons[HEADER_BUTTON_COUNT] = {window.randomButton, window.copyButton,
                                                         window.chineseButton, window.englishButton,
                                                         window.aboutButton};
    return index >= 0 && index < HEADER_BUTTON_COUNT ? buttons[index] : nullptr;
}

int headerButtonIndex(const MainWindow &window, const ScreenElement *element) {
    for (int i = 0; element && i < HEADER_BUTTON_COUNT; i++) {
        if (headerButton(window, i) == element)
            return i;
    }
    return -1;
}

ScreenElement *keyboardGridEntry(const MainWindow &window) {
    if (takesKeyboardFocus(window, window.gridFocus))
        return window.gridFocus;
    return firstGridCell(window);
}

ScreenElement *keyboardSchemeEntry(const MainWindow &window) {
    if (takesKeyboardFocus(window, window.schemeFocus))
        return window.schemeFocus;
    return window.primarySwatch;
}

ScreenElement *schemeStopSwatch(const MainWindow &window, int column, int place) {
    if (column < 0 || column >= SCHEME_STOP_COLUMNS || place < 0 || place >= SCHEME_STOP_PLACES)
        return nullptr;
    ScreenElement *MainWindow::*slot = SCHEME_STOP[column][place];
    return slot ? window.*slot : nullptr;
}

bool schemeStopPlace(const MainWindow &window, const ScreenElement *element, int *column, int *place) {
    for (int c = 0; element && c < SCHEME_STOP_COLUMNS; c++) {
        for (int p = 0; p < SCHEME_STOP_PLACES; p++) {
            if (schemeStopSwatch(window, c, p) != element)
                continue;
            if (column)
                *column = c;
            if (place)
                *place = p;
            return true;
        }
    }
    return false;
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
    return headerButtonIndex(window, element) >= 0 || paletteRowOf(window, element) != nullptr ||
           schemeStopPlace(window, element, nullptr, nullptr);
}

void moveKeyboardFocus(MainWindow &window, ScreenElement *element) {
    if (!takesKeyboardFocus(window, element))
        return;
    ScreenElement *previous = keyboardFocusElement(window);
    bool wasShown = window.keyboardFocusVisible;
    if (previous == element && wasShown)
        return;
    releaseKeyPressedButton(window);
    placeKeyboardFocus(window, element);
    window.keyboardFocusVisible = true;
    if (previous != element && wasShown)
        repaintFocusElement(window, previous);
    repaintFocusElement(window, element);
    notifyFocusMoved(window);
}

void focusClickedElement(MainWindow &window, ScreenElement *element) {
    hideKeyboardFocus(window);
    if (!takesKeyboardFocus(window, element))
        return;
    ScreenElement *previous = keyboardFocusElement(window);
    placeKeyboardFocus(window, element);
    if (previous != element)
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
