// Offscreen system information: a fixed screen and a clock that only tests move.
//   [X] a 1920 x 1080 screen at 96 dpi with a work area of (0, 0, 1920, 1040),
//       or the screen and work area a test sets
//   [X] GetTickCount: the test clock, starting at 0
//   [X] GetLocalTime: 2024-03-15 10:30:00.000 at tick 0 unless a test sets it; runs with the clock
//   [X] GetCursorPos: where the last synthetic click happened, or where a test put it
//   [X] further monitors beside the primary one, as a test adds them
//   [ ] a work area that changes while windows are open
#include <ctime>

#include "platform/linux/backend.h"
#include "platform/linux/offscreen/state.h"

namespace {

time_t secondsOf(const SYSTEMTIME &time) {
    struct tm fields = {};
    fields.tm_year = time.wYear - 1900;
    fields.tm_mon = time.wMonth - 1;
    fields.tm_mday = time.wDay;
    fields.tm_hour = time.wHour;
    fields.tm_min = time.wMinute;
    fields.tm_sec = time.wSecond;
    // Calendar arithmetic only: the local time is kept as if it were UTC.
    return timegm(&fields);
}

}  // namespace

DWORD offscreenTickCount() {
    return offscreenState().clock;
}

void offscreenLocalTime(SYSTEMTIME *time) {
    const OffscreenState &state = offscreenState();
    unsigned long long milliseconds = static_cast<unsigned long long>(state.timeBase.wMilliseconds) +
                                      static_cast<DWORD>(state.clock - state.timeBaseTick);
    time_t seconds = secondsOf(state.timeBase) + static_cast<time_t>(milliseconds / 1000);
    struct tm fields = {};
    gmtime_r(&seconds, &fields);
    time->wYear = static_cast<WORD>(fields.tm_year + 1900);
    time->wMonth = static_cast<WORD>(fields.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(fields.tm_wday);
    time->wDay = static_cast<WORD>(fields.tm_mday);
    time->wHour = static_cast<WORD>(fields.tm_hour);
    time->wMinute = static_cast<WORD>(fields.tm_min);
    time->wSecond = static_cast<WORD>(fields.tm_sec);
    time->wMilliseconds = static_cast<WORD>(milliseconds % 1000);
}

void offscreenScreenArea(RECT *screen, RECT *workArea) {
    *screen = offscreenState().screen;
    *workArea = offscreenState().workArea;
}

bool offscreenMonitorArea(int index, RECT *monitor, RECT *workArea) {
    const OffscreenState &state = offscreenState();
    if (index < 1 || static_cast<size_t>(index) > state.otherMonitors.size())
        return false;
    *monitor = state.otherMonitors[index - 1].first;
    *workArea = state.otherMonitors[index - 1].second;
    return true;
}

bool offscreenCursorPosition(POINT *point) {
    *point = offscreenState().cursor;
    return true;
}
