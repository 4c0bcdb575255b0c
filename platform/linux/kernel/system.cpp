// System information, time and modules, as the backend reports them.
//   [X] SystemParametersInfoW SPI_GETWORKAREA: the primary monitor's work area
//   [X] GetSystemMetrics: SM_CXSCREEN, SM_CYSCREEN, SM_CXICON/SM_CYICON 32,
//       SM_CXSMICON/SM_CYSMICON 16
//   [X] GetLocalTime, GetTickCount: the backend's clock (a test clock offscreen)
//   [X] GetCursorPos: screen coordinates
//   [X] ClientToScreen, ScreenToClient: the backend's client origin, or the outer
//       rectangle less the frame
//   [X] GetModuleHandleW(NULL) is the program; "user32.dll" and the other system
//       modules the program may name are known to GetModuleHandleW and LoadLibraryW
//   [X] GetProcAddress(user32, "SetProcessDPIAware"): the layer is DPI-aware anyway
//   [ ] other SPI_ actions and metrics (0 or FALSE), other exports, FreeLibrary
#include <cstring>
#include <cwchar>

#include "platform/linux/user/windowrecords.h"

namespace {

enum { ICON_SIZE = 32, SMALL_ICON_SIZE = 16 };

struct ModuleRecord {
    const WCHAR *name;
};

// A module handle is the address of its record: stable and never a valid pointer to anything else.
const ModuleRecord modules[] = {
    {L""},
    {L"user32.dll"},
    {L"kernel32.dll"},
    {L"gdi32.dll"},
    {L"shell32.dll"},
    {L"gdiplus.dll"},
    {L"comctl32.dll"},
};

HMODULE handleOf(const ModuleRecord &module) {
    return reinterpret_cast<HMODULE>(const_cast<ModuleRecord *>(&module));
}

// Names match without case, with or without ".dll".
bool sameModuleName(const WCHAR *known, LPCWSTR name) {
    size_t length = std::wcslen(name);
    if (wcscasecmp(known, name) == 0)
        return true;
    return std::wcslen(known) == length + 4 && wcsncasecmp(known, name, length) == 0;
}

HMODULE findModule(LPCWSTR name) {
    if (!name)
        return handleOf(modules[0]);
    for (const ModuleRecord &module : modules)
        if (*module.name && sameModuleName(module.name, name))
            return handleOf(module);
    return nullptr;
}

INT_PTR WINAPI setProcessDpiAware() {
    return TRUE;
}

}  // namespace

BOOL SystemParametersInfoW(UINT action, UINT, LPVOID pvParam, UINT) {
    if (action != SPI_GETWORKAREA || !pvParam)
        return FALSE;
    RECT screen = {};
    backend().screenArea(&screen, static_cast<RECT *>(pvParam));
    return TRUE;
}

int GetSystemMetrics(int index) {
    RECT screen = {}, work = {};
    switch (index) {
    case SM_CXSCREEN:
        backend().screenArea(&screen, &work);
        return screen.right - screen.left;
    case SM_CYSCREEN:
        backend().screenArea(&screen, &work);
        return screen.bottom - screen.top;
    case SM_CXICON:
    case SM_CYICON:
        return ICON_SIZE;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return SMALL_ICON_SIZE;
    default:
        return 0;
    }
}

DWORD GetTickCount() {
    return backend().tickCount();
}

void GetLocalTime(SYSTEMTIME *time) {
    if (time)
        backend().localTime(time);
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    return backend().cursorPosition(point) ? TRUE : FALSE;
}

static POINT clientOriginOf(WindowRecord *window) {
    POINT origin = {window->outer.left + FRAME_LEFT, window->outer.top + FRAME_TOP};
    if (backend().clientOrigin)
        backend().clientOrigin(window, &origin);
    return origin;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !point)
        return FALSE;
    POINT origin = clientOriginOf(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !point)
        return FALSE;
    POINT origin = clientOriginOf(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

HMODULE GetModuleHandleW(LPCWSTR name) {
    return findModule(name);
}

HMODULE LoadLibraryW(LPCWSTR name) {
    return name ? findModule(name) : nullptr;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    if (!module || !name || IS_INTRESOURCE(name))
        return nullptr;
    if (module == findModule(L"user32.dll") && std::strcmp(name, "SetProcessDPIAware") == 0)
        return setProcessDpiAware;
    return nullptr;
}
