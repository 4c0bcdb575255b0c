// Keyboard access to the main window: one keyboard focus among the five header
// buttons, the palette grid and the scheme swatches, moved and used by keys and
// moved by clicks, with a focus ring that stays hidden until the keyboard is
// first used.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

enum {
    HEADER_BUTTON_COUNT = 5,
    SCHEME_STOP_COLUMNS = 3,
    SCHEME_STOP_PLACES = 4,
};

// The element that holds the keyboard focus: a header button, a visible palette
// cell or a scheme swatch. Before any key moved it, the grid's first cell (Red
// "50"); null only while neither the palette nor the buttons exist.
ScreenElement *keyboardFocusElement(const MainWindow &window);
// Whether the focus ring shows: from the first key use until the next mouse click.
bool keyboardFocusShown(const MainWindow &window);
// Every focus change by the keys or from outside goes through here. It shows
// the ring and repaints the old and the new element. An element that cannot
// hold the focus is refused.
void moveKeyboardFocus(MainWindow &window, ScreenElement *element);
// The header buttons, the visible palette cells and the scheme swatches; hidden cells never.
bool takesKeyboardFocus(const MainWindow &window, const ScreenElement *element);
// A mouse click hides the ring until the next key use; the focus stays where it is.
void hideKeyboardFocus(MainWindow &window);
// A mouse press hides the ring; on an element that can hold the focus it also
// moves the focus there, so the keys go on from the element clicked; on
// anything else the focus stays where it is.
void focusClickedElement(MainWindow &window, ScreenElement *element);
// The header buttons in screen order, left to right: the button at index, or
// null outside 0..HEADER_BUTTON_COUNT - 1; an element's index, or -1.
ScreenElement *headerButton(const MainWindow &window, int index);
int headerButtonIndex(const MainWindow &window, const ScreenElement *element);
// The grid cell Tab enters the grid at: the last one that held the focus, at first Red "50".
ScreenElement *keyboardGridEntry(const MainWindow &window);
// The swatch Tab enters the scheme swatches at: the last one that held the focus,
// at first the primary colour's.
ScreenElement *keyboardSchemeEntry(const MainWindow &window);
// The scheme swatches in columns as the screen shows them, left to right: the
// tint chips, the primary colours, the accent colours. The swatch at a place,
// top to bottom, or null where a column has none.
ScreenElement *schemeStopSwatch(const MainWindow &window, int column, int place);
// Where an element sits in those columns; false when it is not one of them.
// Either output may be null.
bool schemeStopPlace(const MainWindow &window, const ScreenElement *element, int *column, int *place);
// Ends the pressed look of a header button held down by Enter or Space, without a click.
void releaseKeyPressedButton(MainWindow &window);

// WM_KEYDOWN and WM_SYSKEYDOWN: the focus keys; every other key gets default handling.
LRESULT onKeyDown(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam);
// WM_KEYUP and WM_SYSKEYUP: a header button pressed by Enter or Space clicks on release.
LRESULT onKeyUp(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam);
