// A small Windows console program that the Wine start and About tests run
// beside Swatchery to act on its main window from outside, as the system or
// another program would, and to read what they cannot see from the screen.
// It prints UTF-8 on standard output.
//   control_probe state CLASS         "iconic I visible V at L T R B pid P": the
//                                     outer rectangle and the owning process
//   control_probe restore CLASS       ShowWindow(SW_RESTORE); "restored"
//   control_probe maximize CLASS      ShowWindow(SW_MAXIMIZE); "maximized"
//   control_probe about CLASS COUNT   opens the About box (command 104) and closes
//                                     it (IDCANCEL) COUNT times, each time waiting
//                                     for it to appear and to go; "opened N"
//   control_probe memory CLASS        "private B working B": the process's
//                                     private and working-set bytes
// Each prints "none" when no window of that class exists.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cwchar>

#include "probe_output.h"

static const WPARAM CMD_ABOUT = 104;
static const DWORD WAIT_MS = 10000;

// The About box: a dialog owned by the main window.
static HWND findAboutBox(HWND main) {
    for (HWND dialog = FindWindowW(L"#32770", nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
        if (GetWindow(dialog, GW_OWNER) == main && IsWindowVisible(dialog))
            return dialog;
    }
    return nullptr;
}

// Polls until found() is true or the wait is over.
template <typename Condition> static bool waitFor(Condition found) {
    for (DWORD waited = 0; waited < WAIT_MS; waited += 10) {
        if (found())
            return true;
        Sleep(10);
    }
    return found();
}

static int printState(HWND window) {
    RECT outer = {};
    GetWindowRect(window, &outer);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char line[160];
    snprintf(line, sizeof line, "iconic %d visible %d at %ld %ld %ld %ld pid %lu\n", IsIconic(window) ? 1 : 0,
             IsWindowVisible(window) ? 1 : 0, outer.left, outer.top, outer.right, outer.bottom, process);
    writeOut(line);
    return 0;
}

static int restore(HWND window) {
    ShowWindow(window, SW_RESTORE);
    writeOut("restored\n");
    return 0;
}

static int maximize(HWND window) {
    ShowWindow(window, SW_MAXIMIZE);
    writeOut("maximized\n");
    return 0;
}

static int openAbout(HWND main, int count) {
    int opened = 0;
    for (; opened < count; ++opened) {
        PostMessageW(main, WM_COMMAND, CMD_ABOUT, 0);
        HWND dialog = nullptr;
        if (!waitFor([&] { return (dialog = findAboutBox(main)) != nullptr; }))
            break;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        if (!waitFor([&] { return !IsWindow(dialog); }))
            break;
    }
    char line[40];
    snprintf(line, sizeof line, "opened %d\n", opened);
    writeOut(line);
    return opened == count ? 0 : 1;
}

static int printMemory(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    BOOL read = process && GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters),
                                                sizeof counters);
    if (process)
        CloseHandle(process);
    if (!read) {
        writeOut("unreadable\n");
        return 1;
    }
    char line[80];
    snprintf(line, sizeof line, "private %zu working %zu\n", counters.PrivateUsage, counters.WorkingSetSize);
    writeOut(line);
    return 0;
}

int wmain(int argc, wchar_t **argv) {
    if (argc < 3) {
        writeOut("usage: control_probe state|restore|maximize|memory CLASS | about CLASS COUNT\n");
        return 2;
    }
    HWND window = FindWindowW(argv[2], nullptr);
    if (!window) {
        writeOut("none\n");
        return 0;
    }
    if (wcscmp(argv[1], L"state") == 0)
        return printState(window);
    if (wcscmp(argv[1], L"restore") == 0)
        return restore(window);
    if (wcscmp(argv[1], L"maximize") == 0)
        return maximize(window);
    if (wcscmp(argv[1], L"memory") == 0)
        return printMemory(window);
    if (wcscmp(argv[1], L"about") == 0 && argc == 4)
        return openAbout(window, _wtoi(argv[3]));
    writeOut("unknown command\n");
    return 2;
}
