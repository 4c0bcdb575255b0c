// The About dialog.
#pragma once

#include "platform/win32.h"
// The ids of its controls.
#include "resources/resource.h"

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
