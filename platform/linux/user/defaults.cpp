// DefWindowProcW: what a top-level window does with the messages its
// procedure leaves to the system.
//   [X] WM_NCCREATE: TRUE, so creation goes on
//   [X] WM_CLOSE: DestroyWindow
//   [X] WM_SYSCOMMAND: SC_CLOSE sends WM_CLOSE; SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE
//       go to the native window
//   [X] WM_SYSKEYDOWN VK_F4 with Alt held posts WM_SYSCOMMAND SC_CLOSE
//   [X] WM_PAINT: validates (BeginPaint, EndPaint)
//   [X] WM_SETTEXT: stores the title and gives it to the native window
//   [X] WM_GETICON: the window's own icon (ICON_BIG) or small icon (ICON_SMALL),
//       else the class's; WM_SETICON sets the window's own and returns the one it replaces
//   [ ] the GTK backend's native window keeps the class icons whatever WM_SETICON sets
//   [X] WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE
//   [X] everything else: 0, WM_ERASEBKGND included (the class brush is not painted)
//   [ ] SC_MOVE, SC_SIZE, SC_KEYMENU and the window menu; F10 and Alt alone open nothing
#include "platform/linux/user/windowrecords.h"

namespace {

LRESULT onSysCommand(WindowRecord *window, UINT command) {
    switch (command) {
    case SC_CLOSE:
        SendMessageW(window->handle, WM_CLOSE, 0, 0);
        return 0;
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_RESTORE:
        backend().systemCommand(window, command);
        return 0;
    default:
        return 0;
    }
}

LRESULT onSetText(WindowRecord *window, LPCWSTR text) {
    window->title = text ? text : L"";
    backend().titleChanged(window);
    return TRUE;
}

LRESULT onGetIcon(const WindowRecord &window, WPARAM kind) {
    HICON icon = kind == ICON_SMALL ? window.ownSmallIcon : window.ownIcon;
    if (!icon)
        icon = kind == ICON_SMALL ? window.smallIcon : window.icon;
    if (!icon)
        icon = kind == ICON_SMALL ? window.icon : window.smallIcon;
    return reinterpret_cast<LRESULT>(icon);
}

LRESULT onSetIcon(WindowRecord *window, WPARAM kind, HICON icon) {
    HICON &own = kind == ICON_SMALL ? window->ownSmallIcon : window->ownIcon;
    HICON previous = own;
    own = icon;
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT validate(HWND hwnd) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are the system's own.
        return onSysCommand(window, static_cast<UINT>(wParam & 0xFFF0));
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (lParam & LAYER_KEY_CONTEXT_ALT))
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_PAINT:
        return validate(hwnd);
    case WM_SETTEXT:
        return onSetText(window, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETICON:
        return onGetIcon(*window, wParam);
    case WM_SETICON:
        return onSetIcon(window, wParam, reinterpret_cast<HICON>(lParam));
    case WM_WINDOWPOSCHANGED:
        return defaultWindowPosChanged(hwnd, reinterpret_cast<const WINDOWPOS *>(lParam));
    default:
        return 0;
    }
}
