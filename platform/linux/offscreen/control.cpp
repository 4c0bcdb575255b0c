// Test control of the offscreen backend (control.h): clock, synthetic input
// through the shared input path, and reading windows back.
//   [X] clock, local time, clock limit, scheduled test actions, device scale, screen and work area
//   [X] the system DPI, a monitor DPI that differs from it, and WM_DPICHANGED for a
//       window moved to a monitor of another DPI, for a new system DPI and for a new
//       device scale
//   [X] the desktop's colours and high contrast, with the messages of a change
//   [X] mouse buttons, keys with characters, Alt, Ctrl and Shift, close button, moves and resizes
//   [X] outer rectangles, pixels and PNG files of windows and DCs; the live GDI object count
#include "platform/linux/offscreen/control.h"

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/offscreen/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

WPARAM buttonFlag(UINT message) {
    return message == WM_RBUTTONDOWN || message == WM_RBUTTONUP ? MK_RBUTTON : MK_LBUTTON;
}

bool isButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
}

// The key that types a character on a US keyboard, as Windows numbers it.
UINT virtualKeyOfCharacter(WCHAR character) {
    if (character >= L'a' && character <= L'z')
        return static_cast<UINT>(character - L'a' + 'A');
    if ((character >= L'A' && character <= L'Z') || (character >= L'0' && character <= L'9') || character == L' ')
        return static_cast<UINT>(character);
    switch (character) {
    case L'/':
    case L'?':
        return 0xBF;
    case L'.':
    case L'>':
        return 0xBE;
    case L',':
    case L'<':
        return 0xBC;
    case L'-':
    case L'_':
        return 0xBD;
    default:
        return 0;
    }
}

}  // namespace

void offscreenReset() {
    resetWindowLayer();
    useBackend(offscreenBackend);
    resetOffscreenState();
    setSystemDpi(96);
}

DWORD offscreenClock() {
    return offscreenState().clock;
}

void offscreenAdvanceClock(DWORD milliseconds) {
    advanceOffscreenClock(offscreenState().clock + milliseconds);
}

void offscreenSetLocalTime(const SYSTEMTIME &time) {
    OffscreenState &state = offscreenState();
    state.timeBase = time;
    state.timeBaseTick = state.clock;
}

void offscreenSetClockLimit(DWORD milliseconds) {
    OffscreenState &state = offscreenState();
    state.clockLimit = state.clock + milliseconds;
}

void offscreenScheduleAt(DWORD tick, std::function<void()> action) {
    offscreenState().schedule.emplace(tick, std::move(action));
}

void offscreenSetDeviceScale(int scale) {
    offscreenState().deviceScale = scale > 0 ? scale : 1;
}

void offscreenSetDpi(int dpi) {
    setSystemDpi(dpi);
}

void offscreenSetMonitorDpi(int dpi) {
    windowLayer().monitorDpi = dpi > 0 ? dpi : 0;
}

void offscreenChangeWindowDpi(HWND hwnd, int dpi, const RECT &suggested) {
    WindowRecord *window = findWindow(hwnd);
    if (window && dpi > 0)
        deliverDpiChange(window, dpi, suggested);
}

void offscreenChangeSystemDpi(int dpi) {
    changeSystemDpi(dpi);
}

void offscreenChangeDeviceScale(HWND hwnd, int scale) {
    offscreenSetDeviceScale(scale);
    WindowRecord *window = findWindow(hwnd);
    if (window && window->scale != offscreenState().deviceScale)
        deliverDeviceScaleChange(window);
}

void offscreenSetDesktopColors(const DesktopColors &colors) {
    offscreenState().desktopColors = colors;
    deliverColorChange();
}

void offscreenSetScreenArea(const RECT &screen, const RECT &workArea) {
    OffscreenState &state = offscreenState();
    state.screen = screen;
    state.workArea = workArea;
}

void offscreenAddMonitor(const RECT &monitor, const RECT &workArea) {
    offscreenState().otherMonitors.emplace_back(monitor, workArea);
}

void offscreenMouseButton(HWND hwnd, UINT message, int x, int y) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return;
    OffscreenState &state = offscreenState();
    const POINT origin = frameClientOrigin(*window);
    state.cursor = {origin.x + x, origin.y + y};
    if (isButtonDown(message))
        state.buttons |= buttonFlag(message);
    else
        state.buttons &= ~buttonFlag(message);
    deliverMouseButton(window, message, x, y, state.buttons);
}

void offscreenClick(HWND hwnd, int x, int y, bool rightButton) {
    offscreenMouseButton(hwnd, rightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, x, y);
    offscreenMouseButton(hwnd, rightButton ? WM_RBUTTONUP : WM_LBUTTONUP, x, y);
}

void offscreenKey(HWND hwnd, UINT virtualKey, WCHAR character, bool alt, bool control, bool shift) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return;
    if (shift)
        deliverKey(window, VK_SHIFT, 0, alt, control, true, true);
    deliverKey(window, virtualKey, character, alt, control, true, shift);
    deliverKey(window, virtualKey, 0, alt, control, false, shift);
    if (shift)
        deliverKey(window, VK_SHIFT, 0, alt, control, false, false);
}

void offscreenAltCharacter(HWND hwnd, WCHAR character) {
    offscreenKey(hwnd, virtualKeyOfCharacter(character), character, true, false);
}

void offscreenCloseButton(HWND hwnd) {
    if (WindowRecord *window = findWindow(hwnd))
        deliverCloseRequest(window);
}

void offscreenResize(HWND hwnd, int outerWidth, int outerHeight) {
    if (WindowRecord *window = findWindow(hwnd))
        deliverResize(window, outerWidth, outerHeight);
}

void offscreenMove(HWND hwnd, int x, int y) {
    if (WindowRecord *window = findWindow(hwnd))
        deliverMove(window, x, y);
}

void offscreenSetCursor(int x, int y) {
    offscreenState().cursor = {x, y};
}

bool offscreenRunUntilIdle() {
    MSG msg = {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT)
            return true;
        PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return false;
}

RECT offscreenWindowRect(HWND hwnd) {
    WindowRecord *window = findWindow(hwnd);
    return window ? window->outer : RECT{};
}

COLORREF offscreenPixel(HWND hwnd, int x, int y) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || x >= clientWidth(*window) || y >= clientHeight(*window))
        return CLR_INVALID;
    return surfacePixel(window->picture, x, y);
}

bool offscreenSaveWindowPng(HWND hwnd, const char *path) {
    WindowRecord *window = findWindow(hwnd);
    return window && window->picture && path &&
           cairo_surface_write_to_png(window->picture, path) == CAIRO_STATUS_SUCCESS;
}

bool offscreenSaveDCPng(HDC dc, const char *path) {
    cairo_surface_t *surface = dc ? surfaceOfDC(dc) : nullptr;
    return surface && path && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

size_t offscreenGdiObjectCount() {
    return liveGdiObjectCount();
}
