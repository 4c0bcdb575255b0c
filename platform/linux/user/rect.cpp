// Rectangle arithmetic: pure integer helpers with the Windows semantics.
//   [X] InflateRect, OffsetRect (null rectangle: FALSE)
//   [X] PtInRect: left and top edges inside, right and bottom edges outside
//   [ ] the other rectangle helpers (the program calls none)
#include "platform/win32.h"

BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect)
        return FALSE;
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect)
        return FALSE;
    rect->left += dx;
    rect->top += dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL PtInRect(const RECT *rect, POINT point) {
    if (!rect)
        return FALSE;
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
