// System metrics and screen coordinates: user32's part of the system
// information, as the backend reports it. The clock and the modules are
// kernel32's (kernel/system.cpp).
//   [X] SystemParametersInfoW SPI_GETWORKAREA: the primary monitor's work area
//   [X] SystemParametersInfoW SPI_GETHIGHCONTRAST: HCF_AVAILABLE, and
//       HCF_HIGHCONTRASTON while the desktop asks for high contrast (syscolors.cpp)
//   [ ] the high-contrast scheme's name (lpszDefaultScheme stays null)
//   [X] GetSystemMetrics: SM_CXSCREEN, SM_CYSCREEN, SM_CXICON/SM_CYICON 32,
//       SM_CXSMICON/SM_CYSMICON 16
//   [X] GetCursorPos: screen coordinates
//   [X] ClientToScreen, ScreenToClient: the backend's client origin, or the outer
//       rectangle less the frame
//   [X] GetDpiForWindow (found through GetProcAddress): the window's DPI, the
//       system DPI unless a test moved the window to a monitor of another
//   [X] GetSystemMetricsForDpi (found the same way): the icon sizes at that DPI
//   [ ] other SPI_ actions and metrics (0 or FALSE)
#include "platform/linux/user/syscolors.h"
#include "platform/linux/user/windowrecords.h"

namespace {

enum { ICON_SIZE = 32, SMALL_ICON_SIZE = 16 };

}  // namespace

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

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    return backend().cursorPosition(point) ? TRUE : FALSE;
}

static POINT clientOriginOf(WindowRecord *window) {
    POINT origin = {window->outer.left + FRAME_LEFT, window->outer.top + FRAME_TOP};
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
