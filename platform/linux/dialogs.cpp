// Modal dialogs: not provided yet; DialogBoxParamW fails at once and the
// window keeps running. The backend table has a `dialogs` slot for them.
//   [ ] DialogBoxParamW (-1), EndDialog, GetDlgItem, SetDlgItemTextW
//   [ ] SetWindowLongW, GetWindowLongW (only dialog controls use them)
#include "platform/win32.h"

INT_PTR DialogBoxParamW(HINSTANCE, LPCWSTR, HWND, DLGPROC, LPARAM) {
    return -1;
}

BOOL EndDialog(HWND, INT_PTR) {
    return FALSE;
}

HWND GetDlgItem(HWND, int) {
    return nullptr;
}

BOOL SetDlgItemTextW(HWND, int, LPCWSTR) {
    return FALSE;
}

LONG SetWindowLongW(HWND, int, LONG) {
    return 0;
}

LONG GetWindowLongW(HWND, int) {
    return 0;
}
