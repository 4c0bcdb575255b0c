// Inside the Linux layer only: the clipboard as the layer keeps it, and what
// a backend does to share it with other programs.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

struct ClipboardBackend {
    // Whether the clipboard may be opened now (another program may hold it).
    bool (*canOpen)();
    // From now on other programs paste this text, or with null find the clipboard empty.
    void (*publish)(const std::wstring *text);
    // Whether what was last published is still what the clipboard holds.
    bool (*stillOwned)();
    // The text another program offers now; false when it offers none.
    bool (*readText)(std::wstring *text);
};

extern const ClipboardBackend gtkClipboardBackend;
extern const ClipboardBackend offscreenClipboardBackend;

// The GTK backend's shutdown: hands the program's text to a clipboard manager
// where one runs, so it can still be pasted after the program has ended.
void gtkStoreClipboard();

// The formats the clipboard holds now, in the order they were set, and the
// block of one of them (null when absent).
std::vector<UINT> clipboardFormats();
HANDLE clipboardBlock(UINT format);
// Closes the clipboard and frees what it holds, without telling other programs: for tests.
void resetClipboard();
