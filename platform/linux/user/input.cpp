// The one road from the user's hands to the window procedure: both backends
// turn native or synthetic events into these calls.
//   [X] WM_LBUTTONDOWN/UP, WM_RBUTTONDOWN/UP: client coordinates as signed 16-bit words,
//       MK_ flags in wParam; no double-click messages (no class asks for them)
//   [X] releases outside the client area are dropped: the pointer is never captured
//   [X] WM_KEYDOWN/WM_KEYUP, and WM_SYSKEYDOWN/WM_SYSKEYUP while Alt is held (without
//       Ctrl) or for F10; the typed character travels with the key-down for TranslateMessage
//   [X] GetKeyState for VK_SHIFT, VK_CONTROL and VK_MENU: held (high bit) as it was when
//       the key message last taken from the queue was made, like the thread's key state
//   [ ] GetKeyState for other keys and the toggled bit: always 0
//   [X] the close button: WM_SYSCOMMAND SC_CLOSE, posted
//   [X] the window gaining the keyboard focus: WM_SETFOCUS, posted (a window
//       disabled by a modal dialog never gets it)
//   [ ] WM_KILLFOCUS, the previous window's handle in WM_SETFOCUS's wParam
//   [X] moves and resizes by the user: through WM_GETMINMAXINFO and WM_WINDOWPOSCHANGING
//   [ ] WM_MOUSEMOVE, the middle button, the wheel, WM_LBUTTONDBLCLK for CS_DBLCLKS
//   [ ] scan codes, the extended-key bit and the repeat bit in the key messages' lParam
#include "platform/linux/user/windowrecords.h"

namespace {

bool isButtonUp(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP;
}

MSG inputMessage(const WindowRecord &window, UINT message, WPARAM wParam, LPARAM lParam) {
    POINT &cursor = windowLayer().cursor;
    backend().cursorPosition(&cursor);
    return MSG{window.handle, message, wParam, lParam, backend().tickCount(), cursor};
}

// A modifier's own key counts as held while it goes down and as released once it comes up.
BYTE heldModifiers(UINT virtualKey, bool alt, bool control, bool shift, bool down) {
    BYTE held = 0;
    if (virtualKey == VK_SHIFT ? down : shift)
        held |= LAYER_HELD_SHIFT;
    if (virtualKey == VK_CONTROL ? down : control)
        held |= LAYER_HELD_CONTROL;
    if (virtualKey == VK_MENU ? down : alt)
        held |= LAYER_HELD_ALT;
    return held;
}

WCHAR controlCharacter(WCHAR character) {
    if ((character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z'))
        return static_cast<WCHAR>(character & 0x1F);
    return character;
}

}  // namespace

void deliverMouseButton(WindowRecord *window, UINT message, int x, int y, WPARAM keyFlags) {
    bool inside = x >= 0 && y >= 0 && x < clientWidth(*window) && y < clientHeight(*window);
    if (isButtonUp(message) && !inside)
        return;
    postMessage(inputMessage(*window, message, keyFlags, MAKELPARAM(x, y)), 0);
}

void deliverKey(WindowRecord *window, UINT virtualKey, WCHAR character, bool alt, bool control, bool down,
                bool shift) {
    bool system = (alt && !control) || virtualKey == VK_F10 || virtualKey == VK_MENU;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    LPARAM flags = 1;
    if (alt)
        flags |= LAYER_KEY_CONTEXT_ALT;
    if (!down)
        flags |= LAYER_KEY_PREVIOUS_DOWN | static_cast<LPARAM>(LAYER_KEY_TRANSITION_UP);
    WCHAR typed = 0;
    if (down && character)
        typed = control && !alt ? controlCharacter(character) : character;
    postMessage(inputMessage(*window, message, virtualKey, flags), typed, heldModifiers(virtualKey, alt, control, shift, down));
}

SHORT GetKeyState(int virtualKey) {
    BYTE held = windowLayer().heldModifiers;
    bool down = (virtualKey == VK_SHIFT && (held & LAYER_HELD_SHIFT)) ||
                (virtualKey == VK_CONTROL && (held & LAYER_HELD_CONTROL)) ||
                (virtualKey == VK_MENU && (held & LAYER_HELD_ALT));
    return down ? static_cast<SHORT>(0x8000) : 0;
}

void deliverFocus(WindowRecord *window) {
    PostMessageW(window->handle, WM_SETFOCUS, 0, 0);
}

void deliverCloseRequest(WindowRecord *window) {
    PostMessageW(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void deliverMove(WindowRecord *window, int x, int y) {
    RECT wanted = window->outer;
    wanted.right += x - wanted.left;
    wanted.bottom += y - wanted.top;
    wanted.left = x;
    wanted.top = y;
    requestPlacement(window, wanted, SWP_NOSIZE);
}

void deliverResize(WindowRecord *window, int outerWidth, int outerHeight) {
    RECT wanted = window->outer;
    wanted.right = wanted.left + outerWidth;
    wanted.bottom = wanted.top + outerHeight;
    requestPlacement(window, wanted, SWP_NOMOVE);
}
