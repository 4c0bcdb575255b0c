// The main window's client area as screen readers and magnifiers see it: one
// IAccessible handed out through WM_GETOBJECT, with objects of its own for the
// palette table, its rows and its cells, and for the confirmation alert.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// WM_GETOBJECT: the client area's object for OBJID_CLIENT; default handling for
// every other object id.
LRESULT onGetObject(MainWindow &window, WPARAM wParam, LPARAM lParam);
// WM_DESTROY: the window lets go of its object. Clients still holding it, or any
// object it made, get CO_E_OBJNOTCONNECTED from then on; each is freed with its
// last Release.
void disconnectAccessible(MainWindow &window);
