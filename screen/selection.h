// Scheme selection: palette picks become the primary and accent colours,
// their derived companions, the palette marks and the preview's colours.
#pragma once

#include "core/scheme.h"
#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

void selectSwatch(MainWindow &window, ScreenElement *swatch);
void randomScheme(MainWindow &window);
void deriveScheme(MainWindow &window, ScreenElement *primarySwatch, ScreenElement *accentSwatch);
void applyScheme(MainWindow &window);
