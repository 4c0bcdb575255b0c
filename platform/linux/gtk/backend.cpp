// The GTK 3 backend's table: real top-level windows on X11 or Wayland.
//   [X] windows, input, messages and system information (windows.cpp, input.cpp,
//       messages.cpp, system.cpp)
//   [X] popup menus and the clipboard (menus.cpp, clipboard.cpp); at shutdown the
//       clipboard's text goes to a clipboard manager
//   [X] modal dialogs (dialogs.cpp)
//   [X] the theme's colours and high contrast, followed while running (contrast.cpp)
#include "platform/linux/backend.h"
#include "platform/linux/user/clipboard.h"
#include "platform/linux/user/dialogs.h"
#include "platform/linux/user/menus.h"
#include "platform/linux/user/syscolors.h"
#include "platform/linux/gtk/state.h"

const Backend gtkBackend = {
    "gtk",
    gtkCreateWindow,
    gtkDestroyWindow,
    gtkShowWindow,
    gtkTitleChanged,
    gtkSizeLimitsChanged,
    gtkPresentPicture,
    gtkSystemCommand,
    gtkDeviceScale,
    gtkCreatePicture,
    gtkWaitForEvents,
    gtkPollEvents,
    gtkTickCount,
    gtkLocalTime,
    gtkScreenArea,
    gtkCursorPosition,
    gtkStoreClipboard,
    &gtkMenuBackend,
    &gtkDialogBackend,
    &gtkClipboardBackend,
    gtkClientOrigin,
    gtkWinEvent,
    gtkDesktopColors,
    gtkMonitorArea,
    gtkWindowMonitor,
};
