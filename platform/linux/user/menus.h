// Inside the Linux layer only: popup menus as the layer keeps them, and what
// a backend does to show one.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

struct WindowRecord;

struct MenuItem {
    bool separator = false;
    UINT_PTR id = 0;
    // As the program gave it, "&" mnemonics included.
    std::wstring text;
};

struct MenuRecord {
    HMENU handle = nullptr;
    std::vector<MenuItem> items;
};

struct MenuBackend {
    // Shows the menu with its top-left corner at a screen point and returns
    // once the user has picked an item (its id) or dismissed the menu (0).
    // highlighted: the index of the item that opens highlighted (keyboard
    // mode), or -1 for none. Backends with a display run a nested message loop
    // meanwhile, so the owner's timers and paints go on.
    UINT_PTR (*track)(const MenuRecord &menu, int x, int y, WindowRecord *owner, int highlighted);
};

extern const MenuBackend gtkMenuBackend;
extern const MenuBackend offscreenMenuBackend;

// The menu behind a handle, or null for one that was never made or is destroyed.
MenuRecord *findMenu(HMENU handle);
// How many menus exist (made and not yet destroyed).
size_t liveMenuCount();
// Destroys every menu: the layer back to its start, for tests.
void resetMenus();
// Whether a menu is being tracked now: a second TrackPopupMenu meanwhile fails.
bool menuTracking();
