// Resources: the string table and the embedded images (resources/linux),
// decoded with GdkPixbuf into Cairo surfaces. The program is the only
// module, so the instance handle is not examined. Every call here is user32's,
// so the file sits in user/ whole; the lookup kernel32 does in a module's
// resource section is resources/linux/tables.h.
//   [X] LoadStringW: copies at most bufferMax - 1 units and terminates, returns
//       the length copied; 0 and an empty buffer when the id is missing
//   [X] LoadStringW with bufferMax 0: stores a read-only pointer to the
//       string in the buffer and returns the string's length
//   [X] LoadBitmapW of integer ids (MAKEINTRESOURCEW): an RGB24 bitmap
//   [X] LoadImageW IMAGE_ICON, LR_DEFAULTCOLOR: the smallest image of the
//       icon group at least as large as cx x cy (else the largest), scaled
//       to cx x cy when no image has that size; cx or cy 0 take the system
//       icon size; 32-bit DIB and PNG images, a DIB whose header or pixels would
//       reach past its image refused
//   [X] DrawIcon: alpha-blended at the system icon size
//   [X] for the window layer: a loaded icon's group at any other size
//   [X] DestroyIcon of a loaded icon; the others live until the process ends
//   [ ] resource names given as strings, OEM bitmaps of a null instance,
//       LoadImageW IMAGE_BITMAP and IMAGE_CURSOR, LR_LOADFROMFILE, LR_SHARED,
//       LR_MONOCHROME, icon images of fewer than 32 bits per pixel
#include "platform/linux/user/resources.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/linux/gdi/surfaces.h"
#include "resources/linux/tables.h"

namespace {

struct LoadedIcon {
    GdkPixbuf *pixbuf = nullptr;         // straight RGBA
    cairo_surface_t *surface = nullptr;  // the same picture, premultiplied ARGB32
    int width = 0;
    int height = 0;
    unsigned group = 0;                  // the icon group resource it was loaded from
};

void freeIcon(LoadedIcon *icon) {
    cairo_surface_destroy(icon->surface);
    g_object_unref(icon->pixbuf);
    delete icon;
}

struct ResourceState {
    std::vector<LoadedIcon *> icons; // every icon handed out and not destroyed, to recognise our handles

    // Icons not destroyed live until the process ends; this is its end.
    ~ResourceState() {
        for (LoadedIcon *icon : icons)
            freeIcon(icon);
    }
};

ResourceState &resourceState() {
    static ResourceState state;
    return state;
}

LoadedIcon *findIcon(HICON icon) {
    auto *loaded = reinterpret_cast<LoadedIcon *>(icon);
    const std::vector<LoadedIcon *> &icons = resourceState().icons;
    return icon && std::find(icons.begin(), icons.end(), loaded) != icons.end() ? loaded : nullptr;
}

unsigned readLe16(const guint8 *data) { return unsigned(data[0]) | unsigned(data[1]) << 8; }

uint32_t readLe32(const guint8 *data) { return readLe16(data) | uint32_t(readLe16(data + 2)) << 16; }

// Decodes a whole image file (BMP, PNG) with GdkPixbuf; null when it fails.
GdkPixbuf *decodeImage(const guint8 *data, gsize size) {
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new();
    GdkPixbuf *pixbuf = nullptr;
    if (gdk_pixbuf_loader_write(loader, data, size, nullptr) && gdk_pixbuf_loader_close(loader, nullptr)) {
        pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pixbuf)
            g_object_ref(pixbuf);
    } else {
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return pixbuf;
}

// A Cairo surface of the pixbuf: RGB24 drops the alpha, ARGB32 premultiplies it.
cairo_surface_t *surfaceFromPixbuf(GdkPixbuf *pixbuf, cairo_format_t format) {
    int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    cairo_surface_t *surface = cairo_image_surface_create(format, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf) && format == CAIRO_FORMAT_ARGB32;
    int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8 *source = gdk_pixbuf_read_pixels(pixbuf);
    unsigned char *target = cairo_image_surface_get_data(surface);
    int targetStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const guint8 *in = source + size_t(y) * sourceStride;
        auto *out = reinterpret_cast<uint32_t *>(target + size_t(y) * targetStride);
        for (int x = 0; x < width; ++x, in += channels) {
            uint32_t alpha = hasAlpha ? in[3] : 255;
            auto scale = [alpha](uint32_t value) { return (value * alpha + 127) / 255; };
            out[x] = alpha << 24 | scale(in[0]) << 16 | scale(in[1]) << 8 | scale(in[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

struct IconImage {
    int size;
    const guint8 *data;
    gsize length;
};

// The images listed in an ICO file's directory, skipping any that lie
// outside the file.
std::vector<IconImage> iconDirectory(const guint8 *data, gsize size) {
    std::vector<IconImage> images;
    if (size < 6 || readLe16(data) != 0 || readLe16(data + 2) != 1)
        return images;
    unsigned count = readLe16(data + 4);
    for (unsigned i = 0; i < count && 6 + 16 * (i + 1) <= size; ++i) {
        const guint8 *entry = data + 6 + 16 * i;
        uint32_t length = readLe32(entry + 8), offset = readLe32(entry + 12);
        if (offset > size || length > size - offset)
            continue;
        images.push_back({entry[0] == 0 ? 256 : entry[0], data + offset, length});
    }
    return images;
}

// A 32-bit BI_RGB icon DIB: bottom-up BGRA rows of the upper half of the
// doubled height; the AND mask after them adds nothing to an alpha channel.
GdkPixbuf *decodeIconDib(const IconImage &image) {
    if (image.length < 40)
        return nullptr;
    uint32_t headerSize = readLe32(image.data);
    int width = int(readLe32(image.data + 4)), height = int(readLe32(image.data + 8)) / 2;
    if (headerSize < 40 || headerSize > image.length || readLe16(image.data + 14) != 32 ||
        readLe32(image.data + 16) != 0 || width <= 0 || width > 256 || height <= 0 || height > 256 ||
        image.length - headerSize < gsize(width) * height * 4)
        return nullptr;
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
    if (!pixbuf)
        return nullptr;
    guint8 *pixels = gdk_pixbuf_get_pixels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < height; ++y) {
        const guint8 *in = image.data + headerSize + size_t(height - 1 - y) * width * 4;
        guint8 *out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
    return pixbuf;
}

GdkPixbuf *decodeIconImage(const IconImage &image) {
    static const guint8 pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (image.length >= 8 && std::memcmp(image.data, pngSignature, 8) == 0)
        return decodeImage(image.data, image.length);
    return decodeIconDib(image);
}

// The smallest image at least as large as wanted, else the largest: scaling
// down keeps more detail than scaling up.
const IconImage *bestImage(const std::vector<IconImage> &images, int wanted) {
    const IconImage *best = nullptr;
    for (const IconImage &image : images) {
        bool bestFits = best && best->size >= wanted;
        if (image.size >= wanted ? !bestFits || image.size < best->size : !best || (!bestFits && image.size > best->size))
            best = &image;
    }
    return best;
}

GdkPixbuf *loadIconPixbuf(unsigned id, int width, int height) {
    GBytes *bytes = findResourceImage(ImageKind::Icon, id);
    if (!bytes)
        return nullptr;
    gsize size = 0;
    auto *data = static_cast<const guint8 *>(g_bytes_get_data(bytes, &size));
    GdkPixbuf *pixbuf = iconFilePixbuf(data, size, width, height);
    g_bytes_unref(bytes);
    return pixbuf;
}

int systemIconSize(int metric) {
    int size = GetSystemMetrics(metric);
    return size > 0 ? size : 32;
}

HICON loadIcon(unsigned id, int width, int height) {
    GdkPixbuf *pixbuf = loadIconPixbuf(id, width > 0 ? width : systemIconSize(SM_CXICON),
                                       height > 0 ? height : systemIconSize(SM_CYICON));
    if (!pixbuf)
        return nullptr;
    cairo_surface_t *surface = surfaceFromPixbuf(pixbuf, CAIRO_FORMAT_ARGB32);
    if (!surface) {
        g_object_unref(pixbuf);
        return nullptr;
    }
    auto *icon = new LoadedIcon{pixbuf, surface, gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf), id};
    resourceState().icons.push_back(icon);
    return reinterpret_cast<HICON>(icon);
}

} // namespace

int LoadStringW(HINSTANCE, UINT id, LPWSTR buffer, int bufferMax) {
    if (!buffer || bufferMax < 0)
        return 0;
    const wchar_t *text = findResourceString(id);
    if (bufferMax == 0) {
        if (!text)
            return 0;
        *reinterpret_cast<const wchar_t **>(buffer) = text;
        return int(std::wcslen(text));
    }
    if (!text) {
        buffer[0] = L'\0';
        return 0;
    }
    size_t length = std::min(std::wcslen(text), size_t(bufferMax - 1));
    std::wmemcpy(buffer, text, length);
    buffer[length] = L'\0';
    return int(length);
}

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    GBytes *bytes = findResourceImage(ImageKind::Bitmap, unsigned(reinterpret_cast<ULONG_PTR>(name)));
    if (!bytes)
        return nullptr;
    gsize size = 0;
    auto *data = static_cast<const guint8 *>(g_bytes_get_data(bytes, &size));
    GdkPixbuf *pixbuf = decodeImage(data, size);
    g_bytes_unref(bytes);
    if (!pixbuf)
        return nullptr;
    cairo_surface_t *surface = surfaceFromPixbuf(pixbuf, CAIRO_FORMAT_RGB24);
    g_object_unref(pixbuf);
    if (!surface)
        return nullptr;
    HBITMAP bitmap = createBitmapFromSurface(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

HANDLE LoadImageW(HINSTANCE, LPCWSTR name, UINT type, int cx, int cy, UINT) {
    if (type != IMAGE_ICON || !name || !IS_INTRESOURCE(name) || cx < 0 || cy < 0)
        return nullptr;
    return loadIcon(unsigned(reinterpret_cast<ULONG_PTR>(name)), cx, cy);
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    LoadedIcon *loaded = findIcon(icon);
    cairo_surface_t *target = dc ? surfaceOfDC(dc) : nullptr;
    if (!loaded || !target)
        return FALSE;
    int width = systemIconSize(SM_CXICON), height = systemIconSize(SM_CYICON);
    cairo_t *cr = cairo_create(target);
    cairo_translate(cr, x, y);
    cairo_scale(cr, double(width) / loaded->width, double(height) / loaded->height);
    cairo_set_source_surface(cr, loaded->surface, 0, 0);
    // Padding and filling only the icon's square keep a scaled icon from
    // bleeding past its edges.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, loaded->width, loaded->height);
    cairo_fill(cr);
    cairo_destroy(cr);
    return TRUE;
}

BOOL DestroyIcon(HICON icon) {
    LoadedIcon *loaded = findIcon(icon);
    if (!loaded)
        return FALSE;
    std::vector<LoadedIcon *> &icons = resourceState().icons;
    icons.erase(std::find(icons.begin(), icons.end(), loaded));
    freeIcon(loaded);
    return TRUE;
}

GdkPixbuf *iconFilePixbuf(const guint8 *data, gsize size, int width, int height) {
    std::vector<IconImage> images = iconDirectory(data, size);
    const IconImage *image = bestImage(images, std::max(width, height));
    GdkPixbuf *pixbuf = image ? decodeIconImage(*image) : nullptr;
    if (pixbuf && (gdk_pixbuf_get_width(pixbuf) != width || gdk_pixbuf_get_height(pixbuf) != height)) {
        GdkPixbuf *scaled = gdk_pixbuf_scale_simple(pixbuf, width, height, GDK_INTERP_HYPER);
        g_object_unref(pixbuf);
        pixbuf = scaled;
    }
    return pixbuf;
}

GdkPixbuf *iconGroupPixbuf(HICON icon, int size) {
    LoadedIcon *loaded = findIcon(icon);
    return loaded && size > 0 ? loadIconPixbuf(loaded->group, size, size) : nullptr;
}

GdkPixbuf *pixbufOfIcon(HICON icon) {
    LoadedIcon *loaded = findIcon(icon);
    return loaded ? loaded->pixbuf : nullptr;
}
