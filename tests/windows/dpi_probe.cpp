// A small Windows console program that the display-scale Wine test runs
// beside Swatchery to read its main window in physical pixels. It declares
// itself DPI-aware first, so the system maps none of what it reads.
//   dpi_probe outer CLASS            "outer W H": the window's outer size
//   dpi_probe awareness CLASS        "awareness N": the window's DPI awareness
//                                    (0 unaware, 1 system, 2 per monitor), or
//                                    "awareness unknown" on systems without the calls
//   dpi_probe pixels CLASS X Y ...   "RRGGBB" for each client point, one a line
//   dpi_probe picture CLASS          "picture L T R B": the window's first picture
//                                    control (SS_BITMAP) in the window's client
//                                    coordinates, or "picture none"
//   dpi_probe client CLASS           "client W H": the size of the window's client area
//   dpi_probe placement CLASS        "placement Z client L T R B work L T R B": whether
//                                    the window is maximised (1) or not (0), its client
//                                    area in screen coordinates, and the work area of
//                                    the monitor it is on
//   dpi_probe ink CLASS L T R B      "ink L T R B": the smallest box holding every
//                                    pixel of the client rectangle (L, T, R, B) that
//                                    differs from its top-left pixel by more than
//                                    64 in a channel, or "ink none"
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "probe_output.h"

static HWND findVisible(const wchar_t *className) {
    HWND window = FindWindowW(className, nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

static int printOuter(HWND window) {
    RECT outer = {};
    GetWindowRect(window, &outer);
    char line[64];
    snprintf(line, sizeof line, "outer %ld %ld\n", outer.right - outer.left, outer.bottom - outer.top);
    writeOut(line);
    return 0;
}

// Looked up at run time like the program does: older systems lack both calls.
static int printAwareness(HWND window) {
    typedef DPI_AWARENESS_CONTEXT(WINAPI * ContextOf)(HWND);
    typedef DPI_AWARENESS(WINAPI * AwarenessOf)(DPI_AWARENESS_CONTEXT);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    auto contextOf = reinterpret_cast<ContextOf>(reinterpret_cast<void *>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
    auto awarenessOf =
        reinterpret_cast<AwarenessOf>(reinterpret_cast<void *>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    if (!contextOf || !awarenessOf) {
        writeOut("awareness unknown\n");
        return 0;
    }
    char line[32];
    snprintf(line, sizeof line, "awareness %d\n", static_cast<int>(awarenessOf(contextOf(window))));
    writeOut(line);
    return 0;
}

static int printPlacement(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    char line[160];
    snprintf(line, sizeof line, "placement %d client %ld %ld %ld %ld work %ld %ld %ld %ld\n", IsZoomed(window) ? 1 : 0,
             client.left, client.top, client.right, client.bottom, work.left, work.top, work.right, work.bottom);
    writeOut(line);
    return 0;
}

static BOOL CALLBACK findPicture(HWND child, LPARAM lParam) {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP)
        return TRUE;
    *reinterpret_cast<HWND *>(lParam) = child;
    return FALSE;
}

static int printPicture(HWND window) {
    HWND picture = nullptr;
    EnumChildWindows(window, findPicture, reinterpret_cast<LPARAM>(&picture));
    writeChildBox("picture", window, picture);
    return 0;
}

static int printClient(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    char line[64];
    snprintf(line, sizeof line, "client %ld %ld\n", client.right, client.bottom);
    writeOut(line);
    return 0;
}

static int printPixels(HWND window, int count, wchar_t **coordinates) {
    HDC dc = GetDC(window);
    std::string out;
    for (int i = 0; i + 1 < count; i += 2) {
        COLORREF color = GetPixel(dc, _wtoi(coordinates[i]), _wtoi(coordinates[i + 1]));
        char line[16];
        snprintf(line, sizeof line, "%02X%02X%02X\n", GetRValue(color), GetGValue(color), GetBValue(color));
        out += line;
    }
    ReleaseDC(window, dc);
    writeOut(out);
    return 0;
}

static bool differs(COLORREF a, COLORREF b) {
    return abs(GetRValue(a) - GetRValue(b)) > 64 || abs(GetGValue(a) - GetGValue(b)) > 64 ||
           abs(GetBValue(a) - GetBValue(b)) > 64;
}

static int printInk(HWND window, RECT area) {
    HDC dc = GetDC(window);
    COLORREF ground = GetPixel(dc, area.left, area.top);
    RECT ink = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (differs(GetPixel(dc, x, y), ground)) {
                ink.left = x < ink.left ? x : ink.left;
                ink.top = y < ink.top ? y : ink.top;
                ink.right = x + 1 > ink.right ? x + 1 : ink.right;
                ink.bottom = y + 1 > ink.bottom ? y + 1 : ink.bottom;
            }
    ReleaseDC(window, dc);
    char line[64];
    if (ink.right <= ink.left)
        snprintf(line, sizeof line, "ink none\n");
    else
        snprintf(line, sizeof line, "ink %ld %ld %ld %ld\n", ink.left, ink.top, ink.right, ink.bottom);
    writeOut(line);
    return 0;
}

int wmain(int argc, wchar_t **argv) {
    SetProcessDPIAware();
    if (argc < 3) {
        writeOut("usage: dpi_probe outer|awareness|picture|client|placement|pixels|ink CLASS ...\n");
        return 2;
    }
    HWND window = findVisible(argv[2]);
    if (!window) {
        writeOut("none\n");
        return 1;
    }
    if (wcscmp(argv[1], L"outer") == 0)
        return printOuter(window);
    if (wcscmp(argv[1], L"awareness") == 0)
        return printAwareness(window);
    if (wcscmp(argv[1], L"picture") == 0)
        return printPicture(window);
    if (wcscmp(argv[1], L"placement") == 0)
        return printPlacement(window);
    if (wcscmp(argv[1], L"client") == 0)
        return printClient(window);
    if (wcscmp(argv[1], L"pixels") == 0)
        return printPixels(window, argc - 3, argv + 3);
    if (wcscmp(argv[1], L"ink") == 0 && argc == 7)
        return printInk(window, RECT{_wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6])});
    writeOut("usage: dpi_probe outer|awareness|picture|client|placement|pixels|ink CLASS ...\n");
    return 2;
}
