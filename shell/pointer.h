// Mouse buttons to element clicks.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// Posted to the main window: wParam the element's index, lParam the element.
enum {
    WM_ELEMENT_CLICKED = WM_APP + 0xA0,
    WM_ELEMENT_RCLICKED = WM_APP + 0xA1,
};

int hitTest(MainWindow &window, int x, int y);
LRESULT onLeftButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT onLeftButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT onRightButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT onRightButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam);
