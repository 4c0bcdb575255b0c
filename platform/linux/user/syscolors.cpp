// System colours and high contrast: user32's GetSysColor and the contrast part
// of SystemParametersInfoW (metrics.cpp answers the call), from what the
// backend reads of the desktop (gtk/contrast.cpp: the GTK theme).
//   [X] GetSysColor: COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT,
//       COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT
//   [X] a change of theme or contrast while running: WM_SETTINGCHANGE with
//       SPI_SETHIGHCONTRAST, then WM_SYSCOLORCHANGE, sent to every top-level window
//   [ ] the other system colours (0, as for an index out of range)
//   [ ] GetSysColorBrush, SetSysColors
#include "platform/linux/user/syscolors.h"

#include <vector>

#include "platform/linux/user/windowrecords.h"

DesktopColors defaultDesktopColors() {
    return DesktopColors{false, 0xFFFFFF, 0x000000, 0xF0F0F0, 0x000000, 0xD77800, 0xFFFFFF};
}

DesktopColors desktopColors() {
    DesktopColors colors = defaultDesktopColors();
    if (backend().desktopColors)
        backend().desktopColors(&colors);
    return colors;
}

DWORD GetSysColor(int index) {
    const DesktopColors colors = desktopColors();
    switch (index) {
    case COLOR_WINDOW:
        return colors.window;
    case COLOR_WINDOWTEXT:
        return colors.windowText;
    case COLOR_BTNFACE:
        return colors.buttonFace;
    case COLOR_BTNTEXT:
        return colors.buttonText;
    case COLOR_HIGHLIGHT:
        return colors.highlight;
    case COLOR_HIGHLIGHTTEXT:
        return colors.highlightText;
    default:
        return 0;
    }
}

// By handle, since a window procedure may create or destroy windows meanwhile.
void deliverColorChange() {
    std::vector<HWND> topLevel;
    for (const auto &window : windowLayer().windows) {
        if (!(window->style & WS_CHILD) && !window->destroying)
            topLevel.push_back(window->handle);
    }
    for (HWND hwnd : topLevel) {
        if (findWindow(hwnd))
            SendMessageW(hwnd, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        if (findWindow(hwnd))
            SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    }
}
