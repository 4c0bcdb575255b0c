// The back buffer: one off-screen picture of the whole client area, rebuilt
// (layout included) only when the client size changes or after it was
// discarded; WM_PAINT copies it, or the intro's picture while that runs.
#include "shell/backbuffer.h"

#include "intro/spinner.h"
#include "screen/element.h"
#include "screen/layout.h"
#include "screen/mainwindow.h"
#include "shell/copynote.h"
#include "shell/screenpicture.h"

static void createBackBitmap(MainWindow &window, HDC reference, int width, int height) {
    window.backDC = CreateCompatibleDC(reference);
    window.backBitmap = CreateCompatibleBitmap(reference, width, height);
    window.backOldBitmap = SelectObject(window.backDC, window.backBitmap);
}

HDC ensureBackBuffer(MainWindow &window, HDC referenceDC) {
    RECT client = {};
    GetClientRect(window.hwnd, &client);
    int width = client.right - client.left;
    int height = client.bottom - client.top;
    if (window.backDC && window.backWidth == width && window.backHeight == height)
        return window.backDC;
    freeBackBuffer(window);
    layoutScreen(window);
    window.backWidth = width;
    window.backHeight = height;
    if (referenceDC) {
        createBackBitmap(window, referenceDC, width, height);
    } else {
        HDC windowDC = GetDC(window.hwnd);
        createBackBitmap(window, windowDC, width, height);
        ReleaseDC(window.hwnd, windowDC);
    }
    paintScreen(window, window.backDC, client);
    return window.backDC;
}

// A minimised window shows only its big icon, centred.
static void paintIcon(HWND hwnd, HDC dc) {
    SendMessageW(hwnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    int cx = GetSystemMetrics(SM_CXICON);
    int cy = GetSystemMetrics(SM_CYICON);
    RECT client = {};
    GetClientRect(hwnd, &client);
    int x = (client.right - client.left - cx + 1) / 2;
    int y = (client.bottom - client.top - cy + 1) / 2;
    HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
    DrawIcon(dc, x, y, icon);
}

// The whole picture is copied on every paint; the update region only clips it.
LRESULT paintWindow(MainWindow &window) {
    PAINTSTRUCT paint = {};
    HDC dc = BeginPaint(window.hwnd, &paint);
    if (IsIconic(window.hwnd)) {
        paintIcon(window.hwnd, dc);
    } else if (window.introSpinner) {
        IntroSpinner *spinner = window.introSpinner;
        BitBlt(dc, 0, 0, spinner->width, spinner->height, spinner->dc, 0, 0, SRCCOPY);
    } else {
        HDC backDC = ensureBackBuffer(window, dc);
        BitBlt(dc, 0, 0, window.backWidth, window.backHeight, backDC, 0, 0, SRCCOPY);
        drawCopyNote(window, dc);
    }
    EndPaint(window.hwnd, &paint);
    return 0;
}

// Only the element itself is drawn again, with its outline and focus ring, so
// callers use it for elements that fill their box. A copy note over it stays on top.
void repaintElement(MainWindow &window, ScreenElement *element) {
    if (!window.backDC || !element)
        return;
    HDC windowDC = GetDC(window.hwnd);
    paintElementPicture(window, element, window.backDC);
    BitBlt(windowDC, element->x, element->y, element->width, element->height, window.backDC, element->x,
           element->y, SRCCOPY);
    drawCopyNote(window, windowDC);
    ReleaseDC(window.hwnd, windowDC);
}
