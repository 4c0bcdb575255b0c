// What the Windows-side probes share: UTF-8 text on standard output.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

inline void writeOut(const std::string &text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// "" for a null or empty text.
inline std::string utf8(const wchar_t *text) {
    if (!text)
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();
    return result;
}

// "NAME L T R B": a child's rectangle in its window's client coordinates, or
// "NAME none" without that child.
inline void writeChildBox(const char *name, HWND window, HWND child) {
    RECT box = {};
    char line[96];
    if (!child || !GetWindowRect(child, &box)) {
        snprintf(line, sizeof line, "%s none\n", name);
    } else {
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&box), 2);
        snprintf(line, sizeof line, "%s %ld %ld %ld %ld\n", name, box.left, box.top, box.right, box.bottom);
    }
    writeOut(line);
}
