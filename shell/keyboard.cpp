// Keyboard access to the main window: the focus, the keys that move and use it,
// and its dotted rectangle.
#include "shell/keyboard.h"

#include "screen/element.h"
#include "shell/accesschildren.h"
#include "shell/mainwindow.h"

ScreenElement *keyboardFocusElement(const MainWindow &window) {
    return window.keyboardFocus;
}

bool keyboardFocusShown(const MainWindow &window) {
    return window.keyboardFocusVisible;
}

void moveKeyboardFocus(MainWindow &window, ScreenElement *element) {
    if (!takesKeyboardFocus(window, element))
        return;
    window.keyboardFocus = element;
    window.keyboardFocusVisible = true;
    notifyFocusMoved(window);
}

bool takesKeyboardFocus(const MainWindow &, const ScreenElement *element) {
    return element && element->visible && (element->kind == Button || element->kind == PaletteSwatch);
}

void hideKeyboardFocus(MainWindow &window) {
    window.keyboardFocusVisible = false;
}

void drawKeyboardFocus(const MainWindow &, HDC) {}

LRESULT onKeyDown(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window.hwnd, message, wParam, lParam);
}

LRESULT onKeyUp(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window.hwnd, message, wParam, lParam);
}
