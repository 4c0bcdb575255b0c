// The main screen's header-band objects, shared font and 36 slotted elements.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// The font of every element that has none of its own.
extern HFONT sharedDefaultFont;

// Builds everything at the window's DPI.
void composeMainScreen(MainWindow &window);
// Draws the screen for another DPI from now on: its fonts and header pictures
// are made again and the back buffer is discarded, so the next paint lays out
// and draws everything at the new scale.
void setScreenDpi(MainWindow &window, int dpi);
// Frees the header-band objects and the shared font that composeMainScreen made.
void releaseMainScreen(MainWindow &window);
