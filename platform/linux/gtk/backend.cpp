// The GTK 3 backend's table: real top-level windows on X11 or Wayland.
//   [X] windows, input, messages and system information (windows.cpp, input.cpp,
//       messages.cpp, system.cpp)
//   [ ] popup menus, dialogs, clipboard: their slots are still empty
#include "platform/linux/backend.h"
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
    gtkWaitForEvents,
    gtkPollEvents,
    gtkTickCount,
    gtkLocalTime,
    gtkScreenArea,
    gtkCursorPosition,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
