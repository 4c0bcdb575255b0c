// Test control of the offscreen platform: the clock, synthetic input that
// takes the same road as real input, and the pixels of a window.
//
// A test calls offscreenReset() first (a fixture's SetUp): it selects the
// offscreen backend whatever SWATCHERY_PLATFORM says and forgets every window,
// class, message and timer without sending anything. Windows are then made
// with the ordinary calls (RegisterClassExW, CreateWindowExW, ShowWindow).
//
// Time stands still unless a test moves it: offscreenAdvanceClock moves it by
// hand, and GetMessageW with nothing to return moves it to the next due timer
// or scheduled test action, so a whole program run is deterministic. With
// nothing at all to wait for, or a wait beyond the clock limit, GetMessageW
// prints why on stderr and aborts instead of hanging.
#pragma once

#include <functional>
#include <vector>

#include "platform/linux/user/syscolors.h"
#include "platform/win32.h"

// Back to the start: no windows, classes, messages, timers or scheduled
// actions; clock 0, local time 2024-03-15 10:30:00.000, cursor at (0, 0),
// no buttons held, device scale 1, 96 DPI, clock limit one hour, a 1920 x 1080
// screen with the work area (0, 0, 1920, 1040).
void offscreenReset();

// The clock (GetTickCount). Advancing runs the scheduled actions that fall due
// on the way, each at its own tick; timers due meanwhile get their WM_TIMER
// (one each) the next time the queue is read.
DWORD offscreenClock();
void offscreenAdvanceClock(DWORD milliseconds);
// The local time from now on; it runs on with the clock.
void offscreenSetLocalTime(const SYSTEMTIME &time);
// How far from now GetMessageW may move the clock by itself before it aborts.
void offscreenSetClockLimit(DWORD milliseconds);
// Runs action when the clock reaches tick: while GetMessageW waits, during
// offscreenAdvanceClock, or at the next PeekMessageW/GetMessageW when the tick
// has already passed. Actions may inject input, post messages or schedule more.
void offscreenScheduleAt(DWORD tick, std::function<void()> action);

// Device pixels per logical pixel for windows created afterwards (HiDPI), and
// for the screen's DC and dialogs from now on.
void offscreenSetDeviceScale(int scale);
// The desktop's scale changes while the window is open: it gets a picture of
// the new scale and WM_DPICHANGED at its unchanged DPI and place.
void offscreenChangeDeviceScale(HWND hwnd, int scale);
// The display scale Windows reports as a DPI (120 for 125 %, 144 for 150 %,
// 192 for 200 %): GetDeviceCaps LOGPIXELSX and LOGPIXELSY from now on, and
// GetDpiForWindow of windows created afterwards.
void offscreenSetDpi(int dpi);
// The DPI of the monitor new windows open on, when it differs from the system
// DPI (the user changed the scale and did not sign in again); 0: the system DPI.
void offscreenSetMonitorDpi(int dpi);
// The window reaches a monitor of another DPI: GetDpiForWindow reports dpi
// from now on, and the window gets WM_DPICHANGED with the outer rectangle the
// system suggests, as a per-monitor aware window does on Windows.
void offscreenChangeWindowDpi(HWND hwnd, int dpi, const RECT &suggested);
// The desktop's text DPI changes while the program runs (the GTK backend
// follows the desktop's setting the same way): the system DPI from now on,
// and WM_DPICHANGED to every window of another DPI, suggesting its outer size
// scaled from the same top-left corner.
void offscreenChangeSystemDpi(int dpi);
// The desktop's high-contrast setting and colours (SPI_GETHIGHCONTRAST,
// GetSysColor) from now on; the windows that are open get WM_SETTINGCHANGE and
// WM_SYSCOLORCHANGE, as after the user changed them. offscreenReset() brings
// back Windows' default colours without high contrast.
void offscreenSetDesktopColors(const DesktopColors &colors);
// The primary monitor and its work area (SPI_GETWORKAREA) for windows created
// afterwards, such as a small screen or a laptop at 200 % scaling.
void offscreenSetScreenArea(const RECT &screen, const RECT &workArea);
// Another monitor beside the primary one, such as a laptop's screen next to a
// larger monitor: MonitorFromWindow finds it for a window moved onto it, and
// the window maximises there.
void offscreenAddMonitor(const RECT &monitor, const RECT &workArea);

// Input, posted to the queue as the native backend posts it. Coordinates are
// client coordinates; the cursor moves there (GetCursorPos follows).
// message is WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN or WM_RBUTTONUP.
void offscreenMouseButton(HWND hwnd, UINT message, int x, int y);
// Press and release of the left (or right) button at one point.
void offscreenClick(HWND hwnd, int x, int y, bool rightButton = false);
// Press and release of a key: the key-down carries the character it types
// (0 for none), which TranslateMessage turns into WM_CHAR, or WM_SYSCHAR
// while Alt is held (the key messages are then WM_SYSKEYDOWN/WM_SYSKEYUP).
// With shift, the Shift key goes down before and up after it, as a hand does it.
void offscreenKey(HWND hwnd, UINT virtualKey, WCHAR character, bool alt = false, bool control = false,
                  bool shift = false);
// Alt held while typing a character, e.g. Alt+"?": the key of a US layout.
void offscreenAltCharacter(HWND hwnd, WCHAR character);
// The close button of the frame.
void offscreenCloseButton(HWND hwnd);
// The user drags the frame to a new outer size, or the window to a new place.
void offscreenResize(HWND hwnd, int outerWidth, int outerHeight);
void offscreenMove(HWND hwnd, int x, int y);
// The pointer's position in screen coordinates.
void offscreenSetCursor(int x, int y);

// Takes, translates and dispatches every message there is now, without
// moving the clock; stops at WM_QUIT and leaves it for GetMessageW. True when
// WM_QUIT is waiting.
bool offscreenRunUntilIdle();

// A window's outer rectangle in screen coordinates, frame included; all zero
// for a bad handle.
RECT offscreenWindowRect(HWND hwnd);
// The pixel a window shows at a client point (logical coordinates), as a
// COLORREF; CLR_INVALID outside the client area or for a bad handle.
COLORREF offscreenPixel(HWND hwnd, int x, int y);
// Saves a window's client picture, or what a DC draws into, as PNG.
bool offscreenSaveWindowPng(HWND hwnd, const char *path);
bool offscreenSaveDCPng(HDC dc, const char *path);

// How many GDI objects are live, as Windows counts a process's GDI handles.
size_t offscreenGdiObjectCount();

// Accessibility events: every NotifyWinEvent call since the last reset or clear,
// in order.
struct OffscreenWinEvent {
    HWND hwnd;
    DWORD event;
    LONG objectId;
    LONG childId;
};
const std::vector<OffscreenWinEvent> &offscreenWinEvents();
void offscreenClearWinEvents();
