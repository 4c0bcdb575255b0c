// Moving and sizing windows: every change, whether the user drags a native
// window or a test asks for it, goes through the window procedure first.
//   [X] WM_GETMINMAXINFO before each size change: ptMinTrackSize and ptMaxTrackSize
//       bound the outer size; the minimum also limits the native window, asked
//       again after each move
//   [X] WM_WINDOWPOSCHANGING before each move or size change: SWP_NOSIZE and SWP_NOMOVE
//       set by the procedure refuse that part, changed x, y, cx, cy are honoured
//   [X] WM_WINDOWPOSCHANGED afterwards; DefWindowProcW turns it into WM_MOVE and WM_SIZE
//   [X] a size whose client picture cannot be made is refused (the window keeps its size)
//   [X] CS_HREDRAW and CS_VREDRAW invalidate the whole client area on a size change;
//       without them only the newly uncovered strips become invalid
//   [X] minimised and maximised states as IsIconic, IsZoomed and WM_SIZE see them;
//       minimising, maximising and restoring send WM_WINDOWPOSCHANGING with IsIconic
//       and IsZoomed already changed
//   [X] SetWindowPos with SWP_NOMOVE and SWP_NOSIZE: the same road as a user's move or size;
//       dialogs and their controls are placed by the dialog layer (dialogs.cpp)
//   [ ] ptMaxSize and ptMaxPosition (the backend maximises: the native window, or
//       offscreen the monitor's work area)
//   [ ] z-order, activation and the other SWP_ flags (ignored); the GTK backend does
//       not move or size its native window for SetWindowPos, which the program calls
//       only for WM_DPICHANGED, after which the GTK backend sizes it (gtk/settings.cpp)
#include "platform/linux/user/dialogs.h"
#include "platform/linux/user/windowrecords.h"

namespace {

// The usual smallest outer size a top-level window may be dragged to.
enum { DEFAULT_MIN_TRACK_WIDTH = 136, DEFAULT_MIN_TRACK_HEIGHT = 39 };

MINMAXINFO defaultMinMaxInfo(const FrameMetrics &frame) {
    RECT screen = {}, work = {};
    backend().screenArea(&screen, &work);
    LONG screenWidth = screen.right - screen.left;
    LONG screenHeight = screen.bottom - screen.top;
    MINMAXINFO info = {};
    info.ptMaxSize = {screenWidth + frame.width(), screenHeight + frame.height()};
    info.ptMaxPosition = {-frame.left, -frame.top};
    info.ptMinTrackSize = {DEFAULT_MIN_TRACK_WIDTH, DEFAULT_MIN_TRACK_HEIGHT};
    info.ptMaxTrackSize = info.ptMaxSize;
    return info;
}

LONG clampLength(LONG length, LONG smallest, LONG largest) {
    if (largest > 0 && length > largest)
        length = largest;
    return length < smallest ? smallest : length;
}

int sizeKind(const WindowRecord &window) {
    if (window.iconic)
        return LAYER_SIZE_MINIMIZED;
    return window.maximized ? LAYER_SIZE_MAXIMIZED : LAYER_SIZE_RESTORED;
}

void setSizeLocked(WindowRecord *window, bool locked) {
    if (window->sizeLocked == locked)
        return;
    window->sizeLocked = locked;
    backend().sizeLimitsChanged(window);
}

// Sends WM_WINDOWPOSCHANGING for a change that leaves the rectangle as it is and
// keeps whether the procedure refuses size changes now; null when the window
// went meanwhile.
WindowRecord *askSizeLock(WindowRecord *window) {
    HWND hwnd = window->handle;
    WINDOWPOS pos = {hwnd,
                     nullptr,
                     window->outer.left,
                     window->outer.top,
                     window->outer.right - window->outer.left,
                     window->outer.bottom - window->outer.top,
                     SWP_NOZORDER};
    SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    window = findWindow(hwnd);
    if (window)
        setSizeLocked(window, (pos.flags & SWP_NOSIZE) != 0);
    return window;
}

// Invalidates what a size change from (oldWidth, oldHeight) needs repainted.
void invalidateAfterResize(WindowRecord *window, int oldWidth, int oldHeight) {
    int width = clientWidth(*window);
    int height = clientHeight(*window);
    bool whole = ((window->classStyle & CS_HREDRAW) && width != oldWidth) ||
                 ((window->classStyle & CS_VREDRAW) && height != oldHeight);
    if (whole) {
        invalidateClient(window, nullptr, true);
        return;
    }
    if (width > oldWidth) {
        RECT strip = {oldWidth, 0, width, height};
        invalidateClient(window, &strip, true);
    }
    if (height > oldHeight) {
        RECT strip = {0, oldHeight, width, height};
        invalidateClient(window, &strip, true);
    }
}

// Applies what WM_WINDOWPOSCHANGING left of a change; true when anything changed.
bool applyPlacement(WindowRecord *window, const WINDOWPOS &pos) {
    RECT before = window->outer;
    int oldWidth = clientWidth(*window);
    int oldHeight = clientHeight(*window);
    if (!(pos.flags & SWP_NOMOVE)) {
        window->outer.right += pos.x - window->outer.left;
        window->outer.bottom += pos.y - window->outer.top;
        window->outer.left = pos.x;
        window->outer.top = pos.y;
    }
    if (!(pos.flags & SWP_NOSIZE)) {
        window->outer.right = window->outer.left + pos.cx;
        window->outer.bottom = window->outer.top + pos.cy;
    }
    bool resized = clientWidth(*window) != oldWidth || clientHeight(*window) != oldHeight;
    // A size whose picture the system cannot give is refused: the window keeps the last one that worked.
    if (resized && !allocatePicture(window)) {
        window->outer.right = window->outer.left + (before.right - before.left);
        window->outer.bottom = window->outer.top + (before.bottom - before.top);
        resized = false;
    }
    if (resized)
        invalidateAfterResize(window, oldWidth, oldHeight);
    return resized || before.left != window->outer.left || before.top != window->outer.top ||
           before.right != window->outer.right || before.bottom != window->outer.bottom;
}

}  // namespace

MINMAXINFO askMinMaxInfo(WindowRecord *window) {
    HWND hwnd = window->handle;
    MINMAXINFO info = defaultMinMaxInfo(frameOf(*window));
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    window = findWindow(hwnd);
    if (!window)
        return info;
    const FrameMetrics frame = frameOf(*window);
    int minWidth = info.ptMinTrackSize.x > frame.width() ? info.ptMinTrackSize.x - frame.width() : 0;
    int minHeight = info.ptMinTrackSize.y > frame.height() ? info.ptMinTrackSize.y - frame.height() : 0;
    if (minWidth != window->minClientWidth || minHeight != window->minClientHeight) {
        window->minClientWidth = minWidth;
        window->minClientHeight = minHeight;
        backend().sizeLimitsChanged(window);
    }
    return info;
}

void clampToSizeLimits(WindowRecord *window, const MINMAXINFO &limits) {
    LONG width = clampLength(window->outer.right - window->outer.left, limits.ptMinTrackSize.x,
                             limits.ptMaxTrackSize.x);
    LONG height = clampLength(window->outer.bottom - window->outer.top, limits.ptMinTrackSize.y,
                              limits.ptMaxTrackSize.y);
    window->outer.right = window->outer.left + width;
    window->outer.bottom = window->outer.top + height;
}

RECT requestPlacement(WindowRecord *window, RECT wanted, UINT flags) {
    HWND hwnd = window->handle;
    LONG width = wanted.right - wanted.left;
    LONG height = wanted.bottom - wanted.top;
    bool sizing = !(flags & SWP_NOSIZE) && (width != window->outer.right - window->outer.left ||
                                            height != window->outer.bottom - window->outer.top);
    bool moving = !(flags & SWP_NOMOVE) && (wanted.left != window->outer.left || wanted.top != window->outer.top);
    if (!sizing && !moving)
        return window->outer;
    if (sizing) {
        MINMAXINFO limits = askMinMaxInfo(window);
        width = clampLength(width, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
        height = clampLength(height, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
    }
    UINT asked = (sizing ? 0 : SWP_NOSIZE) | (moving ? 0 : SWP_NOMOVE) | SWP_NOZORDER;
    WINDOWPOS pos = {hwnd, nullptr, wanted.left, wanted.top, width, height, asked};
    SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    window = findWindow(hwnd);
    if (!window)
        return wanted;
    if (sizing)
        setSizeLocked(window, (pos.flags & SWP_NOSIZE) != 0);
    if (applyPlacement(window, pos)) {
        pos.x = window->outer.left;
        pos.y = window->outer.top;
        pos.cx = window->outer.right - window->outer.left;
        pos.cy = window->outer.bottom - window->outer.top;
        SendMessageW(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
        window = findWindow(hwnd);
        // On another monitor the limits may be others (its work area): the
        // native window learns them before the user next sizes it.
        if (window && moving && !sizing)
            askMinMaxInfo(window);
    }
    return window ? window->outer : wanted;
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int width, int height, UINT flags) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return FALSE;
    if (placeDialogWindow(hwnd, x, y, width, height, flags & (SWP_NOSIZE | SWP_NOMOVE)))
        return TRUE;
    requestPlacement(window, RECT{x, y, x + width, y + height}, flags & (SWP_NOSIZE | SWP_NOMOVE));
    return TRUE;
}

bool probeSizeLock(WindowRecord *window) {
    window = askSizeLock(window);
    return window && window->sizeLocked;
}

// The procedure hears of the change first, with IsIconic already telling the
// new state, as on Windows. A minimised window keeps its rectangle here, so
// only what the answer says about size changes from now on is kept.
void setIconic(WindowRecord *window, bool iconic) {
    if (window->iconic == iconic)
        return;
    window->iconic = iconic;
    if (!(window = askSizeLock(window)))
        return;
    invalidateClient(window, nullptr, true);
    SendMessageW(window->handle, WM_SIZE, static_cast<WPARAM>(sizeKind(*window)),
                 MAKELPARAM(clientWidth(*window), clientHeight(*window)));
}

// The same for maximising and restoring; the new size follows from the
// backend, which sizes the window afterwards.
void setMaximized(WindowRecord *window, bool maximized) {
    if (window->maximized == maximized)
        return;
    window->maximized = maximized;
    askSizeLock(window);
}

// Part of DefWindowProcW: what WM_WINDOWPOSCHANGED means for the procedure.
LRESULT defaultWindowPosChanged(HWND hwnd, const WINDOWPOS *pos) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !pos)
        return 0;
    if (!(pos->flags & SWP_NOMOVE)) {
        const POINT origin = frameClientOrigin(*window);
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    window = findWindow(hwnd);
    if (window && !(pos->flags & SWP_NOSIZE))
        SendMessageW(hwnd, WM_SIZE, static_cast<WPARAM>(sizeKind(*window)),
                     MAKELPARAM(clientWidth(*window), clientHeight(*window)));
    return 0;
}
