// Mouse buttons to element clicks.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// Posted to the main window: wParam the element's index, lParam the element.
enum {
    WM_ELEMENT_CLICKED = WM_APP + 0xA0,
    WM_ELEMENT_RCLICKED = WM_APP + 0xA1,
};

int hitTest(MainWindow &window, int x, int y);
// Posts what a left click on the element posts, for the keys and for assistive
// technology; nothing for an element that is not in the window's list.
void postElementClick(MainWindow &window, const ScreenElement *element);
LRESULT onLeftButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT onLeftButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT onRightButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT onRightButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam);
