#include "core/scheme.h"

#include <cstdlib>

#include "core/color.h"
#include "core/palette.h"

namespace {

const int TINT_PERCENT = 40;
const int SHADE_PERCENT = 10;
const int64_t LARGEST_SPAN = 0x7FFFFFFE;

// Draws are reseeded from the tick count every time, so draws within one tick repeat.
int drawSeeded() {
    srand(GetTickCount());
    return rand();
}

}  // namespace

int primaryLightShade(int shade) {
    if (shade == SHADE_50)
        return SHADE_NO_COMPANION;
    return shade - 3 < SHADE_50 ? SHADE_50 : shade - 3;
}

int primaryDarkShade(int shade) {
    if (shade == SHADE_900)
        return SHADE_NO_COMPANION;
    return shade + 2 > SHADE_900 ? SHADE_900 : shade + 2;
}

int accentLightShade(int shade) { return shade == SHADE_A100 ? SHADE_NO_COMPANION : shade - 1; }

COLORREF tintColor(COLORREF primary) { return blendColors(primary, COLOR_WHITE, TINT_PERCENT); }

COLORREF shadeColor(COLORREF primary, COLORREF primaryLight) {
    return blendColors(primary, primaryLight, SHADE_PERCENT);
}

int randomPrimaryShade() { return SHADE_400 + drawSeeded() % 4; }

int randomAccentShade() { return randomInRange(SHADE_A700, SHADE_A200); }

int randomSchemeRow() { return randomInRange(PALETTE_FIRST_ROW_WITHOUT_ACCENTS - 1, 0); }

int randomInRange(int a, int b) {
    srand(GetTickCount());
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    if (lo == hi)
        return lo;
    int64_t span = static_cast<int64_t>(hi) - lo;
    if (span > LARGEST_SPAN)
        span = LARGEST_SPAN;
    int64_t v = std::abs(rand());
    return static_cast<int>(lo + v % (span + 1));
}
