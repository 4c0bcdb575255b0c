// Start-up: the window class, the main window and the screen it shows.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// The title and class name from the string table, 100 units each.
extern WCHAR windowTitle[100];
extern WCHAR windowClassName[100];

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
// The entry point's steps before the loop; false when the window could not be created.
bool startProgram(HINSTANCE instance, int showCommand);
// Runs until WM_QUIT and returns its exit code.
int runMessageLoop(HINSTANCE instance);
void registerWindowClass(HINSTANCE instance);
bool createMainWindow(HINSTANCE instance, MainWindow &window);
LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
