// Inside the Linux layer only: what windows, dialogs, the resource loader and
// the backends need of GDI's device contexts and bitmaps; the gdi/ files
// implement it. Application code never includes this.
//
// A DC draws into a Cairo image surface (CAIRO_FORMAT_RGB24 or ARGB32). A
// memory DC draws into the bitmap selected into it; a surface DC draws into a
// surface someone else owns (a window's client picture).
#pragma once

#include <cairo.h>

#include "platform/win32.h"

// A DC over a surface it does not own: a window's client picture, or the
// screen-compatible DC. The surface may carry a device scale above 1.
HDC createSurfaceDC(cairo_surface_t *surface);
// Points an existing surface DC at another surface (a window whose client
// picture was reallocated after a resize).
void retargetSurfaceDC(HDC dc, cairo_surface_t *surface);
void destroySurfaceDC(HDC dc);

// A bitmap that takes a reference to an image surface (decoded resources).
HBITMAP createBitmapFromSurface(cairo_surface_t *surface);
// The surface a DC currently draws into, or null (a memory DC with no bitmap).
cairo_surface_t *surfaceOfDC(HDC dc);
cairo_surface_t *surfaceOfBitmap(HBITMAP bitmap);

// Device pixels per logical pixel of a surface (its horizontal device scale;
// the layer scales both axes alike).
double surfaceDeviceScale(cairo_surface_t *surface);

// The colour of logical pixel (x, y) of an image surface (its top-left device
// pixel), or CLR_INVALID outside it or for a surface that is not an image.
COLORREF surfacePixel(cairo_surface_t *surface, int x, int y);

// Records the logical size of a surface that is not an image (a window's
// picture kept by the display server), which Cairo cannot report.
void describeSurfaceSize(cairo_surface_t *surface, int logicalWidth, int logicalHeight);

// Logical pixels per inch, what GetDeviceCaps reports for LOGPIXELSX and
// LOGPIXELSY and what a new window starts with: the desktop's text DPI, which
// the GTK backend follows (gtk/settings.cpp), or what a test sets; 96 until
// either says otherwise. The device scale is not in it: the layer draws at
// the device's resolution itself.
int systemDpi();
void setSystemDpi(int dpi);

// How many GDI handles are live (not yet deleted), stock objects included:
// what Windows counts as a process's GDI objects.
size_t liveGdiObjectCount();

// Called before the message loop waits: when a large bitmap was freed since the
// last call, the C heap's free pages go back to the system.
void returnFreedPictureMemory();
