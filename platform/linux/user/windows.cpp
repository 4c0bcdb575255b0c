// Window classes and top-level windows: the records both backends share.
//   [X] RegisterClassExW: procedure, class styles, icons; names compared without case
//   [X] CreateWindowExW: top-level windows, outer size through the frame metrics,
//       WM_GETMINMAXINFO, WM_NCCREATE and WM_CREATE sent while it runs, WS_VISIBLE;
//       a new window has the system DPI (GetDeviceCaps LOGPIXELSX), or its monitor's where a
//       test made that differ
//   [X] DestroyWindow: WM_DESTROY then WM_NCDESTROY; timers and DCs of the window go
//   [X] ShowWindow: SW_HIDE, the showing commands, minimised and maximised shows (a
//       maximised show maximises before the window shows); WM_SHOWWINDOW, and the
//       whole client area becomes invalid when shown
//   [X] SetWindowTextW (through WM_SETTEXT), GetWindowTextW, GetClientRect, GetWindowRect
//       (screen coordinates; a dialog's control without the frame), IsIconic, IsZoomed
//   [X] LoadCursorW(NULL, IDC_ARROW)
//   [X] a first client picture the system cannot give: a line on stderr, exit code 1
//   [ ] child windows, menus on windows, CW_USEDEFAULT, extra class and window bytes
//   [ ] other cursors; the native window always shows the arrow
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/windowrecords.h"

namespace {

enum {
    LAYER_SW_SHOWMINIMIZED = 2,
    LAYER_SW_SHOWMAXIMIZED = 3,
    LAYER_SW_MINIMIZE = 6,
    LAYER_SW_SHOWMINNOACTIVE = 7,
    LAYER_SW_RESTORE = 9,
    LAYER_SW_FORCEMINIMIZE = 11,
    CLASS_ATOM_BASE = 0xC000,
};

// Handles are numbers, not addresses, so a stale handle finds nothing.
const uintptr_t HANDLE_STEP = 4;

const WindowClassRecord *findClass(LPCWSTR name) {
    WindowLayer &layer = windowLayer();
    for (const WindowClassRecord &record : layer.classes) {
        if (IS_INTRESOURCE(name) ? record.atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name))
                                 : wcscasecmp(record.name.c_str(), name) == 0)
            return &record;
    }
    return nullptr;
}

void removeRecord(HWND hwnd) {
    auto &windows = windowLayer().windows;
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        if ((*it)->handle == hwnd) {
            windows.erase(it);
            return;
        }
    }
}

void releaseDCs(WindowRecord *window) {
    for (HDC dc : window->dcs)
        if (dc)
            destroySurfaceDC(dc);
    window->dcs.clear();
}

// The native side and the picture go; the record itself stays until removed.
void tearDown(WindowRecord *window) {
    releaseDCs(window);
    backend().destroyWindow(window);
    releasePicture(window);
}

LayerCreateStruct creationRecord(const WindowRecord &window, LPCWSTR className, LPCWSTR windowName,
                                 HINSTANCE instance, LPVOID param, DWORD exStyle) {
    LayerCreateStruct create = {};
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.x = window.outer.left;
    create.y = window.outer.top;
    create.cx = window.outer.right - window.outer.left;
    create.cy = window.outer.bottom - window.outer.top;
    create.style = static_cast<LONG>(window.style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    return create;
}

// Without a picture the window can show nothing: one line, and the process ends.
[[noreturn]] void endForLackOfPicture(WindowRecord *window) {
    std::fprintf(stderr, "%s: not enough memory for a window of %d x %d pixels at scale %d\n",
                 program_invocation_short_name, clientWidth(*window), clientHeight(*window),
                 backend().deviceScale(window));
    std::exit(EXIT_FAILURE);
}

// Creation failed after the record was listed: tell the procedure it is gone.
HWND abandonCreation(WindowRecord *window) {
    HWND hwnd = window->handle;
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    tearDown(window);
    removeRecord(hwnd);
    return nullptr;
}

// As on Windows, the window is maximised before it shows: the procedure hears
// of it with IsZoomed already true, and a window manager maps the window
// maximised at once. Null when the window went meanwhile.
WindowRecord *maximiseBeforeShowing(WindowRecord *window) {
    HWND hwnd = window->handle;
    setMaximized(window, true);
    if ((window = findWindow(hwnd)))
        backend().systemCommand(window, SC_MAXIMIZE);
    return findWindow(hwnd);
}

}  // namespace

WindowLayer &windowLayer() {
    static WindowLayer layer;
    return layer;
}

WindowRecord *findWindow(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    for (auto &window : windowLayer().windows)
        if (window->handle == hwnd)
            return window.get();
    return nullptr;
}

int clientWidth(const WindowRecord &window) {
    int width = window.outer.right - window.outer.left - frameOf(window).width();
    return width > 0 ? width : 0;
}

int clientHeight(const WindowRecord &window) {
    int height = window.outer.bottom - window.outer.top - frameOf(window).height();
    return height > 0 ? height : 0;
}

void resetWindowLayer() {
    WindowLayer &layer = windowLayer();
    for (auto &window : layer.windows)
        tearDown(window.get());
    for (HDC dc : layer.screenDCs)
        if (dc)
            destroySurfaceDC(dc);
    if (layer.screenSurface)
        cairo_surface_destroy(layer.screenSurface);
    layer = WindowLayer();
}

ATOM RegisterClassExW(const WNDCLASSEXW *windowClass) {
    if (!windowClass || !windowClass->lpfnWndProc || !windowClass->lpszClassName ||
        IS_INTRESOURCE(windowClass->lpszClassName) || findClass(windowClass->lpszClassName))
        return 0;
    WindowLayer &layer = windowLayer();
    WindowClassRecord record;
    record.name = windowClass->lpszClassName;
    record.info = *windowClass;
    record.info.lpszClassName = nullptr;
    record.info.lpszMenuName = nullptr;
    record.atom = static_cast<ATOM>(CLASS_ATOM_BASE + layer.classes.size());
    layer.classes.push_back(record);
    return record.atom;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const WindowClassRecord *windowClass = className ? findClass(className) : nullptr;
    if (!windowClass || parent || menu || (style & WS_CHILD))
        return nullptr;
    WindowLayer &layer = windowLayer();
    auto record = std::make_unique<WindowRecord>();
    WindowRecord *window = record.get();
    window->handle = reinterpret_cast<HWND>(layer.nextHandle);
    layer.nextHandle += HANDLE_STEP;
    window->procedure = windowClass->info.lpfnWndProc;
    window->classStyle = windowClass->info.style;
    window->icon = windowClass->info.hIcon;
    window->smallIcon = windowClass->info.hIconSm;
    window->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    window->title = windowName ? windowName : L"";
    window->outer = {x, y, x + width, y + height};
    window->dpi = layer.monitorDpi > 0 ? layer.monitorDpi : systemDpi();
    layer.windows.push_back(std::move(record));
    HWND hwnd = window->handle;

    MINMAXINFO limits = askMinMaxInfo(window);
    if (!(window = findWindow(hwnd)))
        return nullptr;
    clampToSizeLimits(window, limits);
    LayerCreateStruct create = creationRecord(*window, className, windowName, instance, param, exStyle);
    bool accepted = SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) != 0;
    if (!(window = findWindow(hwnd)))
        return nullptr;
    if (!accepted)
        return abandonCreation(window);
    backend().createWindow(window);
    if (!allocatePicture(window))
        endForLackOfPicture(window);
    if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if ((style & WS_VISIBLE) && findWindow(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return findWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || window->destroying)
        return FALSE;
    window->destroying = true;
    if (window->visible) {
        window->visible = false;
        backend().showWindow(window, false);
    }
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    forgetTimersOf(hwnd);
    window = findWindow(hwnd);
    if (window) {
        tearDown(window);
        removeRecord(hwnd);
    }
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, int showCommand) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return FALSE;
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    if (showCommand == LAYER_SW_SHOWMAXIMIZED && !(window = maximiseBeforeShowing(window)))
        return wasVisible;
    bool show = showCommand != SW_HIDE;
    if (show != window->visible) {
        SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        window = findWindow(hwnd);
        if (!window)
            return wasVisible;
        window->visible = show;
        if (show)
            invalidateClient(window, nullptr, true);
        backend().showWindow(window, show);
    }
    switch (showCommand) {
    case LAYER_SW_SHOWMINIMIZED:
    case LAYER_SW_MINIMIZE:
    case LAYER_SW_SHOWMINNOACTIVE:
    case LAYER_SW_FORCEMINIMIZE:
        backend().systemCommand(window, SC_MINIMIZE);
        break;
    case LAYER_SW_RESTORE:
        backend().systemCommand(window, SC_RESTORE);
        break;
    default:
        break;
    }
    return wasVisible;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    if (!findWindow(hwnd))
        return FALSE;
    return static_cast<BOOL>(SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !buffer || maxCount <= 0)
        return 0;
    size_t count = window->title.size();
    if (count > static_cast<size_t>(maxCount - 1))
        count = static_cast<size_t>(maxCount - 1);
    wmemcpy(buffer, window->title.c_str(), count);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !rect)
        return FALSE;
    *rect = {0, 0, clientWidth(*window), clientHeight(*window)};
    return TRUE;
}

// A child window (a dialog's control) has no frame: its rectangle is its client area.
BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !rect)
        return FALSE;
    *rect = window->outer;
    if (window->style & WS_CHILD) {
        const FrameMetrics frame = frameOf(*window);
        *rect = {rect->left + frame.left, rect->top + frame.top, rect->right - frame.right, rect->bottom - frame.bottom};
    }
    return TRUE;
}

BOOL IsIconic(HWND hwnd) {
    WindowRecord *window = findWindow(hwnd);
    return window && window->iconic ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    WindowRecord *window = findWindow(hwnd);
    return window && window->maximized ? TRUE : FALSE;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    // Only the system arrow exists; its handle is never drawn, the native window shows its own.
    static int arrowCursor;
    if (instance || name != IDC_ARROW)
        return nullptr;
    return reinterpret_cast<HCURSOR>(&arrowCursor);
}
