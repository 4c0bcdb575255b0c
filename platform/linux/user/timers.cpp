// Window timers on the backend's clock (GetTickCount).
//   [X] SetTimer on a window: WM_TIMER with the id in wParam and the TIMERPROC in lParam;
//       an existing id is replaced and re-armed from now; elapse below 10 ms counts as 10
//   [X] KillTimer: the timer goes, with any WM_TIMER it had pending
//   [X] WM_TIMER is made only when nothing is posted and no window needs painting,
//       and a timer never has more than one WM_TIMER pending: it is re-armed from the
//       moment its message is taken
//   [ ] timers without a window (hwnd NULL), coalescing, SetCoalescableTimer
#include "platform/linux/user/windowrecords.h"

namespace {

// A timer is due when the clock has reached its due time; the difference is
// taken signed so that the 49.7-day wrap of the tick count does no harm.
LONG remaining(const TimerRecord &timer, DWORD now) {
    return static_cast<LONG>(timer.due - now);
}

TimerRecord *findTimer(HWND hwnd, UINT_PTR id) {
    for (TimerRecord &timer : windowLayer().timers)
        if (timer.hwnd == hwnd && timer.id == id)
            return &timer;
    return nullptr;
}

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc) {
    if (!findWindow(hwnd))
        return 0;
    if (elapse < LAYER_USER_TIMER_MINIMUM)
        elapse = LAYER_USER_TIMER_MINIMUM;
    if (elapse > 0x7FFFFFFFu)
        elapse = 0x7FFFFFFFu;
    DWORD due = backend().tickCount() + elapse;
    if (TimerRecord *timer = findTimer(hwnd, id)) {
        timer->interval = elapse;
        timer->due = due;
        timer->procedure = timerProc;
    } else {
        windowLayer().timers.push_back(TimerRecord{hwnd, id, elapse, due, timerProc});
    }
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto &timers = windowLayer().timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hwnd && it->id == id) {
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

bool takeDueTimer(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    if (!((filterMin == 0 && filterMax == 0) || (WM_TIMER >= filterMin && WM_TIMER <= filterMax)))
        return false;
    DWORD now = backend().tickCount();
    TimerRecord *earliest = nullptr;
    for (TimerRecord &timer : windowLayer().timers) {
        if ((hwnd && timer.hwnd != hwnd) || remaining(timer, now) > 0)
            continue;
        if (!earliest || remaining(timer, now) < remaining(*earliest, now))
            earliest = &timer;
    }
    if (!earliest)
        return false;
    LPARAM procedure = reinterpret_cast<LPARAM>(earliest->procedure);
    *msg = MSG{earliest->hwnd, WM_TIMER, earliest->id, procedure, now, windowLayer().cursor};
    if (remove)
        earliest->due = now + earliest->interval;
    return true;
}

DWORD millisecondsToNextTimer() {
    DWORD now = backend().tickCount();
    DWORD soonest = INFINITE_WAIT;
    for (const TimerRecord &timer : windowLayer().timers) {
        LONG left = remaining(timer, now);
        DWORD wait = left > 0 ? static_cast<DWORD>(left) : 0;
        if (wait < soonest)
            soonest = wait;
    }
    return soonest;
}

void forgetTimersOf(HWND hwnd) {
    auto &timers = windowLayer().timers;
    for (auto it = timers.begin(); it != timers.end();)
        it = it->hwnd == hwnd ? timers.erase(it) : it + 1;
}
