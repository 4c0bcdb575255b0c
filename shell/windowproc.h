// The main window's message handling, commands and timers.
#pragma once

#include "platform/win32.h"

struct MainWindow;

enum {
    TIMER_CLOCK = 119,
    TIMER_INTRO = 120,
    TIMER_COPY_NOTE = 121,
};

// The smallest outer size the window may take at 96 DPI, scaled, where its
// monitor's work area has room for it: the layout needs at least this much.
enum : int {
    MIN_TRACK_WIDTH = 640,
    MIN_TRACK_HEIGHT = 480,
};

LRESULT dispatchMainMessage(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT handleCommand(MainWindow &window, WPARAM wParam, LPARAM lParam);
LRESULT handleTimer(MainWindow &window, UINT_PTR timerId);
void refreshClock(MainWindow &window, bool repaint);
