// Boxes for every element at a given client size.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// The header band's height at 96 DPI: the palette grid and the preview start below it.
const int HEADER_HEIGHT = 80;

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
// Measures and places everything for the window's current client size.
void layoutScreen(MainWindow &window);
