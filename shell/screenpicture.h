// The picture of the whole main screen: ground, header band, banner, every
// element and then the selection outlines.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// Paints into dc, whose client area is client; the elements must be laid out.
void paintScreen(MainWindow &window, HDC dc, const RECT &client);
