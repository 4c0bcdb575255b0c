// The right-click copy menu, the copy button's report, and the clipboard.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

HMENU buildCopyMenu(MainWindow &window);
// At the pointer, as a right click opens it, with no entry highlighted.
void showCopyMenu(MainWindow &window, ScreenElement *element);
// As the keyboard opens it: the top-left corner at a point on the screen, the
// first entry highlighted.
void showCopyMenuAt(MainWindow &window, ScreenElement *element, POINT screenPoint);
// What a copy menu entry does for a colour: one of the five formats, or the
// scheme report, confirmed for screen readers and by a note beside element once
// copied; any other command copies nothing.
void runCopyCommand(MainWindow &window, int commandId, COLORREF color, const ScreenElement *element);
// What Enter and a screen reader's default action do on a scheme swatch: its
// colour copied as the menu's first entry copies it.
void copySwatchColor(MainWindow &window, const ScreenElement *swatch);
// The scheme report of the window's scheme area; report holds SCHEME_REPORT_CAPACITY units.
void buildSchemeReport(MainWindow &window, WCHAR *report);
// The report onto the clipboard, confirmed as a copy from element.
void copySchemeReport(MainWindow &window, const ScreenElement *element);
// False when nothing went onto the clipboard (no text, no memory, no clipboard).
bool copyTextToClipboard(const WCHAR *text);
