// Offscreen windows: nothing native; a window is its record and its client
// picture, which tests read back through control.h.
//   [X] create, show, hide, destroy, titles: kept in the shared record only
//   [X] SC_MINIMIZE and SC_RESTORE: IsIconic follows; SC_MAXIMIZE: marked maximised
//   [X] device scale: 1 unless a test sets another (control.h)
//   [ ] maximising does not resize the window
#include "platform/linux/offscreen/state.h"
#include "platform/linux/user/windowrecords.h"

void offscreenCreateWindow(WindowRecord *) {}

void offscreenDestroyWindow(WindowRecord *) {}

void offscreenShowWindow(WindowRecord *, bool) {}

void offscreenTitleChanged(WindowRecord *) {}

void offscreenSizeLimitsChanged(WindowRecord *) {}

void offscreenPresentPicture(WindowRecord *, const RECT &) {}

void offscreenSystemCommand(WindowRecord *window, UINT command) {
    switch (command) {
    case SC_MINIMIZE:
        setIconic(window, true);
        break;
    case SC_MAXIMIZE:
        setMaximized(window, true);
        break;
    case SC_RESTORE:
        setMaximized(window, false);
        setIconic(window, false);
        break;
    default:
        break;
    }
}

int offscreenDeviceScale(WindowRecord *) {
    return offscreenState().deviceScale;
}
