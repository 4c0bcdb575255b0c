// The window's icons at the window's display scale.
#pragma once

struct MainWindow;

// The class's icons are made for the system DPI. A window on a monitor of
// another scale gets icons of its own, made for its DPI, where the system says
// what sizes that DPI wants; back at the system DPI it shows the class's again.
void updateWindowIcons(MainWindow &window);
void releaseWindowIcons(MainWindow &window);
