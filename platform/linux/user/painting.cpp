// Client pictures, invalidation and the DCs that draw into a window.
// Each window owns a Cairo image surface of its client size at device scale;
// its DCs draw into it and the backend shows it.
//   [X] InvalidateRect: a rectangle or the whole client area, hwnd NULL for every window,
//       the erase flag; WM_PAINT follows once nothing is posted
//   [X] UpdateWindow: sends WM_PAINT at once when a shown window has an invalid area
//   [X] BeginPaint: validates, fills rcPaint and fErase, sends WM_ERASEBKGND when asked
//   [X] EndPaint: shows the picture again
//   [X] GetDC(hwnd): a DC over the client picture; GetDC(NULL): a screen-compatible DC
//       at the display's device scale
//   [X] ReleaseDC: shows what was drawn, frees the DC
//   [X] a client picture the system cannot give (past 2^31 bytes, or refused): a new
//       size keeps the last picture that worked, a first picture ends the program
//   [ ] update regions other than one bounding rectangle; DCs are not clipped to them
//   [ ] WM_NCPAINT and the non-client area (the native frame draws itself)
#include <climits>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/windowrecords.h"

namespace {

enum { SCREEN_SURFACE_SIZE = 16, PICTURE_PIXEL_BYTES = 4 };

RECT clientArea(const WindowRecord &window) {
    return {0, 0, clientWidth(window), clientHeight(window)};
}

bool intersect(RECT *area, const RECT &bounds) {
    if (area->left < bounds.left)
        area->left = bounds.left;
    if (area->top < bounds.top)
        area->top = bounds.top;
    if (area->right > bounds.right)
        area->right = bounds.right;
    if (area->bottom > bounds.bottom)
        area->bottom = bounds.bottom;
    return area->left < area->right && area->top < area->bottom;
}

void unite(RECT *area, const RECT &other) {
    if (other.left < area->left)
        area->left = other.left;
    if (other.top < area->top)
        area->top = other.top;
    if (other.right > area->right)
        area->right = other.right;
    if (other.bottom > area->bottom)
        area->bottom = other.bottom;
}

// Takes a DC out of a list; false when it is not there.
bool takeDC(std::vector<HDC> &dcs, HDC dc) {
    for (auto it = dcs.begin(); it != dcs.end(); ++it) {
        if (*it == dc) {
            dcs.erase(it);
            return true;
        }
    }
    return false;
}

// The screen's DC has the display's device scale, so that a bitmap made
// compatible with it has as many pixels as the screen shows it on.
HDC screenDC() {
    WindowLayer &layer = windowLayer();
    const int scale = backend().deviceScale(nullptr);
    if (layer.screenSurface && surfaceDeviceScale(layer.screenSurface) != scale) {
        cairo_surface_destroy(layer.screenSurface);
        layer.screenSurface = nullptr;
    }
    if (!layer.screenSurface) {
        layer.screenSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SCREEN_SURFACE_SIZE * scale,
                                                         SCREEN_SURFACE_SIZE * scale);
        cairo_surface_set_device_scale(layer.screenSurface, scale, scale);
    }
    HDC dc = createSurfaceDC(layer.screenSurface);
    if (dc)
        layer.screenDCs.push_back(dc);
    return dc;
}

HDC windowDC(WindowRecord *window) {
    HDC dc = window->picture ? createSurfaceDC(window->picture) : nullptr;
    if (dc)
        window->dcs.push_back(dc);
    return dc;
}

}  // namespace

bool pictureFits(int width, int height, int scale) {
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(scale) * static_cast<size_t>(height) *
                   static_cast<size_t>(scale) * PICTURE_PIXEL_BYTES;
    return width > 0 && height > 0 && scale > 0 && bytes <= static_cast<size_t>(INT_MAX);
}

bool allocatePicture(WindowRecord *window) {
    int scale = backend().deviceScale(window);
    int width = clientWidth(*window) > 0 ? clientWidth(*window) : 1;
    int height = clientHeight(*window) > 0 ? clientHeight(*window) : 1;
    if (!pictureFits(width, height, scale))
        return false;
    // The first picture is left as it is made: the first WM_PAINT covers it
    // before anything shows it, and touching it now would only delay the
    // window's appearance.
    cairo_surface_t *picture = backend().createPicture ? backend().createPicture(window, width, height, scale) : nullptr;
    if (picture) {
        describeSurfaceSize(picture, width, height);
    } else {
        picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            return false;
        }
        cairo_surface_set_device_scale(picture, scale, scale);
    }
    if (window->picture) {
        // What was drawn stays where it was, as on a resized window; the rest starts white.
        cairo_t *cr = cairo_create(picture);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, window->picture, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    for (HDC dc : window->dcs)
        if (dc)
            retargetSurfaceDC(dc, picture);
    releasePicture(window);
    window->picture = picture;
    window->scale = scale;
    return true;
}

void releasePicture(WindowRecord *window) {
    if (window->picture)
        cairo_surface_destroy(window->picture);
    window->picture = nullptr;
}

void invalidateClient(WindowRecord *window, const RECT *area, bool erase) {
    RECT wanted = area ? *area : clientArea(*window);
    if (!intersect(&wanted, clientArea(*window)))
        return;
    if (window->invalid)
        unite(&window->invalidArea, wanted);
    else
        window->invalidArea = wanted;
    window->invalid = true;
    window->erase = window->erase || erase;
}

bool findPaintMessage(MSG *msg, HWND hwnd) {
    for (auto &window : windowLayer().windows) {
        if (!window->invalid || !window->visible || window->destroying || (hwnd && window->handle != hwnd))
            continue;
        *msg = MSG{window->handle, WM_PAINT, 0, 0, backend().tickCount(), windowLayer().cursor};
        return true;
    }
    return false;
}

BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase) {
    if (!hwnd) {
        for (auto &window : windowLayer().windows)
            invalidateClient(window.get(), nullptr, erase != FALSE);
        return TRUE;
    }
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return FALSE;
    invalidateClient(window, rect, erase != FALSE);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    WindowRecord *window = findWindow(hwnd);
    if (!window)
        return FALSE;
    if (window->invalid && window->visible)
        SendMessageW(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT *paint) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !paint)
        return nullptr;
    *paint = PAINTSTRUCT{};
    if (window->invalid)
        paint->rcPaint = window->invalidArea;
    bool erase = window->erase;
    window->invalid = false;
    window->erase = false;
    paint->hdc = windowDC(window);
    if (erase)
        paint->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *paint) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || !paint)
        return FALSE;
    if (paint->hdc && takeDC(window->dcs, paint->hdc))
        destroySurfaceDC(paint->hdc);
    // The DC is not clipped to rcPaint, so anything in the picture may have changed.
    backend().presentPicture(window, clientArea(*window));
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!hwnd)
        return screenDC();
    WindowRecord *window = findWindow(hwnd);
    return window ? windowDC(window) : nullptr;
}

int ReleaseDC(HWND hwnd, HDC dc) {
    if (!dc)
        return 0;
    if (!hwnd) {
        if (!takeDC(windowLayer().screenDCs, dc))
            return 0;
        destroySurfaceDC(dc);
        return 1;
    }
    WindowRecord *window = findWindow(hwnd);
    if (!window || !takeDC(window->dcs, dc))
        return 0;
    destroySurfaceDC(dc);
    backend().presentPicture(window, clientArea(*window));
    return 1;
}
