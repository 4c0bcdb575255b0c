#include "platform/linux/gtk/state.h"
void gtkWinEvent(WindowRecord *, DWORD, LONG, LONG) {}
