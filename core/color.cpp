#include "core/color.h"

#include <cmath>

namespace {

// The weight is rounded to single precision first, and the mix once more
// before truncation: a mix just below an integer becomes that integer.
int blendChannel(float alpha, int x, int y) {
    double mix = static_cast<double>(alpha) * x + (1.0 - static_cast<double>(alpha)) * y;
    return static_cast<int>(static_cast<float>(mix)) & 0xFF;
}

// An sRGB channel back to linear light.
double linearChannel(int value) {
    double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(COLORREF color) {
    return 0.2126 * linearChannel(GetRValue(color)) + 0.7152 * linearChannel(GetGValue(color)) +
           0.0722 * linearChannel(GetBValue(color));
}

}  // namespace

COLORREF blendColors(COLORREF a, COLORREF b, int percent) {
    if (percent <= 0)
        return b;
    if (percent >= 100 || a == b)
        return a;
    float alpha = static_cast<float>(percent / 100.0);
    int red = blendChannel(alpha, GetRValue(a), GetRValue(b));
    int green = blendChannel(alpha, GetGValue(a), GetGValue(b));
    int blue = blendChannel(alpha, GetBValue(a), GetBValue(b));
    return RGB(red, green, blue);
}

COLORREF readableTextColor(COLORREF background) {
    if (background == COLOR_NONE)
        return COLOR_BLACK;
    double luminance = (GetGValue(background) * 0.587 + GetRValue(background) * 0.299) + GetBValue(background) * 0.114;
    return static_cast<int>(luminance) < 126 ? COLOR_WHITE : COLOR_BLACK;
}

double contrastRatio(COLORREF a, COLORREF b) {
    double first = relativeLuminance(a);
    double second = relativeLuminance(b);
    double lighter = first > second ? first : second;
    double darker = first > second ? second : first;
    return (lighter + 0.05) / (darker + 0.05);
}

COLORREF strongestContrastColor(COLORREF color) {
    return strongerContrast(color, COLOR_BLACK, COLOR_WHITE);
}

COLORREF strongerContrast(COLORREF ground, COLORREF a, COLORREF b) {
    return contrastRatio(ground, a) >= contrastRatio(ground, b) ? a : b;
}

CmykColor colorToCmyk(COLORREF color) {
    double r = (255 - GetRValue(color)) / 255.0;
    double g = (255 - GetGValue(color)) / 255.0;
    double b = (255 - GetBValue(color)) / 255.0;
    double k = r < g ? r : g;
    if (b < k)
        k = b;
    double c = 0;
    double m = 0;
    double y = 0;
    if (k != 1.0) {
        c = (r - k) / (1 - k);
        m = (g - k) / (1 - k);
        y = (b - k) / (1 - k);
    }
    return {static_cast<int>(c * 100), static_cast<int>(m * 100), static_cast<int>(y * 100),
            static_cast<int>(k * 100)};
}
