// Time, modules and arithmetic: kernel32's part of the system information, as
// the backend reports it. The screen's metrics and coordinates are user32's
// (user/metrics.cpp).
//   [X] GetLocalTime, GetTickCount: the backend's clock (a test clock offscreen)
//   [X] GetModuleHandleW(NULL) is the program; "user32.dll" and the other system
//       modules the program may name are known to GetModuleHandleW and LoadLibraryW
//   [X] GetProcAddress(user32, "SetProcessDPIAware"): the layer is DPI-aware anyway;
//       GetProcAddress(user32, "GetDpiForWindow"): the window's DPI,
//       "GetSystemMetricsForDpi": metrics at a DPI, and
//       "LogicalToPhysicalPointForPerMonitorDPI": a point on the window's device
//       pixels (user/metrics.cpp)
//   [X] MulDiv: a 64-bit product, rounded half away from zero; -1 when the
//       divisor is 0 or the result does not fit
//   [ ] other exports, FreeLibrary
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/linux/backend.h"
#include "platform/linux/user/windowrecords.h"

namespace {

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

DWORD GetTickCount() {
    return backend().tickCount();
}

void GetLocalTime(SYSTEMTIME *time) {
    if (time)
        backend().localTime(time);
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
    if (module != findModule(L"user32.dll"))
        return nullptr;
    if (std::strcmp(name, "SetProcessDPIAware") == 0)
        return setProcessDpiAware;
    if (std::strcmp(name, "GetDpiForWindow") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(layerGetDpiForWindow));
    if (std::strcmp(name, "GetSystemMetricsForDpi") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(layerGetSystemMetricsForDpi));
    if (std::strcmp(name, "LogicalToPhysicalPointForPerMonitorDPI") == 0)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void *>(layerLogicalToPhysicalPoint));
    return nullptr;
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long divisor = std::llabs(static_cast<long long>(denominator));
    long long quotient = (std::llabs(product) + divisor / 2) / divisor;
    if ((product < 0) != (denominator < 0))
        quotient = -quotient;
    return quotient > INT32_MAX || quotient < INT32_MIN ? -1 : static_cast<int>(quotient);
}
