// Inside the Linux layer only: what the window part needs from the resource
// loader. Application code never includes this.
#pragma once

// First, so that its TRUE and FALSE come before GLib's guarded ones.
#include "platform/win32.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

// The picture of an icon that LoadImageW made, at the size it was loaded
// for; null for a null handle or any handle LoadImageW did not make. The
// icon keeps ownership: take a reference to keep the picture longer.
GdkPixbuf *pixbufOfIcon(HICON icon);
