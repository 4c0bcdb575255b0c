// Mouse buttons to element clicks: a click is a press and a release of the same
// button over the same element, reported by a message posted to the window.
#include "shell/pointer.h"

#include "screen/element.h"
#include "screen/mainwindow.h"
#include "shell/backbuffer.h"
#include "shell/keyboard.h"

static POINT pointOf(LPARAM lParam) {
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return point;
}

static ScreenElement *elementAt(MainWindow &window, int index) {
    if (index < 0 || index >= window.elementCount)
        return nullptr;
    return window.elements.items[index];
}

// The first match in list order wins, although later elements paint over earlier ones.
int hitTest(MainWindow &window, int x, int y) {
    if (window.introSpinner)
        return -1;
    POINT point = {x, y};
    for (int i = 0; i < window.elementCount; i++) {
        const ScreenElement *element = window.elements.items[i];
        if (element->visible && !element->inert && PtInRect(&element->rect, point))
            return i;
    }
    return -1;
}

static void postElementMessage(MainWindow &window, UINT message, int index) {
    PostMessageW(window.hwnd, message, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(window.elements.items[index]));
}

void postElementClick(MainWindow &window, const ScreenElement *element) {
    for (int i = 0; i < window.elementCount; i++) {
        if (window.elements.items[i] == element) {
            postElementMessage(window, WM_ELEMENT_CLICKED, i);
            return;
        }
    }
}

LRESULT onLeftButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window.hwnd, WM_LBUTTONDOWN, wParam, lParam);
    POINT point = pointOf(lParam);
    window.pressedIndex = hitTest(window, point.x, point.y);
    ScreenElement *element = elementAt(window, window.pressedIndex);
    focusClickedElement(window, element);
    if (element && element->kind == Button) {
        element->pressed = 1;
        repaintElement(window, element);
    }
    return result;
}

// The pointer is never captured: a release outside the client area never arrives,
// and the pressed look then stays until the next release inside.
LRESULT onLeftButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window.hwnd, WM_LBUTTONUP, wParam, lParam);
    POINT point = pointOf(lParam);
    int index = hitTest(window, point.x, point.y);
    ScreenElement *pressed = elementAt(window, window.pressedIndex);
    if (pressed && pressed->pressed) {
        pressed->pressed = 0;
        repaintElement(window, pressed);
    }
    if (index != -1 && index == window.pressedIndex)
        postElementMessage(window, WM_ELEMENT_CLICKED, index);
    window.pressedIndex = -1;
    return result;
}

LRESULT onRightButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window.hwnd, WM_RBUTTONDOWN, wParam, lParam);
    POINT point = pointOf(lParam);
    window.rightPressedIndex = hitTest(window, point.x, point.y);
    focusClickedElement(window, elementAt(window, window.rightPressedIndex));
    return result;
}

LRESULT onRightButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window.hwnd, WM_RBUTTONUP, wParam, lParam);
    POINT point = pointOf(lParam);
    int index = hitTest(window, point.x, point.y);
    if (index != -1 && index == window.rightPressedIndex)
        postElementMessage(window, WM_ELEMENT_RCLICKED, index);
    window.rightPressedIndex = -1;
    return result;
}
