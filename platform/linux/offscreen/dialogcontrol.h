// Test control of offscreen dialogs. DialogBoxParamW runs its nested loop
// until the dialog ends, so a test acts from inside that loop: it sets
// offscreenWhenDialogShown before the dialog opens, and the action runs once
// the dialog is up, from the dialog's own loop. The action (or test actions it
// schedules with offscreenScheduleAt) reads the dialog and ends it.
//
// The dialog is a window like any other: GetWindowTextW reads its caption,
// offscreenKey(dialog, VK_ESCAPE, 0x1B) and offscreenKey(dialog, VK_RETURN,
// L'\r') press Escape and Enter, offscreenCloseButton(dialog) its close button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

// Runs action once, for the next dialog that is shown, with its handle.
void offscreenWhenDialogShown(std::function<void(HWND dialog)> action);

// The dialog on top, or null when none is open.
HWND offscreenActiveDialog();

// A window's whole text: a dialog's caption, a control's text (a link
// control's markup); empty for a bad handle.
std::wstring offscreenWindowText(HWND hwnd);

// The controls of a dialog in template order, and a control's box in pixels
// of the dialog's client area ({0, 0, 0, 0} for a bad handle).
std::vector<HWND> offscreenDialogControls(HWND dialog);
RECT offscreenControlBox(HWND control);

// A link control's anchors as it shows them, and the text it shows.
struct OffscreenLink {
    std::wstring text;
    std::wstring url;
};
std::vector<OffscreenLink> offscreenLinks(HWND control);
std::wstring offscreenShownText(HWND control);

// The user clicks a button, or the anchor with this index (0 for the first)
// of a link control; posted as the native backend posts them. False when
// there is no such button or anchor.
bool offscreenPressButton(HWND dialog, int id);
bool offscreenClickLink(HWND dialog, int id, int anchorIndex);
// The user presses Enter while the anchor with this index of a link control
// has the focus; false when there is no such anchor.
bool offscreenPressEnterOnLink(HWND dialog, int id, int anchorIndex);
