// Popup menus: not provided yet; every call fails the documented way, so a
// right click opens nothing. The backend table has a `menus` slot for them.
//   [ ] CreatePopupMenu, AppendMenuW, TrackPopupMenu, DestroyMenu
#include "platform/win32.h"

HMENU CreatePopupMenu() {
    return nullptr;
}

BOOL AppendMenuW(HMENU, UINT, UINT_PTR, LPCWSTR) {
    return FALSE;
}

BOOL TrackPopupMenu(HMENU, UINT, int, int, int, HWND, const RECT *) {
    return FALSE;
}

BOOL DestroyMenu(HMENU) {
    return FALSE;
}
