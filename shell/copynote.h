// The note that shows a copy on screen: "Copied #2196F3" beside the element
// copied, for about two seconds, drawn over the window's picture and never into
// the back buffer, so that the screen is as before once it has gone.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

enum {
    // How long the note shows, in milliseconds.
    COPY_NOTE_MS = 2000,
};

// After a copy from or for an element: the copied word of the current language,
// then copied when there is one (a one-colour text; none for the scheme report).
// A note already showing gives way to the new one.
void showCopyNote(MainWindow &window, const ScreenElement *element, const WCHAR *copied);
// The note's timer ran out: the window shows the back buffer there again.
void endCopyNote(MainWindow &window);
// Draws the note, if one shows, over what dc (the window's) shows now.
void drawCopyNote(const MainWindow &window, HDC dc);
