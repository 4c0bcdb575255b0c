// The artwork files as they are embedded: formats, sizes, and the seams the
// header band relies on.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "artwork_reader.h"

namespace {

struct BitmapCase {
    const char *path;
    int width;
    int height;
};

// Readable, stable test names instead of the bytes of the record.
void PrintTo(const BitmapCase &c, std::ostream *out) {
    *out << c.path;
}

class BitmapFileTest : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFileTest, isAnUncompressedPaletteBmpOfItsSize) {
    const BitmapCase &expected = GetParam();
    std::vector<uint8_t> bytes = embeddedFile(expected.path);
    ASSERT_FALSE(bytes.empty());
    PaletteBitmap bitmap = readPaletteBitmap(bytes);
    EXPECT_EQ(bitmap.signature, "BM");
    EXPECT_EQ(bitmap.fileSize, bytes.size());
    EXPECT_EQ(bitmap.headerSize, 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(bitmap.width, expected.width);
    EXPECT_EQ(bitmap.height, expected.height) << "positive: bottom-up rows";
    EXPECT_EQ(bitmap.planes, 1u);
    EXPECT_EQ(bitmap.bitCount, 8u);
    EXPECT_EQ(bitmap.compression, 0u) << "BI_RGB";
    EXPECT_TRUE(bitmap.coloursUsed == 0 || bitmap.coloursUsed == 256) << bitmap.coloursUsed;
    EXPECT_EQ(bitmap.pixelOffset, 14u + 40u + 256u * 4u) << "a full 256-colour palette";
    EXPECT_EQ(bitmap.pixels.size(), size_t(expected.width) * expected.height);
}

INSTANTIATE_TEST_SUITE_P(Artwork, BitmapFileTest,
                         testing::Values(BitmapCase{"banner.bmp", 450, 80}, BitmapCase{"texture.bmp", 800, 80},
                                         BitmapCase{"banner-2x.bmp", 900, 160},
                                         BitmapCase{"texture-2x.bmp", 1600, 160}));

// Largest and average channel difference between two columns, which may
// come from different pictures.
struct ColumnDifference {
    int largest = 0;
    double average = 0;
};

ColumnDifference compareColumns(const PaletteBitmap &a, int columnA, const PaletteBitmap &b, int columnB) {
    ColumnDifference difference;
    for (int y = 0; y < a.height; ++y) {
        int d = channelDistance(a.at(columnA, y), b.at(columnB, y));
        difference.largest = std::max(difference.largest, d);
        difference.average += double(d) / a.height;
    }
    return difference;
}

// Close enough that no seam shows where the picture meets its neighbour:
// dithering may differ by a few levels, a displaced line would not.
constexpr int seamLargest = 24;
constexpr double seamAverage = 4.0;

// The header band at 100 % and at 200 %.
struct HeaderScale {
    const char *banner;
    const char *texture;
    int scale;
};

const HeaderScale HEADER_SCALES[] = {{"banner.bmp", "texture.bmp", 1}, {"banner-2x.bmp", "texture-2x.bmp", 2}};

TEST(ArtworkSeams, textureRepeatsWithoutASeam) {
    for (const HeaderScale &header : HEADER_SCALES) {
        SCOPED_TRACE(header.texture);
        PaletteBitmap texture = readPaletteBitmap(embeddedFile(header.texture));
        const int width = 800 * header.scale;
        ASSERT_EQ(texture.pixels.size(), size_t(width) * 80 * header.scale);
        ColumnDifference seam = compareColumns(texture, width - 1, texture, 0);
        EXPECT_LE(seam.largest, seamLargest);
        EXPECT_LE(seam.average, seamAverage);
    }
    PaletteBitmap texture = readPaletteBitmap(embeddedFile("texture.bmp"));
    // The comparison has teeth: the tile is not flat, so a seam would show.
    uint32_t brightest = *std::max_element(texture.pixels.begin(), texture.pixels.end(), [](uint32_t a, uint32_t b) {
        return channelDistance(a, 0) < channelDistance(b, 0);
    });
    EXPECT_GE(channelDistance(brightest, 0), 128);
}

TEST(ArtworkSeams, bannerFadesIntoTheTextureAtItsRightEdge) {
    for (const HeaderScale &header : HEADER_SCALES) {
        SCOPED_TRACE(header.banner);
        PaletteBitmap banner = readPaletteBitmap(embeddedFile(header.banner));
        PaletteBitmap texture = readPaletteBitmap(embeddedFile(header.texture));
        const int last = 450 * header.scale - 1;
        ASSERT_EQ(banner.width, last + 1);
        ASSERT_EQ(texture.width, 800 * header.scale);
        // The header band paints the texture from x 0 and the banner over its
        // first 450 columns; at its last column the banner shows what the
        // texture shows there, so the texture carries on from it unbroken.
        ColumnDifference edge = compareColumns(banner, last, texture, last);
        EXPECT_LE(edge.largest, seamLargest);
        EXPECT_LE(edge.average, seamAverage);
    }
}

// The small and large icon at 100, 125, 150 and 200 % display scale, 48, 128
// and 256: every size of the desktop's icon theme among them.
TEST(ArtworkIcon, groupHoldsNineSizesOf32BitImages) {
    IconFile icon = readIconFile(embeddedFile("swatchery.ico"));
    EXPECT_EQ(icon.reserved, 0u);
    EXPECT_EQ(icon.type, 1u) << "icon, not cursor";
    ASSERT_EQ(icon.count, 9u);
    std::vector<int> sizes;
    for (const IconEntry &image : icon.entries) {
        SCOPED_TRACE(image.size);
        sizes.push_back(image.size);
        EXPECT_EQ(image.planes, 1u);
        EXPECT_EQ(image.bitCount, 32u);
        ASSERT_FALSE(image.payload.empty()) << "entry points outside the file";
        if (image.isPng()) {
            EXPECT_EQ(be32(image.payload, 12), 0x49484452u) << "IHDR first";
            EXPECT_EQ(be32(image.payload, 16), uint32_t(image.size));
            EXPECT_EQ(be32(image.payload, 20), uint32_t(image.size));
            EXPECT_EQ(image.payload[24], 8) << "bit depth";
            EXPECT_EQ(image.payload[25], 6) << "RGBA";
        } else {
            size_t maskStride = size_t((image.size + 31) / 32) * 4;
            EXPECT_EQ(le32(image.payload, 0), 40u);
            EXPECT_EQ(le32(image.payload, 4), uint32_t(image.size));
            EXPECT_EQ(le32(image.payload, 8), uint32_t(image.size) * 2) << "colour rows plus mask rows";
            EXPECT_EQ(le16(image.payload, 14), 32u);
            EXPECT_EQ(le32(image.payload, 16), 0u) << "BI_RGB";
            EXPECT_GE(image.payload.size(), 40 + size_t(image.size) * image.size * 4 + maskStride * image.size);
        }
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 128, 256}));
}

TEST(ArtworkIcon, smallImagesCarryARealAlphaChannel) {
    IconFile icon = readIconFile(embeddedFile("swatchery.ico"));
    for (const IconEntry &image : icon.entries) {
        if (image.isPng())
            continue;
        SCOPED_TRACE(image.size);
        std::vector<uint32_t> pixels = iconDibPixels(image);
        ASSERT_EQ(pixels.size(), size_t(image.size) * image.size);
        EXPECT_EQ(pixels.front() >> 24, 0u) << "round emblem: the corner is clear";
        int s = image.size;
        EXPECT_EQ(pixels[size_t(s / 10 + 1) * s + s / 2] >> 24, 255u) << "the ring is opaque";
    }
}

TEST(ArtworkIcon, desktopIconsHaveTheSizeInTheirName) {
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        std::string path = "icons/swatchery-" + std::to_string(size) + ".png";
        std::vector<uint8_t> bytes = embeddedFile(path.c_str());
        ASSERT_FALSE(bytes.empty());
        GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
        ASSERT_TRUE(gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr));
        ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr));
        GdkPixbuf *pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        ASSERT_NE(pixbuf, nullptr);
        EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), size);
        EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), size);
        EXPECT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf));
        g_object_unref(loader);
    }
}

// The scalable icon is the 256-pixel one in SVG: rendered at that size (by
// librsvg, as desktops do) it shows the same picture. Compared premultiplied,
// so that the colour of clear pixels does not count; only anti-aliased edges
// differ a little, a piece moved or a cut lost differs in thousands of values.
TEST(ArtworkIcon, scalableIconShowsWhatTheLargestDrawnOneShows) {
    std::vector<uint8_t> bytes = embeddedFile("icons/swatchery-256.png");
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    ASSERT_TRUE(gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr));
    ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr));
    GdkPixbuf *drawn = gdk_pixbuf_loader_get_pixbuf(loader);
    GError *error = nullptr;
    GdkPixbuf *scalable = gdk_pixbuf_new_from_file_at_size(SWATCHERY_ICON_FOLDER "/swatchery.svg", 256, 256, &error);
    ASSERT_NE(scalable, nullptr) << (error ? error->message : "") << " (the SVG loader is in librsvg2-common)";
    ASSERT_EQ(gdk_pixbuf_get_width(scalable), 256);
    ASSERT_EQ(gdk_pixbuf_get_height(scalable), 256);
    const guint8 *a = gdk_pixbuf_read_pixels(drawn), *b = gdk_pixbuf_read_pixels(scalable);
    int strideA = gdk_pixbuf_get_rowstride(drawn), strideB = gdk_pixbuf_get_rowstride(scalable);
    double total = 0;
    int far = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const guint8 *p = a + y * strideA + x * 4, *q = b + y * strideB + x * 4;
            for (int channel = 0; channel < 4; ++channel) {
                int first = channel == 3 ? p[3] : p[channel] * p[3] / 255;
                int second = channel == 3 ? q[3] : q[channel] * q[3] / 255;
                total += std::abs(first - second);
                far += std::abs(first - second) > 16;
            }
        }
    EXPECT_LT(total / (256 * 256 * 4), 0.5);
    EXPECT_LT(far, 64);
    g_object_unref(scalable);
    g_object_unref(loader);
}

// The average colour of a square of side pixels at (left, top).
std::array<double, 3> blockAverage(const PaletteBitmap &picture, int left, int top, int side) {
    std::array<double, 3> sum = {};
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x)
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += (picture.at(x, y) >> (8 * channel)) & 0xFF;
    for (double &value : sum)
        value /= side * side;
    return sum;
}

// Each 2x picture shows what the 1x one shows, only sharper, so the screen
// looks alike at every scale. Compared in blocks of 4 x 4 pixels (8 x 8 in the
// 2x picture), where the two pictures' dithering evens out: drawn alike they
// differ by a few levels, a picture moved by one block differs by over 20.
TEST(ArtworkScales, doublePicturesShowTheSameAsTheirOriginals) {
    const std::pair<const char *, const char *> pairs[] = {{"banner.bmp", "banner-2x.bmp"},
                                                           {"texture.bmp", "texture-2x.bmp"}};
    const int side = 4;
    for (const auto &[single, doubled] : pairs) {
        SCOPED_TRACE(doubled);
        PaletteBitmap original = readPaletteBitmap(embeddedFile(single));
        PaletteBitmap sharp = readPaletteBitmap(embeddedFile(doubled));
        ASSERT_EQ(sharp.width, 2 * original.width);
        ASSERT_EQ(sharp.height, 2 * original.height);
        double average = 0;
        int blocks = 0;
        for (int y = 0; y + side <= original.height; y += side)
            for (int x = 0; x + side <= original.width; x += side, ++blocks) {
                std::array<double, 3> a = blockAverage(original, x, y, side);
                std::array<double, 3> b = blockAverage(sharp, 2 * x, 2 * y, 2 * side);
                average += std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
            }
        EXPECT_LE(average / blocks, 8.0);
    }
}

} // namespace
