// The picture of the whole main screen: ground, header band, banner, every
// element, then the selection outlines, then the keyboard focus ring.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// The keyboard focus ring, in pixels at 96 DPI: a frame this wide, this far
// inside the focused element's box. At this inset a primary or accent outline
// lies under all of it and a companion outline under none of it.
const int FOCUS_RING_WIDTH = 2;
const int FOCUS_RING_INSET = 2;

// Paints into dc, whose client area is client; the elements must be laid out.
void paintScreen(MainWindow &window, HDC dc, const RECT &client);
// One element again in the same order: itself, its outline, the focus ring if it has the focus.
void paintElementPicture(const MainWindow &window, const ScreenElement *element, HDC dc);
// Black or white, whichever stands out more against what lies under the ring on this element.
COLORREF focusRingColor(const ScreenElement *element);
