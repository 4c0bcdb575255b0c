// A small Windows console program that the Wine test runs beside Swatchery to
// see what a Windows program sees: the clipboard's Unicode text and the
// top-level windows by class. It prints UTF-8 on standard output.
//   wine_probe clipboard      the CF_UNICODETEXT text exactly, or "no text"
//   wine_probe window CLASS   "found X Y W H TITLE": the client area's screen
//                             origin and size and the title, or "none"
//   wine_probe control CLASS ID  "control L T R B": the window's child with that
//                             id in the window's client coordinates, "control none"
//                             without it, or "none" without the window
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "probe_output.h"

// The clipboard may be held by the program for a moment: a few tries.
static bool openClipboard() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(50);
    }
    return false;
}

static int printClipboard() {
    if (!openClipboard()) {
        writeOut("no clipboard");
        return 1;
    }
    std::string text = "no text";
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const wchar_t *locked = data ? static_cast<const wchar_t *>(GlobalLock(data)) : nullptr;
    if (locked) {
        text = utf8(locked);
        GlobalUnlock(data);
    }
    CloseClipboard();
    writeOut(text);
    return 0;
}

static int printWindow(const wchar_t *className) {
    HWND window = FindWindowW(className, nullptr);
    if (!window || !IsWindowVisible(window)) {
        writeOut("none\n");
        return 0;
    }
    RECT client = {};
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    char line[128];
    snprintf(line, sizeof line, "found %ld %ld %ld %ld ", origin.x, origin.y, client.right, client.bottom);
    writeOut(line + utf8(title) + "\n");
    return 0;
}

static int printControl(const wchar_t *className, int id) {
    HWND window = FindWindowW(className, nullptr);
    if (!window || !IsWindowVisible(window)) {
        writeOut("none\n");
        return 0;
    }
    writeChildBox("control", window, GetDlgItem(window, id));
    return 0;
}

int wmain(int argc, wchar_t **argv) {
    if (argc == 2 && wcscmp(argv[1], L"clipboard") == 0)
        return printClipboard();
    if (argc == 3 && wcscmp(argv[1], L"window") == 0)
        return printWindow(argv[2]);
    if (argc == 4 && wcscmp(argv[1], L"control") == 0)
        return printControl(argv[2], _wtoi(argv[3]));
    writeOut("usage: wine_probe clipboard | window CLASS | control CLASS ID\n");
    return 2;
}
