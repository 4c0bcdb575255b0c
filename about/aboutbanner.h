// The About box's banner at the display scale.
#pragma once

#include "platform/win32.h"

// Above 100 %, or on a device scale above 1, the template's 96-DPI banner
// gives way to the banner made for the dialog's DPI and device pixels; at
// 100 % on pixels of the screen's own size the template's stays.
void showAboutBanner(HWND dialog);
// A dialog narrower than its banner grows to the banner's width, its left
// margin repeated on the right, stays centred where it was, and its lines and
// button move to stay centred under the banner. Measured in pixels: the
// template's dialog units depend on the dialog font, the banner's size does not.
void fitAboutBoxToBanner(HWND dialog);
// The picture control's bitmap is the dialog's to free: taken back and deleted.
void releaseAboutBanner(HWND dialog);
