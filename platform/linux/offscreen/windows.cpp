// Offscreen windows: nothing native; a window is its record and its client
// picture, which tests read back through control.h.
//   [X] create, show, hide, destroy, titles: kept in the shared record only
//   [X] SC_MINIMIZE and SC_RESTORE: IsIconic follows; a restore from minimised goes
//       back to the state before it, maximised or not
//   [X] SC_MAXIMIZE: IsZoomed follows, and the window covers the work area of its
//       monitor as a maximised window does on Windows (the frame's border beyond it,
//       the caption inside); SC_RESTORE puts it back where it was
//   [X] device scale: 1 unless a test sets another (control.h)
//   [ ] ptMaxSize and ptMaxPosition from WM_GETMINMAXINFO
#include "platform/linux/offscreen/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

RECT maximisedPlace(const WindowRecord &window) {
    MONITORINFO monitor = {sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(window.handle, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    const FrameMetrics frame = frameOf(window);
    return {work.left - frame.left, work.top - frame.bottom, work.right + frame.right, work.bottom + frame.bottom};
}

void maximise(WindowRecord *window) {
    HWND hwnd = window->handle;
    offscreenState().normalPlaces.emplace(hwnd, window->outer);
    setMaximized(window, true);
    if ((window = findWindow(hwnd)))
        requestPlacement(window, maximisedPlace(*window), 0);
    if ((window = findWindow(hwnd)) && window->iconic)
        setIconic(window, false);
}

void restoreFromMaximised(WindowRecord *window) {
    HWND hwnd = window->handle;
    auto &places = offscreenState().normalPlaces;
    auto normal = places.find(hwnd);
    setMaximized(window, false);
    if (normal == places.end())
        return;
    RECT place = normal->second;
    places.erase(normal);
    if ((window = findWindow(hwnd)))
        requestPlacement(window, place, 0);
}

}  // namespace

void offscreenCreateWindow(WindowRecord *) {}

void offscreenDestroyWindow(WindowRecord *window) {
    offscreenState().normalPlaces.erase(window->handle);
}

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
        maximise(window);
        break;
    case SC_RESTORE:
        if (window->iconic)
            setIconic(window, false);
        else
            restoreFromMaximised(window);
        break;
    default:
        break;
    }
}

int offscreenDeviceScale(WindowRecord *) {
    return offscreenState().deviceScale;
}
