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

// The icon group a LoadImageW icon came from, at size x size: a new picture
// for the caller to release, or null for any other handle.
GdkPixbuf *iconGroupPixbuf(HICON icon, int size);

// The picture of an icon file's bytes (ICO) at width x height: the smallest of
// its images at least that large (else the largest), scaled when none has that
// size; null when that image does not decode. What LoadImageW makes its icons of.
GdkPixbuf *iconFilePixbuf(const guint8 *data, gsize size, int width, int height);
