// What the client area's accessible children are: ids, names, values, roles,
// states, and the events that tell assistive technology when they change.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

enum {
    ACCESSIBLE_TEXT_CAPACITY = 260,
};

// Children 1..N in screen order: the five header buttons, the visible palette
// cells row by row, then the scheme swatches and the tint chips.
LONG accessibleChildCount(const MainWindow &window);
// The element of child id, or null when there is none.
ScreenElement *accessibleChild(const MainWindow &window, LONG id);
// The child id of an element, or CHILDID_SELF when it is not a child.
LONG accessibleChildId(const MainWindow &window, const ScreenElement *element);

// Each writes its text (ACCESSIBLE_TEXT_CAPACITY units) and returns false when
// the child has none.
bool accessibleName(const MainWindow &window, const ScreenElement *element, WCHAR *text);
bool accessibleValue(const ScreenElement *element, WCHAR *text);
bool accessibleDescription(const MainWindow &window, const ScreenElement *element, WCHAR *text);
bool accessibleDefaultAction(const ScreenElement *element, WCHAR *text);
LONG accessibleRole(const ScreenElement *element);
LONG accessibleState(const MainWindow &window, const ScreenElement *element);

// Events. Focus: the keyboard focus moved. Marks: a pick changed the palette's
// marks and the scheme's colours. Names: the language changed.
void notifyFocusMoved(const MainWindow &window);
void notifyMarkChanges(MainWindow &window);
void notifyNamesChanged(const MainWindow &window);
