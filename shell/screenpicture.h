// The picture of the whole main screen: ground, header band, banner, every
// element, then the selection outlines, then the keyboard focus rectangle.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// Paints into dc, whose client area is client; the elements must be laid out.
void paintScreen(MainWindow &window, HDC dc, const RECT &client);
// One element again in the same order: itself, its outline, the focus rectangle if it has the focus.
void paintElementPicture(const MainWindow &window, const ScreenElement *element, HDC dc);
