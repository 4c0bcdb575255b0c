// The About box's banner at the display scale.
#pragma once

#include "platform/win32.h"

// Above 100 % the template's 96-DPI banner gives way to the banner made for
// the dialog's DPI; at 100 % the template's stays.
void showAboutBanner(HWND dialog);
// The picture control's bitmap is the dialog's to free: taken back and deleted.
void releaseAboutBanner(HWND dialog);
