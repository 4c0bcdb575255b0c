// The thread's message queue: one GUI thread, one queue for all its windows.
//   [X] PostMessageW: later, in order; to a window or to the thread (hwnd NULL)
//   [X] SendMessageW: calls the window procedure at once
//   [X] GetMessageW: posted messages, then WM_QUIT, then WM_PAINT, then WM_TIMER;
//       waits in the backend's loop (GTK's main loop) while nothing is there;
//       0 for WM_QUIT with the PostQuitMessage code in wParam, -1 for a bad window
//   [X] PeekMessageW with PM_REMOVE or PM_NOREMOVE; window and range filters
//   [X] TranslateMessage: WM_KEYDOWN gives WM_CHAR, WM_SYSKEYDOWN gives WM_SYSCHAR,
//       with the character the key typed, taken next
//   [X] taking a key message sets the modifier state GetKeyState reports (input.cpp)
//   [X] DispatchMessageW: the window procedure, or the TIMERPROC of a WM_TIMER
//   [X] PostQuitMessage
//   [ ] other threads, PM_NOYIELD and the PM_QS_ filters, WM_QUIT posted by PostMessageW
//   [ ] dead keys; a key types at most one character
#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/windowrecords.h"

namespace {

bool inRange(UINT message, UINT filterMin, UINT filterMax) {
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

bool isKeyDown(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

bool isKeyMessage(UINT message) {
    return isKeyDown(message) || message == WM_KEYUP || message == WM_SYSKEYUP;
}

bool sameMessage(const MSG &a, const MSG &b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
           a.time == b.time;
}

MSG makeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{hwnd, message, wParam, lParam, backend().tickCount(), windowLayer().cursor};
}

bool takePosted(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    WindowLayer &layer = windowLayer();
    for (auto it = layer.posted.begin(); it != layer.posted.end(); ++it) {
        const MSG &candidate = it->message;
        if ((hwnd && candidate.hwnd != hwnd) || !inRange(candidate.message, filterMin, filterMax))
            continue;
        *msg = candidate;
        if (remove) {
            if (isKeyDown(candidate.message))
                layer.lastKey = *it;
            if (isKeyMessage(candidate.message))
                layer.heldModifiers = it->heldModifiers;
            layer.posted.erase(it);
        }
        return true;
    }
    return false;
}

// The character a key-down message posted by the program itself stands for.
WCHAR characterOfVirtualKey(WPARAM key) {
    if (key >= 'A' && key <= 'Z')
        return static_cast<WCHAR>(key - 'A' + 'a');
    if ((key >= '0' && key <= '9') || key == ' ')
        return static_cast<WCHAR>(key);
    switch (key) {
    case VK_RETURN:
        return L'\r';
    case VK_ESCAPE:
        return 0x1B;
    default:
        return 0;
    }
}

}  // namespace

void postMessage(const MSG &msg, WCHAR character, BYTE heldModifiers) {
    windowLayer().posted.push_back(PostedMessage{msg, character, heldModifiers});
}

void postMessageFront(const MSG &msg) {
    windowLayer().posted.push_front(PostedMessage{msg, 0, 0});
}

bool takeMessage(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    WindowLayer &layer = windowLayer();
    if (takePosted(msg, hwnd, filterMin, filterMax, remove))
        return true;
    // WM_QUIT comes whatever the filter, once nothing posted is left.
    if (layer.quitPending) {
        *msg = makeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(layer.quitCode), 0);
        if (remove)
            layer.quitPending = false;
        return true;
    }
    if (inRange(WM_PAINT, filterMin, filterMax) && findPaintMessage(msg, hwnd))
        return true;
    return takeDueTimer(msg, hwnd, filterMin, filterMax, remove);
}

bool pumpMessage() {
    MSG msg = {};
    BOOL result = GetMessageW(&msg, nullptr, 0, 0);
    if (result == 0) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
    }
    if (result == -1)
        return false;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg || (hwnd && !findWindow(hwnd)))
        return -1;
    backend().pollEvents();
    while (!takeMessage(msg, hwnd, filterMin, filterMax, true)) {
        returnFreedPictureMemory();
        backend().waitForEvents(millisecondsToNextTimer());
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg)
        return FALSE;
    backend().pollEvents();
    return takeMessage(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !findWindow(hwnd))
        return FALSE;
    postMessage(makeMessage(hwnd, message, wParam, lParam), 0);
    return TRUE;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !window->procedure)
        return 0;
    return window->procedure(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    WindowLayer &layer = windowLayer();
    layer.quitPending = true;
    layer.quitCode = exitCode;
}

BOOL TranslateMessage(const MSG *msg) {
    if (!msg)
        return FALSE;
    switch (msg->message) {
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        break;
    default:
        return FALSE;
    }
    const PostedMessage &last = windowLayer().lastKey;
    WCHAR character = sameMessage(last.message, *msg) ? last.character : characterOfVirtualKey(msg->wParam);
    if (character) {
        MSG typed = *msg;
        typed.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        typed.wParam = static_cast<WPARAM>(character);
        postMessageFront(typed);
    }
    return TRUE;
}

LRESULT DispatchMessageW(const MSG *msg) {
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, static_cast<UINT_PTR>(msg->wParam),
                                                 backend().tickCount());
        return 0;
    }
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
