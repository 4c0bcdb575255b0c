// The embedded images by resource id. The bundle is compiled in by
// glib-compile-resources; referring to it from here also makes sure the
// linker keeps it.
#include "resources/linux/tables.h"
#include "resources/resource.h"

#include <gio/gio.h>

#include <string>

// The generated header is plain C.
extern "C" {
#include "embedded_images.h"
}

namespace {

struct ImageEntry {
    ImageKind kind;
    unsigned id;
    const char *path;
};

constexpr ImageEntry images[] = {
    {ImageKind::Bitmap, IDB_BANNER, "banner.bmp"},
    {ImageKind::Bitmap, IDB_TEXTURE, "texture.bmp"},
    {ImageKind::Bitmap, IDB_BANNER_2X, "banner-2x.bmp"},
    {ImageKind::Bitmap, IDB_TEXTURE_2X, "texture-2x.bmp"},
    {ImageKind::Icon, IDI_SWATCHERY, "swatchery.ico"},
};

} // namespace

GBytes *findEmbeddedFile(const char *path) {
    if (!path)
        return nullptr;
    std::string full = std::string("/swatchery/") + path;
    return g_resource_lookup_data(swatchery_images_get_resource(), full.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE,
                                  nullptr);
}

GBytes *findResourceImage(ImageKind kind, unsigned id) {
    for (const ImageEntry &entry : images)
        if (entry.kind == kind && entry.id == id)
            return findEmbeddedFile(entry.path);
    return nullptr;
}
