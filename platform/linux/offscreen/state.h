// Inside the offscreen backend only: its one state record.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/linux/offscreen/control.h"
#include "platform/linux/user/syscolors.h"
#include "platform/win32.h"

struct WindowRecord;

struct OffscreenState {
    // The test clock in milliseconds, what GetTickCount returns.
    DWORD clock = 0;
    // Local time at the tick timeBaseTick; it runs on with the clock.
    SYSTEMTIME timeBase = {};
    DWORD timeBaseTick = 0;
    // The tick beyond which GetMessageW may not move the clock by itself.
    DWORD clockLimit = 0;
    POINT cursor = {};
    // Mouse buttons held, as MK_ flags.
    WPARAM buttons = 0;
    int deviceScale = 1;
    // The primary monitor and its work area (the screen less the taskbar).
    RECT screen = {0, 0, 1920, 1080};
    RECT workArea = {0, 0, 1920, 1040};
    // Further monitors a test added: each one's rectangle and work area.
    std::vector<std::pair<RECT, RECT>> otherMonitors;
    // The windows the backend maximised, and where each goes back to when restored.
    std::map<HWND, RECT> normalPlaces;
    // Test actions by the tick at which they run; equal ticks in the order given.
    std::multimap<DWORD, std::function<void()>> schedule;
    // What NotifyWinEvent was told, for tests to read.
    std::vector<OffscreenWinEvent> winEvents;
    // The desktop's colours and contrast setting: Windows' defaults unless a test sets them.
    DesktopColors desktopColors = defaultDesktopColors();
};

OffscreenState &offscreenState();
void resetOffscreenState();
// Sets the clock to the next scheduled action and runs it, while one is due by tick.
void advanceOffscreenClock(DWORD tick);
// Runs the actions whose time has come.
void runDueOffscreenActions();

// The backend table's entries (windows.cpp, messages.cpp, system.cpp).
void offscreenCreateWindow(WindowRecord *window);
void offscreenDestroyWindow(WindowRecord *window);
void offscreenShowWindow(WindowRecord *window, bool visible);
void offscreenTitleChanged(WindowRecord *window);
void offscreenSizeLimitsChanged(WindowRecord *window);
void offscreenPresentPicture(WindowRecord *window, const RECT &area);
void offscreenSystemCommand(WindowRecord *window, UINT command);
int offscreenDeviceScale(WindowRecord *window);
void offscreenWaitForEvents(DWORD timeoutMs);
void offscreenPollEvents();
DWORD offscreenTickCount();
void offscreenLocalTime(SYSTEMTIME *time);
void offscreenScreenArea(RECT *screen, RECT *workArea);
bool offscreenMonitorArea(int index, RECT *monitor, RECT *workArea);
bool offscreenCursorPosition(POINT *point);
void offscreenWinEvent(WindowRecord *window, DWORD event, LONG objectId, LONG childId);
