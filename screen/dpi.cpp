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
