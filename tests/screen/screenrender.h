// The complete main screen rendered offscreen, without a window: composition,
// palette, language, optional picks, layout at a chosen size, then the picture.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "platform/linux/user/syscolors.h"
#include "platform/win32.h"
#include "screen/mainwindow.h"

struct ScreenRenderOptions {
    int width = 784;
    int height = 562;
    int language = CMD_LANG_ENGLISH;
    // The display scale the screen is drawn for (96 is 100 %).
    int dpi = 96;
    // Palette cells clicked in turn: (row, ShadeIndex).
    std::vector<std::pair<int, int>> picks;
    // A fixed clock, so that pictures repeat.
    const WCHAR *clock = L"12:00";
    // The palette cell (row, ShadeIndex) that shows the keyboard focus ring; row -1: none.
    std::pair<int, int> focus = {-1, 0};
    // The desktop's colours and contrast setting; none: the offscreen defaults.
    std::optional<DesktopColors> desktop = std::nullopt;
};

// The system colours of high-contrast desktops the screen is drawn for: GTK's
// HighContrast and HighContrastInverse themes as GTK 3.24 reads them, and
// Windows' "High Contrast Black".
extern const DesktopColors GTK_HIGH_CONTRAST;
extern const DesktopColors GTK_HIGH_CONTRAST_INVERSE;
extern const DesktopColors WINDOWS_HIGH_CONTRAST_BLACK;

struct RenderedScreen {
    MainWindow window;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    RECT client = {};
};

// The caller owns the result and frees its picture with releaseRenderedScreen.
RenderedScreen *renderMainScreen(const ScreenRenderOptions &options);
void releaseRenderedScreen(RenderedScreen *screen);
