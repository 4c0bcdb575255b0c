// Display scale: every size the program draws is written for 96 DPI (100 %)
// and scaled to the DPI of the monitor the window is on. Where the system
// draws the window's pixels larger still (a device scale), pictures are chosen
// for the pixels they land on.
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
// Device pixels per logical pixel of a window: 1 where the window's pixels are
// the screen's, as Windows gives a DPI-aware window; 2 where the system draws
// each of them as 2 x 2 (LogicalToPhysicalPointForPerMonitorDPI).
int windowDeviceScale(HWND hwnd);
