// The desktop's settings the layer follows, as GTK reads them: XSETTINGS or
// the Xft.dpi resource on X11, the desktop's settings on Wayland.
//   [X] the text DPI: gtk-xft-dpi with GDK_DPI_SCALE applied, the resolution GTK
//       lays out its own labels at (it already leaves out a window scale that the
//       desktop's DPI includes), to the nearest whole DPI; 96 where GTK has none.
//       It is the system DPI (GetDeviceCaps LOGPIXELSX and LOGPIXELSY) and the DPI
//       of every new window (GetDpiForWindow), so the program scales as on Windows
//   [X] a change while running (notify::gtk-xft-dpi): WM_DPICHANGED to every window,
//       suggesting its outer size scaled, and the native window takes the size the
//       program gives it
//   [ ] a text DPI per monitor (GTK has one for the display); the device scale is
//       each window's own (windows.cpp)
#include <cmath>
#include <vector>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/gtk/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

const int BASE_DPI = 96;

// GTK sets the screen's resolution from its settings before anyone hears
// that they changed.
int desktopDpi() {
    GdkScreen *screen = gdk_screen_get_default();
    const double resolution = screen ? gdk_screen_get_resolution(screen) : -1;
    return resolution > 0 ? static_cast<int>(std::lround(resolution)) : BASE_DPI;
}

// The program sizes its windows for the new DPI with SetWindowPos, which
// changes only the records; the native windows follow here.
void dpiChanged(GtkSettings *, GParamSpec *, gpointer) {
    const int dpi = desktopDpi();
    if (dpi == systemDpi())
        return;
    changeSystemDpi(dpi);
    std::vector<HWND> windows;
    for (const auto &window : windowLayer().windows)
        if (nativeOf(window.get()))
            windows.push_back(window->handle);
    for (HWND hwnd : windows)
        if (WindowRecord *window = findWindow(hwnd))
            holdNativeSize(window);
}

}  // namespace

void watchDesktopSettings() {
    setSystemDpi(desktopDpi());
    if (GtkSettings *settings = gtk_settings_get_default())
        g_signal_connect(settings, "notify::gtk-xft-dpi", G_CALLBACK(dpiChanged), nullptr);
}
