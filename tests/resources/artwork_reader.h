// A small, independent reader of the embedded artwork files, so the tests can
// check formats and pixels without trusting the layer's own decoding.
#pragma once

#include <glib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "resources/linux/tables.h"

inline std::vector<uint8_t> embeddedFile(const char *path) {
    std::vector<uint8_t> bytes;
    if (GBytes *data = findEmbeddedFile(path)) {
        gsize size = 0;
        auto *begin = static_cast<const uint8_t *>(g_bytes_get_data(data, &size));
        bytes.assign(begin, begin + size);
        g_bytes_unref(data);
    }
    return bytes;
}

inline uint32_t le16(const std::vector<uint8_t> &bytes, size_t at) {
    return at + 2 <= bytes.size() ? uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 : 0;
}

inline uint32_t le32(const std::vector<uint8_t> &bytes, size_t at) { return le16(bytes, at) | le16(bytes, at + 2) << 16; }

inline uint32_t be32(const std::vector<uint8_t> &bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

// An 8-bit palette BMP as its header says, and its pixels as 0xRRGGBB, top row first.
struct PaletteBitmap {
    std::string signature;
    uint32_t fileSize = 0, pixelOffset = 0, headerSize = 0, compression = 0, coloursUsed = 0;
    int32_t width = 0, height = 0;
    uint32_t planes = 0, bitCount = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

inline PaletteBitmap readPaletteBitmap(const std::vector<uint8_t> &bytes) {
    PaletteBitmap bitmap;
    if (bytes.size() < 54)
        return bitmap;
    bitmap.signature = std::string(bytes.begin(), bytes.begin() + 2);
    bitmap.fileSize = le32(bytes, 2);
    bitmap.pixelOffset = le32(bytes, 10);
    bitmap.headerSize = le32(bytes, 14);
    bitmap.width = int32_t(le32(bytes, 18));
    bitmap.height = int32_t(le32(bytes, 22));
    bitmap.planes = le16(bytes, 26);
    bitmap.bitCount = le16(bytes, 28);
    bitmap.compression = le32(bytes, 30);
    bitmap.coloursUsed = le32(bytes, 46);
    size_t stride = (size_t(bitmap.width) + 3) & ~size_t(3);
    if (bitmap.bitCount != 8 || bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixelOffset + stride * bitmap.height > bytes.size())
        return bitmap;
    size_t palette = 14 + bitmap.headerSize;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            size_t index = bytes[bitmap.pixelOffset + size_t(bitmap.height - 1 - y) * stride + x];
            bitmap.pixels.push_back(le32(bytes, palette + 4 * index) & 0xFFFFFF);
        }
    return bitmap;
}

inline int channelDistance(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        largest = std::max(largest, d < 0 ? -d : d);
    }
    return largest;
}

// One image of an ICO file as its directory entry lists it.
struct IconEntry {
    int size = 0;
    uint32_t planes = 0, bitCount = 0;
    std::vector<uint8_t> payload;

    bool isPng() const { return payload.size() >= 8 && be32(payload, 0) == 0x89504E47 && be32(payload, 4) == 0x0D0A1A0A; }
};

struct IconFile {
    uint32_t reserved = 0, type = 0, count = 0;
    std::vector<IconEntry> entries;
};

inline IconFile readIconFile(const std::vector<uint8_t> &bytes) {
    IconFile file;
    file.reserved = le16(bytes, 0);
    file.type = le16(bytes, 2);
    file.count = le16(bytes, 4);
    for (uint32_t i = 0; i < file.count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        size_t entry = 6 + 16 * i;
        IconEntry image;
        image.size = bytes[entry] == 0 ? 256 : bytes[entry];
        image.planes = le16(bytes, entry + 4);
        image.bitCount = le16(bytes, entry + 6);
        uint32_t length = le32(bytes, entry + 8), offset = le32(bytes, entry + 12);
        if (offset <= bytes.size() && length <= bytes.size() - offset)
            image.payload.assign(bytes.begin() + offset, bytes.begin() + offset + length);
        file.entries.push_back(image);
    }
    return file;
}

// Straight 0xAARRGGBB of a 32-bit icon DIB, top row first.
inline std::vector<uint32_t> iconDibPixels(const IconEntry &image) {
    std::vector<uint32_t> pixels;
    uint32_t header = le32(image.payload, 0);
    int size = image.size;
    if (image.payload.size() < header + size_t(size) * size * 4)
        return pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            size_t at = header + (size_t(size - 1 - y) * size + x) * 4;
            pixels.push_back(le32(image.payload, at));
        }
    return pixels;
}
