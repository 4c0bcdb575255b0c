// Keyboard access to the main window: one keyboard focus among the five header
// buttons and the palette grid, moved and used by keys, with a dotted focus
// rectangle that stays hidden until the keyboard is first used.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// The element that holds the keyboard focus: a header button or a visible palette
// cell. Before any key moved it, the grid's first cell (Red "50"); null only while
// neither the palette nor the buttons exist.
ScreenElement *keyboardFocusElement(const MainWindow &window);
// Whether the focus rectangle shows: from the first key use until the next mouse click.
bool keyboardFocusShown(const MainWindow &window);
// Every focus change goes through here, from keys and from outside alike. It shows
// the rectangle and repaints the old and the new element. An element that cannot
// hold the focus is refused.
void moveKeyboardFocus(MainWindow &window, ScreenElement *element);
// The header buttons and the visible palette cells; hidden cells never.
bool takesKeyboardFocus(const MainWindow &window, const ScreenElement *element);
// A mouse click hides the rectangle until the next key use; the focus stays where it is.
void hideKeyboardFocus(MainWindow &window);
// Draws the focus rectangle into dc if it shows; the screen picture calls it last.
void drawKeyboardFocus(const MainWindow &window, HDC dc);
// The grid cell Tab enters the grid at: the last one that held the focus, at first Red "50".
ScreenElement *keyboardGridEntry(const MainWindow &window);
// Ends the pressed look of a header button held down by Enter or Space, without a click.
void releaseKeyPressedButton(MainWindow &window);

// WM_KEYDOWN and WM_SYSKEYDOWN: the focus keys; every other key gets default handling.
LRESULT onKeyDown(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam);
// WM_KEYUP and WM_SYSKEYUP: a header button pressed by Enter or Space clicks on release.
LRESULT onKeyUp(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam);
