// Colour reduction for the 8-bit bitmaps: variance-driven median cut over the
// colour histogram, a few rounds of k-means to settle the palette on where the
// pixels really are, then serpentine error diffusion. The artwork is mostly
// dark gradients and soft glows, where banding shows first; the k-means
// rounds spend the palette there, and damped diffusion hides what is left
// without sprinkling noise over flat areas.
#include "image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {

struct Colour {
    double c[3];
};

struct Entry {
    uint32_t rgb;
    double count;
};

// Green counts most and blue least, as for the eye.
constexpr double axisWeight[3] = {3.0, 4.0, 2.0};

double distance(const Colour &a, const Colour &b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        double d = a.c[k] - b.c[k];
        sum += axisWeight[k] * d * d;
    }
    return sum;
}

Colour colourOf(uint32_t rgb) {
    return {{double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}};
}

uint32_t packColour(const Colour &colour) {
    uint32_t rgb = 0;
    for (int k = 0; k < 3; ++k)
        rgb = (rgb << 8) | uint32_t(std::clamp(std::lround(colour.c[k]), 0L, 255L));
    return rgb;
}

std::vector<uint32_t> pixelsOf(cairo_surface_t *surface, int &width, int &height) {
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint32_t *row = reinterpret_cast<const uint32_t *>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] = row[x] & 0xFFFFFF;
    }
    return pixels;
}

struct Box {
    std::vector<Entry> entries;
    double spread = 0; // weighted squared deviation along the widest axis
    int axis = 0;
};

void measure(Box &box) {
    double total = 0, mean[3] = {0, 0, 0};
    for (const Entry &e : box.entries) {
        Colour c = colourOf(e.rgb);
        total += e.count;
        for (int k = 0; k < 3; ++k)
            mean[k] += c.c[k] * e.count;
    }
    double variance[3] = {0, 0, 0};
    for (const Entry &e : box.entries) {
        Colour c = colourOf(e.rgb);
        for (int k = 0; k < 3; ++k) {
            double d = c.c[k] - mean[k] / total;
            variance[k] += axisWeight[k] * d * d * e.count;
        }
    }
    box.axis = int(std::max_element(variance, variance + 3) - variance);
    box.spread = box.entries.size() > 1 ? variance[box.axis] : 0;
}

std::vector<Colour> medianCut(std::vector<Entry> entries, size_t colours) {
    std::vector<Box> boxes(1);
    boxes[0].entries = std::move(entries);
    measure(boxes[0]);
    while (boxes.size() < colours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box &a, const Box &b) { return a.spread < b.spread; });
        if (widest->spread <= 0)
            break;
        int axis = widest->axis;
        std::vector<Entry> &list = widest->entries;
        std::sort(list.begin(), list.end(), [axis](const Entry &a, const Entry &b) {
            return colourOf(a.rgb).c[axis] < colourOf(b.rgb).c[axis];
        });
        double total = 0, half = 0;
        for (const Entry &e : list)
            total += e.count;
        size_t split = 0;
        while (split + 1 < list.size() && half + list[split].count < total / 2)
            half += list[split++].count;
        split = std::max<size_t>(split, 1);
        Box upper;
        upper.entries.assign(list.begin() + long(split), list.end());
        list.resize(split);
        measure(*widest);
        measure(upper);
        boxes.push_back(std::move(upper));
    }
    std::vector<Colour> palette;
    for (const Box &box : boxes) {
        Colour sum = {{0, 0, 0}};
        double total = 0;
        for (const Entry &e : box.entries) {
            Colour c = colourOf(e.rgb);
            for (int k = 0; k < 3; ++k)
                sum.c[k] += c.c[k] * e.count;
            total += e.count;
        }
        for (int k = 0; k < 3; ++k)
            sum.c[k] /= total;
        palette.push_back(sum);
    }
    return palette;
}

int nearest(const std::vector<Colour> &palette, const Colour &colour) {
    int best = 0;
    double bestDistance = distance(palette[0], colour);
    for (size_t i = 1; i < palette.size(); ++i) {
        double d = distance(palette[i], colour);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

void refine(std::vector<Colour> &palette, const std::vector<Entry> &entries, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        std::vector<Colour> sums(palette.size(), Colour{{0, 0, 0}});
        std::vector<double> totals(palette.size(), 0);
        for (const Entry &e : entries) {
            Colour c = colourOf(e.rgb);
            int i = nearest(palette, c);
            for (int k = 0; k < 3; ++k)
                sums[i].c[k] += c.c[k] * e.count;
            totals[i] += e.count;
        }
        for (size_t i = 0; i < palette.size(); ++i)
            if (totals[i] > 0)
                for (int k = 0; k < 3; ++k)
                    palette[i].c[k] = sums[i].c[k] / totals[i];
    }
}

// Serpentine Floyd-Steinberg, with the diffused error scaled by strength.
std::vector<uint8_t> diffuse(const std::vector<uint32_t> &pixels, int width, int height,
                             const std::vector<Colour> &palette, double strength) {
    std::vector<uint8_t> indices(pixels.size());
    std::vector<Colour> error(size_t(width + 2) * 2, Colour{{0, 0, 0}});
    auto at = [&](int row, int x) -> Colour & { return error[size_t(row & 1) * (width + 2) + x + 1]; };
    for (int y = 0; y < height; ++y) {
        for (int x = -1; x <= width; ++x)
            at(y + 1, x) = Colour{{0, 0, 0}};
        bool forward = (y & 1) == 0;
        int step = forward ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            int x = forward ? i : width - 1 - i;
            Colour wanted = colourOf(pixels[size_t(y) * width + x]);
            for (int k = 0; k < 3; ++k)
                wanted.c[k] = std::clamp(wanted.c[k] + at(y, x).c[k], 0.0, 255.0);
            int index = nearest(palette, wanted);
            indices[size_t(y) * width + x] = uint8_t(index);
            for (int k = 0; k < 3; ++k) {
                double e = (wanted.c[k] - palette[index].c[k]) * strength;
                at(y, x + step).c[k] += e * 7 / 16;
                at(y + 1, x - step).c[k] += e * 3 / 16;
                at(y + 1, x).c[k] += e * 5 / 16;
                at(y + 1, x + step).c[k] += e * 1 / 16;
            }
        }
    }
    return indices;
}

} // namespace

IndexedImage quantise(cairo_surface_t *surface, double ditherStrength) {
    IndexedImage image;
    std::vector<uint32_t> pixels = pixelsOf(surface, image.width, image.height);
    std::unordered_map<uint32_t, double> histogram;
    for (uint32_t rgb : pixels)
        histogram[rgb] += 1;
    std::vector<Entry> entries;
    for (const auto &[rgb, count] : histogram)
        entries.push_back({rgb, count});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.rgb < b.rgb; });
    std::vector<Colour> palette = medianCut(entries, 256);
    refine(palette, entries, 10);
    // Darkest first: a stable, readable order for anyone inspecting the files.
    std::sort(palette.begin(), palette.end(), [](const Colour &a, const Colour &b) {
        return a.c[0] + a.c[1] + a.c[2] < b.c[0] + b.c[1] + b.c[2];
    });
    for (Colour &colour : palette)
        colour = colourOf(packColour(colour));
    image.indices = diffuse(pixels, image.width, image.height, palette, ditherStrength);
    for (const Colour &colour : palette)
        image.palette.push_back(packColour(colour));
    return image;
}
