// The note that shows a copy on screen. Its place comes from the element's box
// each time it is drawn, so a new layout takes it along.
#include "shell/copynote.h"

#include <cwchar>

#include "screen/compose.h"
#include "screen/contrast.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/mainwindow.h"
#include "shell/windowproc.h"

namespace {

// Sizes at 96 DPI: the room around the text, the gap to the element, the frame.
const int NOTE_PADDING_X = 6;
const int NOTE_PADDING_Y = 3;
const int NOTE_GAP = 2;
const int NOTE_FRAME = 1;
const UINT NOTE_FORMAT = DT_SINGLELINE | DT_NOPREFIX | DT_CENTER | DT_VCENTER;

// Below the element, or above it where the client area has no room below;
// moved left as far as needed to stay inside.
RECT noteRect(const MainWindow &window, HDC dc) {
    HGDIOBJ previousFont = SelectObject(dc, sharedDefaultFont);
    RECT text = {0, 0, 1000, 500};
    DrawTextW(dc, window.copyNote, -1, &text, DT_CALCRECT | NOTE_FORMAT);
    SelectObject(dc, previousFont);
    const int width = text.right - text.left + 2 * scaleForDpi(window, NOTE_PADDING_X + NOTE_FRAME);
    const int height = text.bottom - text.top + 2 * scaleForDpi(window, NOTE_PADDING_Y + NOTE_FRAME);
    const int gap = scaleForDpi(window, NOTE_GAP);
    RECT client = {};
    GetClientRect(window.hwnd, &client);
    const RECT &box = window.copyNoteElement->rect;
    int top = box.bottom + gap;
    if (top + height > client.bottom && box.top - gap - height >= client.top)
        top = box.top - gap - height;
    int left = box.left;
    if (left + width > client.right)
        left = client.right - width;
    if (left < client.left)
        left = client.left;
    return RECT{left, top, left + width, top + height};
}

void invalidateNote(MainWindow &window) {
    if (!window.copyNoteElement)
        return;
    HDC dc = GetDC(window.hwnd);
    RECT note = noteRect(window, dc);
    ReleaseDC(window.hwnd, dc);
    InvalidateRect(window.hwnd, &note, FALSE);
}

}  // namespace

void showCopyNote(MainWindow &window, const ScreenElement *element, const WCHAR *copied) {
    if (!element)
        return;
    invalidateNote(window);
    const WCHAR *word = copiedWord(window.language);
    if (copied)
        swprintf(window.copyNote, COPY_NOTE_CAPACITY, L"%ls %ls", word, copied);
    else
        swprintf(window.copyNote, COPY_NOTE_CAPACITY, L"%ls", word);
    window.copyNoteElement = element;
    invalidateNote(window);
    SetTimer(window.hwnd, TIMER_COPY_NOTE, COPY_NOTE_MS, nullptr);
}

void endCopyNote(MainWindow &window) {
    KillTimer(window.hwnd, TIMER_COPY_NOTE);
    invalidateNote(window);
    window.copyNoteElement = nullptr;
    window.copyNote[0] = L'\0';
}

// A box of the ground's colour framed in what stands out on it: dark in a light
// frame, which shows on light and dark colours alike; in high contrast the
// system's window and text colours.
void drawCopyNote(const MainWindow &window, HDC dc) {
    if (!window.copyNoteElement)
        return;
    const COLORREF ground = groundColor(window);
    const COLORREF text = standingOut(window, ground);
    RECT note = noteRect(window, dc);
    HBRUSH frame = CreateSolidBrush(text);
    FillRect(dc, &note, frame);
    DeleteObject(frame);
    const int border = scaleForDpi(window, NOTE_FRAME);
    InflateRect(&note, -border, -border);
    SetBkColor(dc, ground);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &note, nullptr, 0, nullptr);
    HGDIOBJ previousFont = SelectObject(dc, sharedDefaultFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    DrawTextW(dc, window.copyNote, -1, &note, NOTE_FORMAT);
    SelectObject(dc, previousFont);
}
