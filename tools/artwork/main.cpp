// Draws the program's artwork afresh and writes it into the resources folder:
// banner.bmp and texture.bmp (8-bit palette BMPs), the same two at twice the
// size (banner-2x.bmp, texture-2x.bmp), swatchery.ico and the desktop icons
// under icons/, the scalable one (swatchery.svg) among them.
//
// Usage: swatchery-artwork <resources folder>
#include "emblem.h"
#include "image.h"
#include "scenes.h"

#include <cstdio>
#include <string>

namespace {

// The icon group Windows picks from: the small icon (16) and the large one
// (32) at 100, 125, 150 and 200 % display scale, 48 for Explorer's views and
// 256 for its largest; the Linux build offers the window manager every size
// of the desktop's icon theme from it, 128 among them. From 128 up the images
// are PNG-compressed.
constexpr int iconSizes[] = {256, 128, 64, 48, 40, 32, 24, 20, 16};
// The sizes of the desktop's icon theme, each drawn afresh rather than scaled,
// and the size whose shapes the scalable icon takes.
constexpr int desktopSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int scalableSize = 256;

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
    for (int size : iconSizes)
        images.push_back(IconImage{size, drawIcon(size), size >= 128});
    bool ok = writeIco(folder + "/swatchery.ico", images);
    for (IconImage &image : images)
        cairo_surface_destroy(image.surface);
    for (int size : desktopSizes) {
        cairo_surface_t *surface = drawIcon(size);
        ok = writePng(folder + "/icons/swatchery-" + std::to_string(size) + ".png", surface) && ok;
        cairo_surface_destroy(surface);
    }
    return writeEmblemSvg(folder + "/icons/swatchery.svg", scalableSize, iconShapes(scalableSize)) && ok;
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
