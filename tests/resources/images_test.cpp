// LoadBitmapW, LoadImageW and DrawIcon over the embedded artwork.
// First, so that its TRUE and FALSE come before GLib's guarded ones.
#include "platform/win32.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "artwork_reader.h"
#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/resources.h"

namespace {

struct BitmapCase {
    int id;
    const char *path;
    int width;
    int height;
};

// Readable, stable test names instead of the bytes of the record.
void PrintTo(const BitmapCase &c, std::ostream *out) {
    *out << c.path;
}

class LoadBitmapTest : public testing::TestWithParam<BitmapCase> {};

TEST_P(LoadBitmapTest, givesThePixelsOfTheFile) {
    const BitmapCase &c = GetParam();
    PaletteBitmap file = readPaletteBitmap(embeddedFile(c.path));
    ASSERT_EQ(file.pixels.size(), size_t(c.width) * c.height);

    HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(c.id));
    ASSERT_NE(bitmap, nullptr);
    cairo_surface_t *surface = surfaceOfBitmap(bitmap);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(cairo_image_surface_get_width(surface), c.width);
    ASSERT_EQ(cairo_image_surface_get_height(surface), c.height);
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int mismatches = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            uint32_t pixel = reinterpret_cast<const uint32_t *>(data + size_t(y) * stride)[x] & 0xFFFFFF;
            if (pixel != file.at(x, y) && mismatches++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << pixel << " != " << file.at(x, y);
        }
    EXPECT_EQ(mismatches, 0);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Artwork, LoadBitmapTest,
                         testing::Values(BitmapCase{129, "banner.bmp", 450, 80},
                                         BitmapCase{130, "texture.bmp", 800, 80},
                                         BitmapCase{131, "banner-2x.bmp", 900, 160},
                                         BitmapCase{132, "texture-2x.bmp", 1600, 160}));

TEST(LoadBitmap, failsForWhatIsNoBitmap) {
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(133)), nullptr);
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(107)), nullptr) << "the icon group is not a bitmap";
    EXPECT_EQ(LoadBitmapW(nullptr, L"BANNER"), nullptr) << "names are not looked up";
    EXPECT_EQ(LoadBitmapW(nullptr, nullptr), nullptr);
}

// Straight RGBA of one pixel of a pixbuf.
struct Rgba {
    int r, g, b, a;
};

Rgba pixelOf(GdkPixbuf *pixbuf, int x, int y) {
    const guint8 *p = gdk_pixbuf_read_pixels(pixbuf) + size_t(y) * gdk_pixbuf_get_rowstride(pixbuf) +
                      size_t(x) * gdk_pixbuf_get_n_channels(pixbuf);
    return {p[0], p[1], p[2], p[3]};
}

class LoadIconTest : public testing::TestWithParam<int> {};

// Red sits at the top of the ring and cyan at the bottom, so a flipped or
// channel-swapped decode shows; the corners are clear.
TEST_P(LoadIconTest, loadsAtTheRequestedSizeTheRightWayUp) {
    int size = GetParam();
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    GdkPixbuf *pixbuf = pixbufOfIcon(icon);
    ASSERT_NE(pixbuf, nullptr);
    ASSERT_EQ(gdk_pixbuf_get_width(pixbuf), size);
    ASSERT_EQ(gdk_pixbuf_get_height(pixbuf), size);
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf));
    EXPECT_EQ(pixelOf(pixbuf, 0, 0).a, 0);
    EXPECT_EQ(pixelOf(pixbuf, size - 1, size - 1).a, 0);
    int ringDepth = size / 10 + 1;
    Rgba top = pixelOf(pixbuf, size / 2, ringDepth);
    Rgba bottom = pixelOf(pixbuf, size / 2, size - 1 - ringDepth);
    // Scaled sizes blend in a little of the cuts between the pieces.
    EXPECT_GE(top.a, 224);
    EXPECT_GT(top.r, top.g + 60);
    EXPECT_GT(top.r, top.b + 60);
    EXPECT_GE(bottom.a, 224);
    EXPECT_GT(bottom.b, bottom.r + 60);
    EXPECT_GT(bottom.g, bottom.r + 60);
}

// 16 to 64 are DIB images, 256 a PNG image, 28 and 96 are scaled.
INSTANTIATE_TEST_SUITE_P(Sizes, LoadIconTest, testing::Values(16, 20, 32, 40, 48, 256, 28, 96));

TEST(LoadIcon, exactSizesKeepTheImagePixelForPixel) {
    IconFile file = readIconFile(embeddedFile("swatchery.ico"));
    for (const IconEntry &image : file.entries) {
        if (image.isPng())
            continue;
        SCOPED_TRACE(image.size);
        std::vector<uint32_t> expected = iconDibPixels(image);
        HICON icon = static_cast<HICON>(
            LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, image.size, image.size, LR_DEFAULTCOLOR));
        GdkPixbuf *pixbuf = pixbufOfIcon(icon);
        ASSERT_NE(pixbuf, nullptr);
        ASSERT_EQ(gdk_pixbuf_get_width(pixbuf), image.size);
        for (int y = 0; y < image.size; ++y)
            for (int x = 0; x < image.size; ++x) {
                Rgba p = pixelOf(pixbuf, x, y);
                uint32_t argb = uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b);
                ASSERT_EQ(argb, expected[size_t(y) * image.size + x]) << x << "," << y;
            }
    }
}

// The window layer offers the window manager the class icon's whole group.
TEST(LoadIcon, aLoadedIconGivesItsGroupAtAnySize) {
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    for (int size : {16, 24, 32, 48, 64, 128, 256, 100}) {
        GdkPixbuf *picture = iconGroupPixbuf(icon, size);
        ASSERT_NE(picture, nullptr) << size;
        EXPECT_EQ(gdk_pixbuf_get_width(picture), size);
        EXPECT_EQ(gdk_pixbuf_get_height(picture), size);
        EXPECT_EQ(pixelOf(picture, 0, 0).a, 0) << size << ": the corner is clear";
        g_object_unref(picture);
    }
    EXPECT_EQ(gdk_pixbuf_get_width(pixbufOfIcon(icon)), 32) << "the icon itself keeps its size";
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(iconGroupPixbuf(icon, 32), nullptr) << "destroyed";
    EXPECT_EQ(iconGroupPixbuf(nullptr, 32), nullptr);
}

TEST(LoadIcon, failsForWhatIsNoIcon) {
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(108), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR), nullptr);
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(129), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR), nullptr)
        << "the banner is a bitmap";
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(107), 0, 32, 32, LR_DEFAULTCOLOR), nullptr)
        << "IMAGE_BITMAP of an icon id";
    EXPECT_EQ(LoadImageW(nullptr, L"SWATCHERY", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR), nullptr);
    EXPECT_EQ(pixbufOfIcon(nullptr), nullptr);
    int notAnIcon = 0;
    EXPECT_EQ(pixbufOfIcon(reinterpret_cast<HICON>(&notAnIcon)), nullptr);
}

// An icon file of one 1 x 1 32-bit DIB image: its header (headerSize bytes,
// the fields a BITMAPINFOHEADER starts with) and then pixelBytes bytes of one
// opaque blue pixel (BGRA) and what may follow it.
std::vector<guint8> iconFileWithDib(uint32_t headerSize, size_t headerBytes, size_t pixelBytes) {
    std::vector<guint8> file;
    auto le16 = [&file](unsigned value) { file.insert(file.end(), {guint8(value), guint8(value >> 8)}); };
    auto le32 = [&le16](uint32_t value) {
        le16(value & 0xFFFF);
        le16(value >> 16);
    };
    // The directory: reserved, type 1 (icon), one entry of 1 x 1 pixels at offset 22.
    for (unsigned field : {0, 1, 1})
        le16(field);
    file.insert(file.end(), {1, 1, 0, 0});
    for (unsigned field : {1, 32})
        le16(field);
    le32(uint32_t(headerBytes + pixelBytes));
    le32(22);
    // The header: its size, 1 x 2 (the doubled height), one plane, 32 bits, BI_RGB.
    for (uint32_t field : {headerSize, 1u, 2u})
        le32(field);
    for (unsigned field : {1, 32})
        le16(field);
    le32(0);
    file.resize(22 + headerBytes, 0);
    const guint8 blue[] = {0xFF, 0, 0, 0xFF};
    for (size_t i = 0; i < pixelBytes; ++i)
        file.push_back(blue[i % 4]);
    return file;
}

// The header's size is the offset of the pixels: one that reaches past the
// image must not send the decoder reading beyond it.
TEST(LoadIcon, dibImagesAreDecodedOnlyWithinTheirLength) {
    const struct {
        const char *what;
        uint32_t headerSize;
        size_t headerBytes;
        size_t pixelBytes;
        bool decodes;
    } cases[] = {
        {"a 40-byte header and the pixel", 40, 40, 4, true},
        {"a 124-byte header and the pixel", 124, 124, 4, true},
        {"the pixel cut short", 40, 40, 3, false},
        {"a header one byte longer than the image", 45, 40, 4, false},
        {"a header size that wraps the length round", 0xFFFFFFF0u, 40, 4, false},
        {"a header too short to be one", 12, 40, 4, false},
    };
    for (const auto &c : cases) {
        std::vector<guint8> file = iconFileWithDib(c.headerSize, c.headerBytes, c.pixelBytes);
        GdkPixbuf *pixbuf = iconFilePixbuf(file.data(), file.size(), 1, 1);
        EXPECT_EQ(pixbuf != nullptr, c.decodes) << c.what;
        if (!pixbuf)
            continue;
        Rgba pixel = pixelOf(pixbuf, 0, 0);
        EXPECT_TRUE(pixel.r == 0 && pixel.g == 0 && pixel.b == 0xFF && pixel.a == 0xFF) << c.what;
        g_object_unref(pixbuf);
    }
}

TEST(DestroyIcon, freesALoadedIconOnce) {
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, 24, 24, LR_DEFAULTCOLOR));
    ASSERT_NE(pixbufOfIcon(icon), nullptr);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(pixbufOfIcon(icon), nullptr) << "no longer one of ours";
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(nullptr));
}

int systemIconSize() {
    int size = GetSystemMetrics(SM_CXICON);
    return size > 0 ? size : 32;
}

TEST(DrawIcon, blendsTheIconOverTheTargetAtTheSystemIconSize) {
    int size = systemIconSize(), margin = 4;
    cairo_surface_t *surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, size + 2 * margin, size + 2 * margin);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    HDC dc = createSurfaceDC(surface);
    // Loaded smaller than it is drawn: DrawIcon scales to the system size.
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    ASSERT_TRUE(DrawIcon(dc, margin, margin, icon));
    cairo_surface_flush(surface);
    auto pixel = [&](int x, int y) {
        const unsigned char *row = cairo_image_surface_get_data(surface) + size_t(y) * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(margin, margin), 0xFFFFFFu) << "clear corner leaves the ground";
    EXPECT_EQ(pixel(margin - 1, margin + size / 2), 0xFFFFFFu) << "nothing left of the icon";
    EXPECT_EQ(pixel(margin + size, margin + size / 2), 0xFFFFFFu) << "nothing right of it";
    uint32_t top = pixel(margin + size / 2, margin + size / 10 + 1);
    EXPECT_GT(int(top >> 16), int((top >> 8) & 0xFF) + 60) << std::hex << top << ": red at the top";
    uint32_t rightEdge = pixel(margin + size - 2, margin + size / 2);
    EXPECT_NE(rightEdge, 0xFFFFFFu) << "drawn at the full system size, not at 16";
    destroySurfaceDC(dc);
    cairo_surface_destroy(surface);
}

TEST(DrawIcon, refusesMissingTargetsAndIcons) {
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    EXPECT_FALSE(DrawIcon(nullptr, 0, 0, icon));
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    HDC dc = createSurfaceDC(surface);
    EXPECT_FALSE(DrawIcon(dc, 0, 0, nullptr));
    destroySurfaceDC(dc);
    cairo_surface_destroy(surface);
}

} // namespace
