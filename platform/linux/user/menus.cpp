// Popup menus: the layer keeps each menu's items and lets the backend show it.
//   [X] CreatePopupMenu, DestroyMenu (a destroyed or unknown handle fails)
//   [X] AppendMenuW with MF_STRING (id and text, "&" marks the mnemonic) and MF_SEPARATOR
//   [X] TrackPopupMenu at a screen point, top-left corner there; with TPM_RETURNCMD it
//       returns the chosen id (0 when dismissed) and posts nothing, without it
//       it posts WM_COMMAND with the id to the owner and returns TRUE
//   [X] either mouse button picks an item (TPM_RIGHTBUTTON); Escape or a click
//       elsewhere dismisses
//   [X] Down and Up key messages already in the thread's queue when the menu opens
//       are the menu's, as in the system's menu loop: they move the highlight (a
//       Down posted before TrackPopupMenu opens it on its first item); key releases
//       before them are used up too
//   [ ] other alignment flags, TPM_LEFTBUTTON's left-only picking, TPM_NONOTIFY,
//       the exclusion rectangle; one menu at a time (a nested TrackPopupMenu fails)
//   [ ] MF_POPUP submenus, MF_BITMAP, MF_OWNERDRAW, MF_GRAYED, MF_CHECKED: refused
//   [ ] menu bars, InsertMenuItemW, ModifyMenuW, other menu calls
#include "platform/linux/user/menus.h"

#include <map>
#include <memory>

#include "platform/linux/user/windowrecords.h"

namespace {

struct MenuLayer {
    std::map<HMENU, std::unique_ptr<MenuRecord>> menus;
    uintptr_t nextHandle = 0x30000;
    bool tracking = false;
};

MenuLayer &menuLayer() {
    static MenuLayer layer;
    return layer;
}


const MenuBackend *menuBackend() {
    return backend().menus;
}

bool selectable(const MenuRecord &menu, int index) {
    return index >= 0 && index < static_cast<int>(menu.items.size()) && !menu.items[index].separator;
}

// The next item that is no separator, going round; -1 with none.
int stepHighlight(const MenuRecord &menu, int from, int step) {
    int count = static_cast<int>(menu.items.size());
    int index = from < 0 ? (step > 0 ? -1 : count) : from;
    for (int tries = 0; tries < count; ++tries) {
        index = (index + step + count) % count;
        if (selectable(menu, index))
            return index;
    }
    return -1;
}

bool menuKey(const MSG &msg) {
    bool released = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    return released || (msg.message == WM_KEYDOWN && (msg.wParam == VK_DOWN || msg.wParam == VK_UP));
}

// Takes the key messages at the front of the queue that the menu uses up: Down
// and Up, and releases of keys (those of the keys that opened it among them).
int takeQueuedHighlight(const MenuRecord &menu) {
    int highlighted = -1;
    MSG msg = {};
    while (PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_SYSKEYUP, PM_NOREMOVE) && menuKey(msg)) {
        PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_SYSKEYUP, PM_REMOVE);
        if (msg.message == WM_KEYDOWN)
            highlighted = stepHighlight(menu, highlighted, msg.wParam == VK_DOWN ? 1 : -1);
    }
    return highlighted;
}

}  // namespace

MenuRecord *findMenu(HMENU handle) {
    MenuLayer &layer = menuLayer();
    auto found = layer.menus.find(handle);
    return found == layer.menus.end() ? nullptr : found->second.get();
}

size_t liveMenuCount() {
    return menuLayer().menus.size();
}

void resetMenus() {
    MenuLayer &layer = menuLayer();
    layer.menus.clear();
    layer.tracking = false;
}

bool menuTracking() {
    return menuLayer().tracking;
}

HMENU CreatePopupMenu() {
    MenuLayer &layer = menuLayer();
    auto menu = std::make_unique<MenuRecord>();
    menu->handle = reinterpret_cast<HMENU>(layer.nextHandle);
    layer.nextHandle += 4;
    HMENU handle = menu->handle;
    layer.menus.emplace(handle, std::move(menu));
    return handle;
}

BOOL AppendMenuW(HMENU handle, UINT flags, UINT_PTR id, LPCWSTR text) {
    MenuRecord *menu = findMenu(handle);
    if (!menu || (flags != MF_STRING && flags != MF_SEPARATOR))
        return FALSE;
    MenuItem item;
    item.separator = flags == MF_SEPARATOR;
    item.id = item.separator ? 0 : id;
    if (!item.separator && text)
        item.text = text;
    menu->items.push_back(std::move(item));
    return TRUE;
}

BOOL TrackPopupMenu(HMENU handle, UINT flags, int x, int y, int, HWND owner, const RECT *) {
    MenuRecord *menu = findMenu(handle);
    WindowRecord *window = findWindow(owner);
    const MenuBackend *shown = menuBackend();
    MenuLayer &layer = menuLayer();
    if (!menu || !window || !shown || layer.tracking)
        return FALSE;
    layer.tracking = true;
    // The record may not change while it is shown: the backend works on a copy.
    MenuRecord copy = *menu;
    int highlighted = takeQueuedHighlight(copy);
    UINT_PTR chosen = shown->track(copy, x, y, window, highlighted);
    layer.tracking = false;
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen != 0)
        PostMessageW(owner, WM_COMMAND, chosen, 0);
    return TRUE;
}

BOOL DestroyMenu(HMENU handle) {
    return menuLayer().menus.erase(handle) > 0 ? TRUE : FALSE;
}
