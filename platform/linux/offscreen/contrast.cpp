// The offscreen desktop's colours: Windows' defaults without high contrast,
// or what a test set with offscreenSetDesktopColors (control.cpp).
//   [X] high contrast on or off, and the six colours GetSysColor answers for
//   [ ] a theme of its own: nothing but a test changes them
#include "platform/linux/offscreen/state.h"

void offscreenDesktopColors(DesktopColors *colors) {
    *colors = offscreenState().desktopColors;
}
