// Test control of the offscreen popup menus, clipboard and link opening:
// what the next menu returns, which menus were shown, what other programs
// would paste, and which addresses would have been opened.
//
// offscreenResetCopyServices() belongs beside offscreenReset() in a fixture's
// SetUp: it destroys every menu, empties and closes the clipboard and forgets
// what was recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/linux/user/menus.h"
#include "platform/win32.h"

void offscreenResetCopyServices();

// Menus. TrackPopupMenu returns the id set here once (0 after that: dismissed);
// an id that no item of the menu has also counts as dismissing it.
void offscreenSetMenuChoice(UINT_PTR id);
struct OffscreenShownMenu {
    std::vector<MenuItem> items;
    // The point it was shown at, in screen coordinates, and its owner.
    POINT point;
    HWND owner;
    // The item it opened highlighted on, -1 for none.
    int highlighted;
};
// Every menu shown since the reset, in order.
const std::vector<OffscreenShownMenu> &offscreenShownMenus();
// Menus made and not yet destroyed.
size_t offscreenLiveMenus();

// Clipboard. What another program pasting now would get; false when the
// clipboard holds no text for it.
bool offscreenPastedText(std::wstring *text);
// How often the program has changed what other programs paste.
int offscreenClipboardChanges();
// The formats the clipboard holds and the byte size of one of their blocks (0 when absent).
std::vector<UINT> offscreenClipboardFormats();
SIZE_T offscreenClipboardBlockSize(UINT format);
// Another program copies text: the clipboard's blocks are gone once it is next opened.
void offscreenOtherProgramCopies(const std::wstring &text);
// Another program keeps the clipboard open: OpenClipboard fails meanwhile.
void offscreenHoldClipboard(bool held);

// ShellExecuteW: the addresses it would have opened, in order.
const std::vector<std::wstring> &offscreenOpenedAddresses();
