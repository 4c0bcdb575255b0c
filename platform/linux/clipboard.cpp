// The clipboard: not provided yet; OpenClipboard fails, so a copy changes
// nothing. The backend table has a `clipboard` slot for it.
//   [ ] OpenClipboard, EmptyClipboard, SetClipboardData, GetClipboardData, CloseClipboard
#include "platform/win32.h"

BOOL OpenClipboard(HWND) {
    return FALSE;
}

BOOL EmptyClipboard() {
    return FALSE;
}

HANDLE SetClipboardData(UINT, HANDLE) {
    return nullptr;
}

HANDLE GetClipboardData(UINT) {
    return nullptr;
}

BOOL CloseClipboard() {
    return FALSE;
}
