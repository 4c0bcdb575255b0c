// The nested selection outlines, pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screen/paint.h"
#include "testsurface.h"

namespace {

const COLORREF GROUND = 0x808080;
const COLORREF NONE = 0xFFFFFFFF;

struct OutlineCase {
    const char *name;
    RECT rect;
    bool triple;
    COLORREF colors[3];
    // Colour of each ring counted inward from the rect's edge; GROUND where untouched.
    std::vector<COLORREF> rings;
    int dpi = 96;
};

// Distance of (x, y) from the nearest edge of r, counted from 0 on the edge pixels; -1 outside.
int ringOf(const RECT &r, int x, int y) {
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
        return -1;
    return std::min({x - r.left, static_cast<int>(r.right) - 1 - x, y - r.top, static_cast<int>(r.bottom) - 1 - y});
}

// Every pixel of the surface: the colour of its ring, counted inward from the
// rect's edge, the last colour for the rings further in; GROUND outside.
void expectRings(const TestSurface &surface, const RECT &rect, const std::vector<COLORREF> &rings) {
    for (int y = 0; y < surface.height(); y++)
        for (int x = 0; x < surface.width(); x++) {
            const int ring = ringOf(rect, x, y);
            COLORREF expected = GROUND;
            if (ring >= 0)
                expected = rings[std::min<size_t>(static_cast<size_t>(ring), rings.size() - 1)];
            ASSERT_EQ(surface.pixel(x, y), expected) << "at " << x << ", " << y << " ring " << ring;
        }
}

TEST(OutlineTest, outlinesTouchExactlyTheirRings) {
    const COLORREF a = 0x0000FF;
    const COLORREF b = 0x00FF00;
    const COLORREF c = 0xFF0000;
    const COLORREF w = 0xFFFFFF;
    const COLORREF k = 0x000000;
    const OutlineCase cases[] = {
        {"triple white is five pixels wide", {3, 2, 21, 17}, true, {w, w, w}, {w, w, w, w, w, GROUND}},
        {"triple black", {3, 2, 21, 17}, true, {k, k, k}, {k, k, k, k, k, GROUND}},
        {"triple colours nest outside in", {3, 2, 21, 17}, true, {a, b, c}, {a, b, c, c, c, GROUND}},
        {"triple without a third colour draws two frames", {3, 2, 21, 17}, true, {a, b, NONE},
         {a, b, GROUND, GROUND}},
        {"double is two pixels wide", {3, 2, 21, 17}, false, {w}, {w, w, GROUND}},
        {"double black", {3, 2, 21, 17}, false, {k}, {k, k, GROUND}},
        {"triple on a box too small for its thick frame fills it", {4, 4, 12, 11}, true, {a, b, c},
         {a, b, c, c, c}},
        // Each frame ends where the 96-DPI frame ends, scaled: at 1, 2 and 5 pixels.
        {"at 200 % every frame is twice as wide", {2, 1, 22, 19}, true, {a, b, c},
         {a, a, b, b, c, c, c, c, c, c}, 192},
        {"at 150 % the frames end at 2, 3 and 8", {0, 0, 24, 20}, true, {a, b, NONE},
         {a, a, b, GROUND, GROUND}, 144},
        {"at 125 % the frames end at 1, 3 and 6", {3, 2, 21, 17}, true, {a, b, c}, {a, b, b, c, c, c, GROUND}, 120},
        {"double at 150 % is three pixels wide", {3, 2, 21, 17}, false, {w}, {w, w, w, GROUND}, 144},
    };
    for (const OutlineCase &oc : cases) {
        SCOPED_TRACE(oc.name);
        TestSurface surface(24, 20, GROUND);
        if (oc.triple)
            drawTripleOutline(oc.rect, surface.dc(), oc.dpi, oc.colors[0], oc.colors[1], oc.colors[2]);
        else
            drawDoubleOutline(oc.rect, surface.dc(), oc.dpi, oc.colors[0]);
        expectRings(surface, oc.rect, oc.rings);
    }
}

// High contrast's outlines: one-pixel frames nested in the order given, each
// ending where the 96-DPI line ends, scaled.
TEST(OutlineTest, linedOutlinesNestOneLinePerColour) {
    const COLORREF a = 0x0000FF;
    const COLORREF b = 0x00FF00;
    const COLORREF c = 0xFF0000;
    const COLORREF colors[] = {a, b, c, b, a};
    const struct {
        const char *name;
        int count;
        int dpi;
        std::vector<COLORREF> rings;
    } cases[] = {
        {"one line: a frame", 1, 96, {a, GROUND}},
        {"five lines", 5, 96, {a, b, c, b, a, GROUND}},
        {"three lines at 150 % end at 2, 3 and 5", 3, 144, {a, a, b, c, c, GROUND}},
    };
    const RECT rect = {3, 2, 21, 17};
    for (const auto &oc : cases) {
        SCOPED_TRACE(oc.name);
        TestSurface surface(24, 20, GROUND);
        drawLinedOutline(rect, surface.dc(), oc.dpi, colors, oc.count);
        expectRings(surface, rect, oc.rings);
    }
}

// The focus ring's dashes, drawn on the ground: "a" the outer frame's colour,
// "b" the inner's, "." untouched. Dashes of 4 with gaps of at least 3, the
// first and last of each side on its corners; both frames break together.
TEST(OutlineTest, theDashedOutlineBreaksBothFramesAtTheSamePlaces) {
    const COLORREF a = 0x0000FF;
    const COLORREF b = 0x00FF00;
    const struct {
        const char *name;
        RECT rect;
        int dpi;
        std::vector<const char *> rows;
    } cases[] = {
        {"20 x 12 at 100 %",
         {2, 1, 22, 13},
         96,
         {
             "aaaa....aaaa....aaaa",
             "abbb....bbbb....bbba",
             "ab................ba",
             "ab................ba",
             "....................",
             "....................",
             "....................",
             "....................",
             "ab................ba",
             "ab................ba",
             "abbb....bbbb....bbba",
             "aaaa....aaaa....aaaa",
         }},
        // Frames of 1 and 2 pixels, dashes of 5 with gaps of at least 4; the
        // short sides take two dashes of 3.
        {"16 x 11 at 125 %",
         {0, 0, 16, 11},
         120,
         {
             "aaaaa......aaaaa",
             "abbbb......bbbba",
             "abbbb......bbbba",
             "................",
             "................",
             "................",
             "................",
             "................",
             "abbbb......bbbba",
             "abbbb......bbbba",
             "aaaaa......aaaaa",
         }},
        {"too small for its dashes: two solid frames", {1, 1, 4, 5}, 96, {"aaa", "aba", "aba", "aaa"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface surface(24, 20, GROUND);
        drawDashedOutline(c.rect, surface.dc(), c.dpi, a, b);
        for (int y = 0; y < surface.height(); y++)
            for (int x = 0; x < surface.width(); x++) {
                const int row = y - c.rect.top;
                const int column = x - c.rect.left;
                char mark = '.';
                if (row >= 0 && row < static_cast<int>(c.rows.size()) && column >= 0 &&
                    column < static_cast<int>(c.rect.right - c.rect.left))
                    mark = c.rows[static_cast<size_t>(row)][column];
                const COLORREF expected = mark == 'a' ? a : mark == 'b' ? b : GROUND;
                ASSERT_EQ(surface.pixel(x, y), expected) << "at " << x << ", " << y;
            }
    }
}

}  // namespace
