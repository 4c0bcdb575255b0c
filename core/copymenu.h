// The right-click copy menu, the copy button's report, and the clipboard.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

HMENU buildCopyMenu(MainWindow &window);
void showCopyMenu(MainWindow &window, ScreenElement *element);
void copySchemeReport(MainWindow &window);
void copyTextToClipboard(const WCHAR *text);
