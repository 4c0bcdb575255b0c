// A tiny program on the window layer, for the end-to-end test of the GTK
// backend: one window that paints itself teal and prints on stdout the
// messages the test acts on.
#include <cstdio>

#include "platform/win32.h"

namespace {

const WCHAR PROBE_CLASS[] = L"LayerProbe";
const COLORREF TEAL = RGB(0, 128, 128);

void report(const char *name, WPARAM wParam, LPARAM lParam) {
    std::printf("%s %d %d 0x%lx\n", name, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                static_cast<unsigned long>(wParam));
    std::fflush(stdout);
}

LRESULT paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH brush = CreateSolidBrush(TEAL);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT CALLBACK probeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        report("WM_LBUTTONDOWN", wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        report("WM_LBUTTONUP", wParam, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        report("WM_RBUTTONDOWN", wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        report("WM_RBUTTONUP", wParam, lParam);
        return 0;
    case WM_COMMAND:
        std::printf("WM_COMMAND %d %d\n", LOWORD(wParam), HIWORD(wParam));
        std::fflush(stdout);
        return 0;
    case WM_SYSCOMMAND:
        std::printf("WM_SYSCOMMAND 0x%lx\n", static_cast<unsigned long>(wParam));
        std::fflush(stdout);
        break;
    case WM_PAINT:
        return paint(hwnd);
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = probeProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = PROBE_CLASS;
    RegisterClassExW(&windowClass);
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int x = work.left + (work.right - work.left - 800) / 2;
    int y = work.top + (work.bottom - work.top - 600) / 2;
    HWND hwnd = CreateWindowExW(0, PROBE_CLASS, L"Layer probe 探针", WS_OVERLAPPEDWINDOW, x, y, 800, 600,
                                nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return 2;
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    std::printf("ready %ld %ld at %d %d\n", static_cast<long>(client.right), static_cast<long>(client.bottom), x, y);
    std::fflush(stdout);
    HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(109));
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        if (!TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    std::printf("exit %d\n", static_cast<int>(msg.wParam));
    std::fflush(stdout);
    return static_cast<int>(msg.wParam);
}
