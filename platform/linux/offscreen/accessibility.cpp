// Accessibility events on the offscreen backend: no assistive technology listens,
// so NotifyWinEvent keeps each event for the tests (control.h).
//   [X] NotifyWinEvent: every event, object and child id, in order
//   [ ] WinEvent hooks (SetWinEventHook): tests read the record instead
#include "platform/linux/offscreen/state.h"
#include "platform/linux/user/windowrecords.h"

void offscreenWinEvent(WindowRecord *window, DWORD event, LONG objectId, LONG childId) {
    offscreenState().winEvents.push_back({window->handle, event, objectId, childId});
}

const std::vector<OffscreenWinEvent> &offscreenWinEvents() {
    return offscreenState().winEvents;
}

void offscreenClearWinEvents() {
    offscreenState().winEvents.clear();
}
