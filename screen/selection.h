// Scheme selection: palette picks become the primary and accent colours,
// their derived companions, the palette marks and the preview's colours.
#pragma once

#include <cstdint>

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

struct ColorScheme {
    COLORREF primary;
    COLORREF primaryLight;
    COLORREF primaryDark;
    COLORREF primaryText;
    COLORREF accent;
    COLORREF accentLight;
};

enum SelectionMark : int32_t {
    MARK_NONE = 0,
    MARK_PRIMARY = 1,
    MARK_PRIMARY_COMPANION = 2,
    MARK_ACCENT = 3,
    MARK_ACCENT_LIGHT = 4,
};

void selectSwatch(MainWindow &window, ScreenElement *swatch);
void randomScheme(MainWindow &window);
void deriveScheme(MainWindow &window, ScreenElement *primarySwatch, ScreenElement *accentSwatch);
void applyScheme(MainWindow &window);
int randomInRange(int a, int b);
