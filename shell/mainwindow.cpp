#include "shell/mainwindow.h"

#include <cstdlib>

#include "screen/element.h"

MainWindow mainWindow;

namespace {

void releaseProgramLists() { releaseMainWindowLists(mainWindow); }

// Registered during static initialisation, so the blocks are freed however the program ends normally.
[[maybe_unused]] const int exitRoutineRegistered = atexit(releaseProgramLists);

}  // namespace

void releaseMainWindowLists(MainWindow &window) {
    releaseArray(window.paletteRows);
    releaseArray(window.elements);
}

void freeBackBuffer(MainWindow &window) {
    if (window.backDC) {
        SelectObject(window.backDC, window.backOldBitmap);
        DeleteObject(window.backBitmap);
        DeleteDC(window.backDC);
    }
    window.backDC = nullptr;
    window.backBitmap = nullptr;
    window.backOldBitmap = nullptr;
    window.backWidth = 0;
    window.backHeight = 0;
}

void discardBackBuffer(MainWindow &window) {
    freeBackBuffer(window);
    InvalidateRect(window.hwnd, nullptr, TRUE);
}
