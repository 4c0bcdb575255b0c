// The About dialog.
#pragma once

#include "platform/win32.h"

enum {
    IDC_PUBLISHER_LINK = 1000,
    IDC_AUTHOR_LINK = 1001,
    IDC_BANNER = 1002,
};

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
