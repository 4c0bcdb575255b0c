#include "screen/mainwindow.h"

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
