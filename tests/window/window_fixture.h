// A test window on the offscreen platform: its procedure records every
// message and does what the test asks for the messages a program may handle.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/linux/offscreen/control.h"
#include "platform/win32.h"

struct RecordedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // What IsIconic and IsZoomed said when the message arrived.
    bool iconic = false;
    bool zoomed = false;
    // WM_DPICHANGED: the rectangle it suggested, which lives only while it is sent.
    RECT suggested = {};
};

// What the test window's procedure does beyond recording.
struct TestWindowBehaviour {
    // Written into ptMinTrackSize when not zero.
    POINT minTrackSize = {0, 0};
    // Added to the WINDOWPOS flags of WM_WINDOWPOSCHANGING.
    UINT refusedChanges = 0;
    // WM_SYSCOMMAND is swallowed instead of given default handling.
    bool swallowSysCommands = false;
    // WM_PAINT fills the update rectangle with this colour (CLR_INVALID: default handling).
    COLORREF paintColor = CLR_INVALID;
    // WM_ERASEBKGND returns 1, as a window that paints everything itself does.
    bool erasesItself = false;
    // Results of the creation messages: FALSE and -1 make creation fail.
    LRESULT ncCreateResult = TRUE;
    LRESULT createResult = 0;
    // WM_DESTROY posts the quit message with this code.
    bool quitOnDestroy = true;
    int quitCode = 0;
};

extern const WCHAR TEST_WINDOW_CLASS[];

std::vector<RecordedMessage> &recordedMessages();
TestWindowBehaviour &testBehaviour();
LRESULT CALLBACK testWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An overlapped, resizable window of the given outer size at (100, 50).
    HWND createTestWindow(int width = 800, int height = 600, bool show = true);
    // The ids of the recorded messages, in order, keeping only those listed.
    std::vector<UINT> recordedOf(std::initializer_list<UINT> wanted) const;
    // Takes, translates and dispatches what is there now, up to WM_QUIT, which
    // stays for GetMessageW; the ids in the order taken.
    std::vector<UINT> pumpAvailable();
    // The next message there is now, taken without dispatching (fails the test when none).
    MSG takeNext();
};
