#include "screen/dpi.h"

#include "screen/mainwindow.h"

int scaleToDpi(int value, int dpi) {
    return MulDiv(value, dpi, BASE_DPI);
}

int scaleForDpi(const MainWindow &window, int value) {
    return scaleToDpi(value, window.dpi);
}

FARPROC findUser32Function(const char *name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        user32 = LoadLibraryW(L"user32.dll");
    return user32 ? GetProcAddress(user32, name) : nullptr;
}

// Per-monitor DPI came with Windows 10 1607; before it every window has the system DPI.
int windowDpi(HWND hwnd) {
    typedef UINT(WINAPI * GetDpiForWindowCall)(HWND);
    FARPROC found = hwnd ? findUser32Function("GetDpiForWindow") : nullptr;
    UINT dpi = found ? reinterpret_cast<GetDpiForWindowCall>(reinterpret_cast<void *>(found))(hwnd) : 0;
    if (dpi > 0)
        return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return systemDpi > 0 ? systemDpi : BASE_DPI;
}

// The width of the client area on the device's pixels over its logical width;
// the call came with Windows 8.1, and a system without it draws 1:1.
int windowDeviceScale(HWND hwnd) {
    typedef BOOL(WINAPI * LogicalToPhysicalCall)(HWND, LPPOINT);
    FARPROC found = hwnd ? findUser32Function("LogicalToPhysicalPointForPerMonitorDPI") : nullptr;
    RECT client = {};
    if (!found || !GetClientRect(hwnd, &client) || client.right < 2)
        return 1;
    POINT left = {0, 0};
    POINT right = {client.right - 1, 0};
    ClientToScreen(hwnd, &left);
    ClientToScreen(hwnd, &right);
    auto toPhysical = reinterpret_cast<LogicalToPhysicalCall>(reinterpret_cast<void *>(found));
    if (!toPhysical(hwnd, &left) || !toPhysical(hwnd, &right))
        return 1;
    const int scale = (right.x - left.x) / (client.right - 1);
    return scale > 1 ? scale : 1;
}
