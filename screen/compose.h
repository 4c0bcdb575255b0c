// The main screen's header-band objects, shared font and 36 slotted elements.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// The font of every element that has none of its own.
extern HFONT sharedDefaultFont;

void composeMainScreen(MainWindow &window);
// Frees the header-band objects and the shared font that composeMainScreen made.
void releaseMainScreen(MainWindow &window);
