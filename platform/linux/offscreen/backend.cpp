// The offscreen backend's table and its state: no display, a test clock,
// input only from tests (control.h).
//   [X] windows, messages and system information (windows.cpp, messages.cpp, system.cpp)
//   [X] popup menus and the clipboard (menus.cpp, clipboard.cpp)
//   [X] modal dialogs (dialogs.cpp)
//   [X] the desktop's colours and high-contrast setting, as a test sets them (contrast.cpp)
//   [ ] a client origin of its own: ClientToScreen uses the frame metrics, as the test clicks do
#include "platform/linux/backend.h"
#include "platform/linux/user/clipboard.h"
#include "platform/linux/user/dialogs.h"
#include "platform/linux/user/menus.h"
#include "platform/linux/user/syscolors.h"
#include "platform/linux/offscreen/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

// An hour of test time: a program run that never ends stops long before a person would notice.
const DWORD DEFAULT_CLOCK_LIMIT = 60 * 60 * 1000;

OffscreenState initialState() {
    OffscreenState state;
    state.timeBase = SYSTEMTIME{2024, 3, 5, 15, 10, 30, 0, 0};
    state.clockLimit = DEFAULT_CLOCK_LIMIT;
    return state;
}

}  // namespace

const Backend offscreenBackend = {
    "offscreen",
    offscreenCreateWindow,
    offscreenDestroyWindow,
    offscreenShowWindow,
    offscreenTitleChanged,
    offscreenSizeLimitsChanged,
    offscreenPresentPicture,
    offscreenSystemCommand,
    offscreenDeviceScale,
    nullptr,
    offscreenWaitForEvents,
    offscreenPollEvents,
    offscreenTickCount,
    offscreenLocalTime,
    offscreenScreenArea,
    offscreenCursorPosition,
    nullptr,
    &offscreenMenuBackend,
    &offscreenDialogBackend,
    &offscreenClipboardBackend,
    nullptr,
    offscreenWinEvent,
    offscreenDesktopColors,
    offscreenMonitorArea,
    nullptr,
};

OffscreenState &offscreenState() {
    static OffscreenState state = initialState();
    return state;
}

void resetOffscreenState() {
    offscreenState() = initialState();
}

void runDueOffscreenActions() {
    advanceOffscreenClock(offscreenState().clock);
}

void advanceOffscreenClock(DWORD tick) {
    OffscreenState &state = offscreenState();
    while (!state.schedule.empty() && static_cast<LONG>(state.schedule.begin()->first - tick) <= 0) {
        auto next = state.schedule.begin();
        if (static_cast<LONG>(next->first - state.clock) > 0)
            state.clock = next->first;
        std::function<void()> action = std::move(next->second);
        state.schedule.erase(next);
        action();
    }
    if (static_cast<LONG>(tick - state.clock) > 0)
        state.clock = tick;
}
