// The About box's banner at the display scale.
#pragma once

#include "platform/win32.h"

// Above 100 %, or on a device scale above 1, the template's 96-DPI banner
// gives way to the banner made for the dialog's DPI and device pixels; at
// 100 % on pixels of the screen's own size the template's stays.
void showAboutBanner(HWND dialog);
// The picture control's bitmap is the dialog's to free: taken back and deleted.
void releaseAboutBanner(HWND dialog);
