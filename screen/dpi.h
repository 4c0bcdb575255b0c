// Display scale: every size the program draws is written for 96 DPI (100 %)
// and scaled to the DPI of the monitor the window is on.
#pragma once

#include "platform/win32.h"

struct MainWindow;

const int BASE_DPI = 96;

// A 96-DPI size at dpi: MulDiv(value, dpi, 96), rounded to the nearest pixel.
int scaleToDpi(int value, int dpi);
// The same at the main window's DPI.
int scaleForDpi(const MainWindow &window, int value);

// A function of user32 that older systems may lack, found at run time; null
// where the system does not have it.
FARPROC findUser32Function(const char *name);
// The DPI of the monitor a window is on: GetDpiForWindow where the system has
// it, otherwise (and for a null window) the system DPI, GetDeviceCaps
// LOGPIXELSY of the screen.
int windowDpi(HWND hwnd);
