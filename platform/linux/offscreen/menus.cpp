// Popup menus without a display: a menu records what it shows and returns
// the choice a test has made (copycontrol.h).
//   [X] the items, the point, the owner and the highlighted item of every menu shown
//   [X] the chosen id once, 0 (dismissed) when none was set or no item has it
//   [ ] a nested message loop: the choice is there at once, so nothing waits
#include "platform/linux/user/menus.h"
#include "platform/linux/offscreen/copystate.h"
#include "platform/linux/user/windowrecords.h"

namespace {

bool hasItem(const MenuRecord &menu, UINT_PTR id) {
    for (const MenuItem &item : menu.items) {
        if (!item.separator && item.id == id)
            return true;
    }
    return false;
}

UINT_PTR offscreenTrackMenu(const MenuRecord &menu, int x, int y, WindowRecord *owner, int highlighted) {
    OffscreenCopyState &state = offscreenCopyState();
    state.shownMenus.push_back(OffscreenShownMenu{menu.items, POINT{x, y}, owner->handle, highlighted});
    UINT_PTR chosen = state.menuChoice;
    state.menuChoice = 0;
    return chosen != 0 && hasItem(menu, chosen) ? chosen : 0;
}

}  // namespace

const MenuBackend offscreenMenuBackend = {
    offscreenTrackMenu,
};
