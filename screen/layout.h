// Boxes for every element at a given client size.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// The header band's height at 96 DPI: the palette grid and the preview start below it.
const int HEADER_HEIGHT = 80;

// The smallest client area the layout is made for, at 96 DPI: that of a
// 640 x 480 window. A window held smaller by a small work area at a high
// scale shows the screen laid out at this size, clipped.
const int MIN_LAYOUT_WIDTH = 624;
const int MIN_LAYOUT_HEIGHT = 442;

// The two text sizes the layout depends on, insets included.
struct LayoutMeasures {
    int buttonWidth;
    int buttonHeight;
    int captionWidth;
    int captionHeight;
};

// Measures randomButton and primaryCaption on a screen DC.
LayoutMeasures measureLayoutTexts(MainWindow &window);
// Places every element for a client area of clientWidth x clientHeight;
// integer arithmetic only, so it gives the same boxes on every system.
void layoutScreenBoxes(MainWindow &window, int clientWidth, int clientHeight, const LayoutMeasures &measures);
// Measures and places everything for the window's current client size, or
// for the smallest size the layout is made for when the client area is smaller.
void layoutScreen(MainWindow &window);
