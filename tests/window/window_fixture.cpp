#include "window/window_fixture.h"

#include <algorithm>

const WCHAR TEST_WINDOW_CLASS[] = L"LayerTestWindow";

namespace {

LRESULT paintWith(HWND hwnd, COLORREF color) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &paint);
    return 0;
}

}  // namespace

std::vector<RecordedMessage> &recordedMessages() {
    static std::vector<RecordedMessage> messages;
    return messages;
}

TestWindowBehaviour &testBehaviour() {
    static TestWindowBehaviour behaviour;
    return behaviour;
}

LRESULT CALLBACK testWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    recordedMessages().push_back({hwnd, message, wParam, lParam, IsIconic(hwnd) != FALSE, IsZoomed(hwnd) != FALSE});
    if (message == WM_DPICHANGED)
        recordedMessages().back().suggested = *reinterpret_cast<const RECT *>(lParam);
    const TestWindowBehaviour &behaviour = testBehaviour();
    switch (message) {
    case WM_GETMINMAXINFO:
        if (behaviour.minTrackSize.x || behaviour.minTrackSize.y)
            reinterpret_cast<MINMAXINFO *>(lParam)->ptMinTrackSize = behaviour.minTrackSize;
        break;
    case WM_WINDOWPOSCHANGING:
        reinterpret_cast<WINDOWPOS *>(lParam)->flags |= behaviour.refusedChanges;
        break;
    case WM_SYSCOMMAND:
        if (behaviour.swallowSysCommands)
            return 0;
        break;
    case WM_PAINT:
        if (behaviour.paintColor != CLR_INVALID)
            return paintWith(hwnd, behaviour.paintColor);
        break;
    case WM_ERASEBKGND:
        if (behaviour.erasesItself)
            return 1;
        break;
    case WM_NCCREATE:
        return behaviour.ncCreateResult;
    case WM_CREATE:
        return behaviour.createResult;
    case WM_DESTROY:
        if (behaviour.quitOnDestroy)
            PostQuitMessage(behaviour.quitCode);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void WindowTest::SetUp() {
    offscreenReset();
    recordedMessages().clear();
    testBehaviour() = TestWindowBehaviour();
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = testWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = TEST_WINDOW_CLASS;
    ASSERT_NE(RegisterClassExW(&windowClass), 0);
}

void WindowTest::TearDown() {
    offscreenReset();
}

HWND WindowTest::createTestWindow(int width, int height, bool show) {
    HWND hwnd = CreateWindowExW(0, TEST_WINDOW_CLASS, L"Test", WS_OVERLAPPEDWINDOW, 100, 50, width, height, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(hwnd, nullptr);
    if (hwnd && show)
        ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

std::vector<UINT> WindowTest::recordedOf(std::initializer_list<UINT> wanted) const {
    std::vector<UINT> ids;
    for (const RecordedMessage &recorded : recordedMessages())
        if (std::find(wanted.begin(), wanted.end(), recorded.message) != wanted.end())
            ids.push_back(recorded.message);
    return ids;
}

std::vector<UINT> WindowTest::pumpAvailable() {
    std::vector<UINT> ids;
    MSG msg = {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
        PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        ids.push_back(msg.message);
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return ids;
}

MSG WindowTest::takeNext() {
    MSG msg = {};
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "no message was waiting";
    return msg;
}
