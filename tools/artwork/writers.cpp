// File formats of the artwork: 8-bit palette BMP (BITMAPINFOHEADER, BI_RGB,
// bottom-up rows padded to four bytes), ICO with 32-bit DIB or PNG entries,
// and plain PNG. Everything is written little-endian byte by byte, so the
// output does not depend on the machine that runs the generator.
#include "image.h"

#include <cairo.h>

#include <cstdio>

namespace {

struct Bytes {
    std::vector<unsigned char> data;

    void u8(unsigned value) { data.push_back(static_cast<unsigned char>(value)); }
    void u16(unsigned value) {
        u8(value & 0xFF);
        u8((value >> 8) & 0xFF);
    }
    void u32(uint32_t value) {
        u16(value & 0xFFFF);
        u16(value >> 16);
    }
    void append(const std::vector<unsigned char> &more) { data.insert(data.end(), more.begin(), more.end()); }
};

bool save(const std::string &path, const Bytes &bytes) {
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data.data(), 1, bytes.data.size(), file) == bytes.data.size();
    return std::fclose(file) == 0 && written;
}

// BITMAPINFOHEADER; 3780 pixels per metre is 96 dots per inch.
void infoHeader(Bytes &out, int width, int height, int bitCount, uint32_t imageSize, uint32_t coloursUsed) {
    out.u32(40);
    out.u32(uint32_t(width));
    out.u32(uint32_t(height));
    out.u16(1);
    out.u16(unsigned(bitCount));
    out.u32(0); // BI_RGB
    out.u32(imageSize);
    out.u32(bitCount == 8 ? 3780 : 0);
    out.u32(bitCount == 8 ? 3780 : 0);
    out.u32(coloursUsed);
    out.u32(coloursUsed);
}

// Straight (not premultiplied) BGRA of one pixel of a Cairo ARGB32 surface.
void straightPixel(uint32_t argb, unsigned char bgra[4]) {
    unsigned alpha = argb >> 24;
    for (int k = 0; k < 3; ++k) {
        unsigned value = (argb >> (8 * k)) & 0xFF;
        bgra[k] = static_cast<unsigned char>(alpha ? (value * 255 + alpha / 2) / alpha : 0);
    }
    bgra[3] = static_cast<unsigned char>(alpha);
}

const uint32_t *rowOf(cairo_surface_t *surface, int y) {
    const unsigned char *data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t *>(data + size_t(y) * cairo_image_surface_get_stride(surface));
}

// A 32-bit icon DIB: header with doubled height, colour rows, then the
// one-bit AND mask (set where the pixel is fully transparent).
std::vector<unsigned char> iconDib(cairo_surface_t *surface, int size) {
    int maskStride = ((size + 31) / 32) * 4;
    Bytes out;
    infoHeader(out, size, size * 2, 32, uint32_t(size * size * 4 + maskStride * size), 0);
    for (int y = size - 1; y >= 0; --y) {
        const uint32_t *row = rowOf(surface, y);
        for (int x = 0; x < size; ++x) {
            unsigned char bgra[4];
            straightPixel(row[x], bgra);
            for (unsigned char byte : bgra)
                out.u8(byte);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        const uint32_t *row = rowOf(surface, y);
        std::vector<unsigned char> mask(size_t(maskStride), 0);
        for (int x = 0; x < size; ++x)
            if ((row[x] >> 24) == 0)
                mask[size_t(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
        out.append(mask);
    }
    return out.data;
}

cairo_status_t collect(void *closure, const unsigned char *data, unsigned int length) {
    auto *bytes = static_cast<std::vector<unsigned char> *>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<unsigned char> pngOf(cairo_surface_t *surface) {
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(surface, collect, &bytes);
    return bytes;
}

} // namespace

bool writeBmp8(const std::string &path, const IndexedImage &image) {
    int stride = (image.width + 3) & ~3;
    uint32_t paletteSize = 256 * 4;
    uint32_t pixelOffset = 14 + 40 + paletteSize;
    uint32_t imageSize = uint32_t(stride * image.height);
    Bytes out;
    out.u8('B');
    out.u8('M');
    out.u32(pixelOffset + imageSize);
    out.u32(0);
    out.u32(pixelOffset);
    infoHeader(out, image.width, image.height, 8, imageSize, 256);
    for (size_t i = 0; i < 256; ++i) {
        uint32_t rgb = i < image.palette.size() ? image.palette[i] : 0;
        out.u8(rgb & 0xFF);
        out.u8((rgb >> 8) & 0xFF);
        out.u8((rgb >> 16) & 0xFF);
        out.u8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < stride; ++x)
            out.u8(x < image.width ? image.indices[size_t(y) * image.width + x] : 0);
    }
    return save(path, out);
}

bool writeIco(const std::string &path, const std::vector<IconImage> &images) {
    std::vector<std::vector<unsigned char>> payloads;
    for (const IconImage &image : images) {
        cairo_surface_flush(image.surface);
        payloads.push_back(image.png ? pngOf(image.surface) : iconDib(image.surface, image.size));
    }
    Bytes out;
    out.u16(0);
    out.u16(1); // icon, not cursor
    out.u16(unsigned(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        unsigned side = images[i].size >= 256 ? 0 : unsigned(images[i].size); // 0 stands for 256
        out.u8(side);
        out.u8(side);
        out.u8(0); // no colour table
        out.u8(0);
        out.u16(1);  // planes
        out.u16(32); // bits per pixel
        out.u32(uint32_t(payloads[i].size()));
        out.u32(offset);
        offset += uint32_t(payloads[i].size());
    }
    for (const auto &payload : payloads)
        out.append(payload);
    return save(path, out);
}

bool writePng(const std::string &path, cairo_surface_t *surface) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}
