// The picture of the whole main screen: ground, header band, banner, every
// element, the preview's frame in high contrast, then the selection outlines,
// then the keyboard focus ring.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// The keyboard focus ring, in pixels at 96 DPI: a dashed frame this wide along
// the inside of the focused element's box, where the selection outlines begin.
const int FOCUS_RING_WIDTH = 2;

// Paints into dc, whose client area is client; the elements must be laid out.
void paintScreen(MainWindow &window, HDC dc, const RECT &client);
// One element again in the same order: itself, the preview's frame, its outline,
// the focus ring if it has the focus.
void paintElementPicture(const MainWindow &window, const ScreenElement *element, HDC dc);
