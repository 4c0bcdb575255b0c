// The window's icons at the window's display scale: the title bar's small icon
// and the task switcher's large one, loaded at the sizes the window's DPI
// asks for (GetSystemMetricsForDpi, Windows 10 1607 and later).
#include "shell/windowicons.h"

#include "resources/resource.h"
#include "screen/dpi.h"
#include "screen/mainwindow.h"

namespace {

typedef int(WINAPI *MetricsForDpiCall)(int, UINT);

HICON loadIconAt(const MainWindow &window, MetricsForDpiCall metricsForDpi, int widthMetric, int heightMetric) {
    const UINT dpi = static_cast<UINT>(window.dpi);
    return static_cast<HICON>(LoadImageW(window.hinstance, MAKEINTRESOURCEW(IDI_SWATCHERY), IMAGE_ICON,
                                         metricsForDpi(widthMetric, dpi), metricsForDpi(heightMetric, dpi),
                                         LR_DEFAULTCOLOR));
}

// A null icon takes the window's own away, so the class's shows again.
void setIcon(MainWindow &window, WPARAM kind, HICON icon, HICON &kept) {
    SendMessageW(window.hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    if (kept)
        DestroyIcon(kept);
    kept = icon;
}

}  // namespace

void updateWindowIcons(MainWindow &window) {
    FARPROC found = findUser32Function("GetSystemMetricsForDpi");
    HICON newLarge = nullptr;
    HICON newSmall = nullptr;
    if (found && window.dpi != windowDpi(nullptr)) {
        auto metricsForDpi = reinterpret_cast<MetricsForDpiCall>(reinterpret_cast<void *>(found));
        newLarge = loadIconAt(window, metricsForDpi, SM_CXICON, SM_CYICON);
        newSmall = loadIconAt(window, metricsForDpi, SM_CXSMICON, SM_CYSMICON);
    }
    if (!newLarge && !newSmall && !window.largeIcon && !window.smallIcon)
        return;
    setIcon(window, ICON_BIG, newLarge, window.largeIcon);
    setIcon(window, ICON_SMALL, newSmall, window.smallIcon);
}

void releaseWindowIcons(MainWindow &window) {
    if (window.largeIcon)
        DestroyIcon(window.largeIcon);
    if (window.smallIcon)
        DestroyIcon(window.smallIcon);
    window.largeIcon = nullptr;
    window.smallIcon = nullptr;
}
