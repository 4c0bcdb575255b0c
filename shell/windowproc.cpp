// The main window's message handling: painting, pointer input, element clicks,
// the command table, and the intro and clock timers.
#include "shell/windowproc.h"

#include <algorithm>

#include "about/about.h"
#include "core/commands.h"
#include "intro/spinner.h"
#include "resources/resource.h"
#include "screen/compose.h"
#include "screen/contrast.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/mainwindow.h"
#include "screen/selection.h"
#include "shell/accessibleannounce.h"
#include "shell/accesschildren.h"
#include "shell/accessible.h"
#include "shell/backbuffer.h"
#include "shell/copymenu.h"
#include "shell/copynote.h"
#include "shell/keyboard.h"
#include "shell/pointer.h"
#include "shell/program.h"
#include "shell/windowicons.h"

enum {
    INTRO_FRAME_MS = 60,
    CLOCK_PERIOD_MS = 100,
};

static LRESULT defaultHandling(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window.hwnd, message, wParam, lParam);
}

// The work area of the monitor the window is on: a laptop's screen beside a
// larger monitor is smaller and often at a higher scale.
static RECT workAreaOf(const MainWindow &window) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window.hwnd, MONITOR_DEFAULTTONEAREST), &monitor))
        return monitor.rcWork;
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// The layout asks for 640 x 480 at the window's scale, but never for more than
// its monitor's work area: a larger minimum would push part of the window off
// the screen for good, and would even make a maximised window outgrow the work
// area. What does not fit is drawn as at the minimum size and clipped. The
// maximised size and place are the system's.
static LRESULT onGetMinMaxInfo(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    MINMAXINFO *info = reinterpret_cast<MINMAXINFO *>(lParam);
    const RECT work = workAreaOf(window);
    info->ptMinTrackSize.x = std::min<LONG>(scaleForDpi(window, MIN_TRACK_WIDTH), work.right - work.left);
    info->ptMinTrackSize.y = std::min<LONG>(scaleForDpi(window, MIN_TRACK_HEIGHT), work.bottom - work.top);
    return defaultHandling(window, WM_GETMINMAXINFO, wParam, lParam);
}

static void endIntro(MainWindow &window);

// The intro picture is as large as the client area, so the window stays put
// while it runs. A minimise or a maximise (started so, or asked for by the
// system meanwhile) is the exception: the window is already marked iconic or
// zoomed here. Held in place, a minimised window would stay on screen full
// size with nothing drawn behind it, and a maximised one would keep its normal
// size under a maximised frame. The intro ends at once instead: the maximised
// window shows the finished screen at its full size, and a minimised one at
// its first restore.
static LRESULT onWindowPosChanging(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    if (window.introSpinner && (IsIconic(window.hwnd) || IsZoomed(window.hwnd)))
        endIntro(window);
    if (window.introSpinner)
        reinterpret_cast<WINDOWPOS *>(lParam)->flags |= SWP_NOSIZE | SWP_NOMOVE;
    return defaultHandling(window, WM_WINDOWPOSCHANGING, wParam, lParam);
}

static LRESULT onSysCommand(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    if (window.introSpinner)
        return 0;
    return defaultHandling(window, WM_SYSCOMMAND, wParam, lParam);
}

// Whether the last frame was shown or not: its timer goes with the spinner, and the clock starts.
static void endIntro(MainWindow &window) {
    KillTimer(window.hwnd, TIMER_INTRO);
    releaseIntro(window);
    InvalidateRect(window.hwnd, nullptr, TRUE);
    SetTimer(window.hwnd, TIMER_CLOCK, CLOCK_PERIOD_MS, nullptr);
    notifyFocusMoved(window);
}

// The window reached a monitor of another scale. An intro still running ends:
// its picture is of the old scale, and its lock would hold the old size.
static LRESULT onDpiChanged(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    if (window.introSpinner)
        endIntro(window);
    setScreenDpi(window, LOWORD(wParam));
    updateWindowIcons(window);
    const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
    if (suggested)
        SetWindowPos(window.hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// High contrast went on or off, or its colours changed: the screen is drawn
// again in what the system asks for now. An intro still running ends, as its
// picture shows the old colours.
static LRESULT onSystemColorsChanged(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (readContrastSettings(window)) {
        if (window.introSpinner)
            endIntro(window);
        discardBackBuffer(window);
    }
    return defaultHandling(window, message, wParam, lParam);
}

static LRESULT onElementClicked(MainWindow &window, ScreenElement *element) {
    if (element->kind == PaletteSwatch) {
        selectSwatch(window, element);
        notifyMarkChanges(window);
        announcePick(window, element);
    } else if (element->commandId != 0)
        PostMessageW(window.hwnd, WM_COMMAND, static_cast<WPARAM>(element->commandId), 0);
    return 0;
}

static LRESULT onElementRightClicked(MainWindow &window, ScreenElement *element) {
    if (element->kind == PaletteSwatch || element->kind == SchemeSwatch)
        showCopyMenu(window, element);
    return 0;
}

LRESULT dispatchMainMessage(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        disconnectAccessible(window);
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        return paintWindow(window);
    case WM_ERASEBKGND:
        return 1;
    case WM_GETMINMAXINFO:
        return onGetMinMaxInfo(window, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        return onWindowPosChanging(window, wParam, lParam);
    case WM_DPICHANGED:
        return onDpiChanged(window, wParam, lParam);
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        return onSystemColorsChanged(window, message, wParam, lParam);
    case WM_COMMAND:
        return handleCommand(window, wParam, lParam);
    case WM_SYSCOMMAND:
        return onSysCommand(window, wParam, lParam);
    case WM_TIMER:
        return handleTimer(window, wParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return onKeyDown(window, message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return onKeyUp(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        return onLeftButtonDown(window, wParam, lParam);
    case WM_LBUTTONUP:
        return onLeftButtonUp(window, wParam, lParam);
    case WM_RBUTTONDOWN:
        return onRightButtonDown(window, wParam, lParam);
    case WM_RBUTTONUP:
        return onRightButtonUp(window, wParam, lParam);
    case WM_GETOBJECT:
        return onGetObject(window, wParam, lParam);
    case WM_SETFOCUS:
        notifyFocusMoved(window);
        return defaultHandling(window, message, wParam, lParam);
    case WM_ELEMENT_CLICKED:
        return onElementClicked(window, reinterpret_cast<ScreenElement *>(lParam));
    case WM_ELEMENT_RCLICKED:
        return onElementRightClicked(window, reinterpret_cast<ScreenElement *>(lParam));
    default:
        return defaultHandling(window, message, wParam, lParam);
    }
}

LRESULT handleCommand(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case CMD_ABOUT:
        DialogBoxParamW(window.hinstance, MAKEINTRESOURCEW(IDD_ABOUTBOX), window.hwnd, aboutDialogProc,
                        window.language);
        notifyFocusMoved(window);
        break;
    case CMD_RANDOM:
        randomScheme(window);
        notifyMarkChanges(window);
        announceRandomScheme(window);
        break;
    case CMD_LANG_CHINESE:
    case CMD_LANG_ENGLISH:
        applyLanguage(window, LOWORD(wParam));
        notifyNamesChanged(window);
        announceLanguage(window);
        break;
    case CMD_COPY_ALL:
        copySchemeReport(window, window.copyButton);
        break;
    default:
        break;
    }
    return DefWindowProcW(window.hwnd, WM_COMMAND, wParam, lParam);
}

static void showNextIntroFrame(MainWindow &window) {
    HDC windowDC = GetDC(window.hwnd);
    advanceIntroSpinner(window.introSpinner, window.backDC, windowDC);
    ReleaseDC(window.hwnd, windowDC);
    SetTimer(window.hwnd, TIMER_INTRO, INTRO_FRAME_MS, nullptr);
}

// Killed and set again on every tick, so intro ticks never queue up.
static void onIntroTick(MainWindow &window) {
    KillTimer(window.hwnd, TIMER_INTRO);
    if (!window.introSpinner)
        return;
    if (window.introSpinner->frameIndex > window.introSpinner->segmentCount)
        endIntro(window);
    else
        showNextIntroFrame(window);
}

LRESULT handleTimer(MainWindow &window, UINT_PTR timerId) {
    if (timerId == TIMER_INTRO)
        onIntroTick(window);
    else if (timerId == TIMER_CLOCK)
        refreshClock(window, true);
    else if (timerId == TIMER_COPY_NOTE)
        endCopyNote(window);
    return 0;
}

// The clock shows minutes, so the caption and the screen change only when the minute does.
void refreshClock(MainWindow &window, bool repaint) {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    ScreenElement *clock = window.previewClock;
    bool hasText = clock && clock->text;
    if (hasText && window.clockTime.wHour == now.wHour && window.clockTime.wMinute == now.wMinute)
        return;
    window.clockTime = now;
    WCHAR buffer[260];
    swprintf(buffer, 260, L"%02d:%02d", now.wHour, now.wMinute);
    if (!clock)
        return;
    setElementText(clock, buffer);
    notifyTextChanged(window, clock);
    if (repaint)
        repaintElement(window, clock);
}
