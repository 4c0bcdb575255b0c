// System metrics and screen coordinates: user32's part of the system
// information, as the backend reports it. The clock and the modules are
// kernel32's (kernel/system.cpp).
//   [X] SystemParametersInfoW SPI_GETWORKAREA: the primary monitor's work area
//   [X] MonitorFromWindow: the monitor the backend places the window on, or the
//       one its rectangle overlaps most, else by the flags (nearest, primary, null)
//   [X] GetMonitorInfoW with a MONITORINFO: the monitor's rectangle, its work area
//       and MONITORINFOF_PRIMARY
//   [ ] MONITORINFOEXW's device name; MonitorFromPoint, MonitorFromRect, EnumDisplayMonitors
//   [X] SystemParametersInfoW SPI_GETHIGHCONTRAST: HCF_AVAILABLE, and
//       HCF_HIGHCONTRASTON while the desktop asks for high contrast (syscolors.cpp)
//   [ ] the high-contrast scheme's name (lpszDefaultScheme stays null)
//   [X] GetSystemMetrics: SM_CXSCREEN, SM_CYSCREEN, SM_CXICON/SM_CYICON 32,
//       SM_CXSMICON/SM_CYSMICON 16
//   [X] GetCursorPos: screen coordinates
//   [X] ClientToScreen, ScreenToClient: the backend's client origin, or the outer
//       rectangle less the frame
//   [X] the frame of Windows 10 at the window's DPI (AdjustWindowRectExForDpi's
//       sizes): what CreateWindowExW's outer size leaves for the client area
//   [X] GetDpiForWindow (found through GetProcAddress): the window's DPI, the
//       system DPI (the desktop's text DPI) unless it moved to a monitor of another
//   [X] GetSystemMetricsForDpi (found the same way): the icon sizes at that DPI
//   [X] LogicalToPhysicalPointForPerMonitorDPI (found the same way): screen
//       coordinates times the window's device scale, as Windows converts them
//       for a window it draws scaled
//   [X] WM_DPICHANGED when the desktop's DPI changes (to every top-level window,
//       its outer size scaled) and when a window's device scale changes (its DPI
//       and place as they are)
//   [ ] other SPI_ actions and metrics (0 or FALSE); an open dialog keeps its DPI;
//       PhysicalToLogicalPointForPerMonitorDPI
#include <algorithm>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/dialogs.h"
#include "platform/linux/user/syscolors.h"
#include "platform/linux/user/windowrecords.h"

namespace {

enum {
    ICON_SIZE = 32,
    SMALL_ICON_SIZE = 16,
    BASE_DPI = 96,
    // Windows 10's frame: a sizing border that scales with the DPI and an edge
    // that does not on three sides; at the top a caption that scales and the
    // line below it.
    SIZING_BORDER = 5,
    FRAME_EDGE = 3,
    CAPTION_HEIGHT = 21,
    CAPTION_LINE = 1,
};

bool isDialogPart(HWND hwnd) {
    return findDialog(hwnd) || findDialogControl(hwnd, nullptr);
}

// A monitor's handle is its index plus one, so that no monitor's is null.
HMONITOR monitorHandle(int index) {
    return reinterpret_cast<HMONITOR>(static_cast<intptr_t>(index) + 1);
}

bool monitorAt(int index, RECT *monitor, RECT *workArea) {
    if (index == 0) {
        backend().screenArea(monitor, workArea);
        return true;
    }
    return index > 0 && backend().monitorArea && backend().monitorArea(index, monitor, workArea);
}

long long overlapArea(const RECT &a, const RECT &b) {
    const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The square of the gap between two rectangles (0 where they touch or overlap).
long long gapSquared(const RECT &a, const RECT &b) {
    const long long dx = std::max<long long>({0, a.left - b.right, b.left - a.right});
    const long long dy = std::max<long long>({0, a.top - b.bottom, b.top - a.bottom});
    return dx * dx + dy * dy;
}

// The monitor a rectangle overlaps most; where it overlaps none, the nearest,
// or -1 when the flags ask for null.
int monitorOfRect(const RECT &place, DWORD flags) {
    int best = -1, nearest = 0;
    long long bestArea = 0, nearestGap = -1;
    RECT monitor = {}, work = {};
    for (int index = 0; monitorAt(index, &monitor, &work); index++) {
        const long long area = overlapArea(place, monitor);
        if (area > bestArea) {
            best = index;
            bestArea = area;
        }
        const long long gap = gapSquared(place, monitor);
        if (nearestGap < 0 || gap < nearestGap) {
            nearest = index;
            nearestGap = gap;
        }
    }
    if (best >= 0)
        return best;
    if (flags == MONITOR_DEFAULTTONEAREST)
        return nearest;
    return flags == MONITOR_DEFAULTTOPRIMARY ? 0 : -1;
}

}  // namespace

FrameMetrics frameForDpi(int dpi) {
    if (dpi <= 0)
        dpi = BASE_DPI;
    const int border = MulDiv(SIZING_BORDER, dpi, BASE_DPI) + FRAME_EDGE;
    const int caption = MulDiv(CAPTION_HEIGHT, dpi, BASE_DPI) + CAPTION_LINE;
    return {border, border + caption, border, border};
}

FrameMetrics frameOf(const WindowRecord &window) {
    return frameForDpi(window.dpi);
}

POINT frameClientOrigin(const WindowRecord &window) {
    const FrameMetrics frame = frameOf(window);
    return {window.outer.left + frame.left, window.outer.top + frame.top};
}

// SPI_GETHIGHCONTRAST checks the record's size, as Windows does.
static BOOL getHighContrast(UINT size, HIGHCONTRASTW *contrast) {
    if (size != sizeof(HIGHCONTRASTW) || contrast->cbSize != sizeof(HIGHCONTRASTW))
        return FALSE;
    contrast->dwFlags = HCF_AVAILABLE | (desktopColors().highContrast ? HCF_HIGHCONTRASTON : 0);
    contrast->lpszDefaultScheme = nullptr;
    return TRUE;
}

BOOL SystemParametersInfoW(UINT action, UINT uiParam, LPVOID pvParam, UINT) {
    if (!pvParam)
        return FALSE;
    if (action == SPI_GETHIGHCONTRAST)
        return getHighContrast(uiParam, static_cast<HIGHCONTRASTW *>(pvParam));
    if (action != SPI_GETWORKAREA)
        return FALSE;
    RECT screen = {};
    backend().screenArea(&screen, static_cast<RECT *>(pvParam));
    return TRUE;
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return flags == MONITOR_DEFAULTTONULL ? nullptr : monitorHandle(0);
    int index = backend().windowMonitor ? backend().windowMonitor(window) : -1;
    if (index < 0)
        index = monitorOfRect(window->outer, flags);
    return index < 0 ? nullptr : monitorHandle(index);
}

BOOL GetMonitorInfoW(HMONITOR handle, LPMONITORINFO info) {
    if (!handle || !info || info->cbSize != sizeof(MONITORINFO))
        return FALSE;
    const int index = static_cast<int>(reinterpret_cast<intptr_t>(handle) - 1);
    RECT monitor = {}, work = {};
    if (!monitorAt(index, &monitor, &work))
        return FALSE;
    info->rcMonitor = monitor;
    info->rcWork = work;
    info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

int GetSystemMetrics(int index) {
    RECT screen = {}, work = {};
    switch (index) {
    case SM_CXSCREEN:
        backend().screenArea(&screen, &work);
        return screen.right - screen.left;
    case SM_CYSCREEN:
        backend().screenArea(&screen, &work);
        return screen.bottom - screen.top;
    case SM_CXICON:
    case SM_CYICON:
        return ICON_SIZE;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return SMALL_ICON_SIZE;
    default:
        return 0;
    }
}

int WINAPI layerGetSystemMetricsForDpi(int index, UINT dpi) {
    const int value = GetSystemMetrics(index);
    const bool iconSize = index == SM_CXICON || index == SM_CYICON || index == SM_CXSMICON || index == SM_CYSMICON;
    return iconSize ? MulDiv(value, static_cast<int>(dpi), 96) : value;
}

UINT WINAPI layerGetDpiForWindow(HWND hwnd) {
    WindowRecord *window = findWindow(hwnd);
    return window ? static_cast<UINT>(window->dpi) : 0;
}

BOOL WINAPI layerLogicalToPhysicalPoint(HWND hwnd, LPPOINT point) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !point)
        return FALSE;
    const int scale = backend().deviceScale(window);
    point->x *= scale;
    point->y *= scale;
    return TRUE;
}

void deliverDpiChange(WindowRecord *window, int dpi, const RECT &suggested) {
    window->dpi = dpi;
    SendMessageW(window->handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// Windows at the old DPI are taken by handle first: a window procedure may
// create or destroy windows while it handles the change.
void changeSystemDpi(int dpi) {
    setSystemDpi(dpi);
    dpi = systemDpi();
    std::vector<HWND> changing;
    for (const auto &window : windowLayer().windows)
        if (window->dpi != dpi && !isDialogPart(window->handle))
            changing.push_back(window->handle);
    for (HWND hwnd : changing) {
        WindowRecord *window = findWindow(hwnd);
        if (!window || window->dpi == dpi)
            continue;
        const RECT &outer = window->outer;
        RECT suggested = {outer.left, outer.top, outer.left + MulDiv(outer.right - outer.left, dpi, window->dpi),
                          outer.top + MulDiv(outer.bottom - outer.top, dpi, window->dpi)};
        deliverDpiChange(window, dpi, suggested);
    }
}

// Without a picture at the new scale the one at the old scale goes on showing,
// and the program has nothing new to draw for.
void deliverDeviceScaleChange(WindowRecord *window) {
    if (!allocatePicture(window))
        return;
    invalidateClient(window, nullptr, true);
    RECT place = window->outer;
    deliverDpiChange(window, window->dpi, place);
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    return backend().cursorPosition(point) ? TRUE : FALSE;
}

static POINT clientOriginOf(WindowRecord *window) {
    POINT origin = frameClientOrigin(*window);
    if (backend().clientOrigin)
        backend().clientOrigin(window, &origin);
    return origin;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !point)
        return FALSE;
    POINT origin = clientOriginOf(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !point)
        return FALSE;
    POINT origin = clientOriginOf(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}
