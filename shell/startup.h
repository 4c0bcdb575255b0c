// Start-up: the window class, the main window and the screen it shows.
#pragma once

#include "platform/win32.h"

struct MainWindow;

void registerWindowClass(HINSTANCE instance);
bool createMainWindow(HINSTANCE instance, MainWindow &window);
LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
