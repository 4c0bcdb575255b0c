// Inside the Linux layer only: the desktop's colours as a backend reports
// them, and how a change of them reaches the windows.
#pragma once

#include "platform/win32.h"

// What GetSysColor and SPI_GETHIGHCONTRAST answer: whether the desktop asks
// for high contrast, and its colours for windows, buttons and selections.
struct DesktopColors {
    bool highContrast;
    COLORREF window;
    COLORREF windowText;
    COLORREF buttonFace;
    COLORREF buttonText;
    COLORREF highlight;
    COLORREF highlightText;
};

// Windows' own colours, without high contrast: what a backend without a
// desktop of its own reports.
DesktopColors defaultDesktopColors();
// The colours now, from the backend (the defaults when it has no slot for them).
DesktopColors desktopColors();
// The desktop's colours or its contrast setting changed: every top-level window
// gets WM_SETTINGCHANGE for SPI_SETHIGHCONTRAST, then WM_SYSCOLORCHANGE, as
// Windows sends them.
void deliverColorChange();

// The backends' own (gtk/contrast.cpp, offscreen/contrast.cpp).
void gtkDesktopColors(DesktopColors *colors);
void offscreenDesktopColors(DesktopColors *colors);
