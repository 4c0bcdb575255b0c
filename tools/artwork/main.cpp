// Draws the program's artwork afresh and writes it into the resources folder:
// banner.bmp and texture.bmp (8-bit palette BMPs), the same two at twice the
// size (banner-2x.bmp, texture-2x.bmp), swatchery.ico and the desktop icons
// under icons/.
//
// Usage: swatchery-artwork <resources folder>
#include "image.h"
#include "scenes.h"

#include <cstdio>
#include <string>

namespace {

constexpr int iconSizes[] = {256, 48, 32, 16};
// The other sizes of the desktop's icon theme, drawn afresh rather than scaled.
constexpr int desktopOnlySizes[] = {128, 64, 24};

// Dark gradients band without any diffusion and crawl with full diffusion;
// a damped amount hides the steps and keeps flat areas calm.
constexpr double ditherStrength = 0.6;

bool writeBitmap(const std::string &path, cairo_surface_t *surface) {
    IndexedImage image = quantise(surface, ditherStrength);
    cairo_surface_destroy(surface);
    return writeBmp8(path, image);
}

bool writeIcons(const std::string &folder) {
    std::vector<IconImage> images;
    bool ok = true;
    for (int size : iconSizes) {
        IconImage image{size, drawIcon(size), size >= 256};
        ok = writePng(folder + "/icons/swatchery-" + std::to_string(size) + ".png", image.surface) && ok;
        images.push_back(image);
    }
    ok = writeIco(folder + "/swatchery.ico", images) && ok;
    for (IconImage &image : images)
        cairo_surface_destroy(image.surface);
    for (int size : desktopOnlySizes) {
        cairo_surface_t *surface = drawIcon(size);
        ok = writePng(folder + "/icons/swatchery-" + std::to_string(size) + ".png", surface) && ok;
        cairo_surface_destroy(surface);
    }
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    bool ok = writeBitmap(folder + "/banner.bmp", drawBanner(1));
    ok = writeBitmap(folder + "/texture.bmp", drawTexture(1)) && ok;
    ok = writeBitmap(folder + "/banner-2x.bmp", drawBanner(2)) && ok;
    ok = writeBitmap(folder + "/texture-2x.bmp", drawTexture(2)) && ok;
    ok = writeIcons(folder) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write every file into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
