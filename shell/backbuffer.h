// The off-screen picture of the whole client area and the paint handler that shows it.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

LRESULT paintWindow(MainWindow &window);
// Builds the back buffer when it is missing or was built for another client size.
// referenceDC may be null: the window's own DC is then used.
HDC ensureBackBuffer(MainWindow &window, HDC referenceDC);
// Redraws one element into the back buffer and copies its box to the window.
void repaintElement(MainWindow &window, ScreenElement *element);
