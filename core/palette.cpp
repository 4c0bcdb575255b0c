#include "core/palette.h"

#include <cwchar>

const PaletteHue PALETTE[PALETTE_ROW_COUNT] = {
    {L"#F44336", {L"#FFEBEE", L"#FFCDD2", L"#EF9A9A", L"#E57373", L"#EF5350", L"#E53935", L"#D32F2F", L"#C62828", L"#B71C1C", L"#FF8A80", L"#FF5252", L"#FF1744", L"#D50000"}},
    {L"#E91E63", {L"#FCE4EC", L"#F8BBD0", L"#F48FB1", L"#F06292", L"#EC407A", L"#D81B60", L"#C2185B", L"#AD1457", L"#880E4F", L"#FF80AB", L"#FF4081", L"#F50057", L"#C51162"}},
    {L"#9C27B0", {L"#F3E5F5", L"#E1BEE7", L"#CE93D8", L"#BA68C8", L"#AB47BC", L"#8E24AA", L"#7B1FA2", L"#6A1B9A", L"#4A148C", L"#EA80FC", L"#E040FB", L"#D500F9", L"#AA00FF"}},
    {L"#673AB7", {L"#EDE7F6", L"#D1C4E9", L"#B39DDB", L"#9575CD", L"#7E57C2", L"#5E35B1", L"#512DA8", L"#4527A0", L"#311B92", L"#B388FF", L"#7C4DFF", L"#651FFF", L"#6200EA"}},
    {L"#3F51B5", {L"#E8EAF6", L"#C5CAE9", L"#9FA8DA", L"#7986CB", L"#5C6BC0", L"#3949AB", L"#303F9F", L"#283593", L"#1A237E", L"#8C9EFF", L"#536DFE", L"#3D5AFE", L"#304FFE"}},
    {L"#2196F3", {L"#E3F2FD", L"#BBDEFB", L"#90CAF9", L"#64B5F6", L"#42A5F5", L"#1E88E5", L"#1976D2", L"#1565C0", L"#0D47A1", L"#82B1FF", L"#448AFF", L"#2979FF", L"#2962FF"}},
    {L"#03A9F4", {L"#E1F5FE", L"#B3E5FC", L"#81D4FA", L"#4FC3F7", L"#29B6F6", L"#039BE5", L"#0288D1", L"#0277BD", L"#01579B", L"#80D8FF", L"#40C4FF", L"#00B0FF", L"#0091EA"}},
    {L"#00BCD4", {L"#E0F7FA", L"#B2EBF2", L"#80DEEA", L"#4DD0E1", L"#26C6DA", L"#00ACC1", L"#0097A7", L"#00838F", L"#006064", L"#84FFFF", L"#18FFFF", L"#00E5FF", L"#00B8D4"}},
    {L"#009688", {L"#E0F2F1", L"#B2DFDB", L"#80CBC4", L"#4DB6AC", L"#26A69A", L"#00897B", L"#00796B", L"#00695C", L"#004D40", L"#A7FFEB", L"#64FFDA", L"#1DE9B6", L"#00BFA5"}},
    {L"#4CAF50", {L"#E8F5E9", L"#C8E6C9", L"#A5D6A7", L"#81C784", L"#66BB6A", L"#43A047", L"#388E3C", L"#2E7D32", L"#1B5E20", L"#B9F6CA", L"#69F0AE", L"#00E676", L"#00C853"}},
    {L"#8BC34A", {L"#F1F8E9", L"#DCEDC8", L"#C5E1A5", L"#AED581", L"#9CCC65", L"#7CB342", L"#689F38", L"#558B2F", L"#33691E", L"#CCFF90", L"#B2FF59", L"#76FF03", L"#64DD17"}},
    {L"#CDDC39", {L"#F9FBE7", L"#F0F4C3", L"#E6EE9C", L"#DCE775", L"#D4E157", L"#C0CA33", L"#AFB42B", L"#9E9D24", L"#827717", L"#F4FF81", L"#EEFF41", L"#C6FF00", L"#AEEA00"}},
    {L"#FFEB3B", {L"#FFFDE7", L"#FFF9C4", L"#FFF59D", L"#FFF176", L"#FFEE58", L"#FDD835", L"#FBC02D", L"#F9A825", L"#F57F17", L"#FFFF8D", L"#FFFF00", L"#FFEA00", L"#FFD600"}},
    {L"#FFC107", {L"#FFF8E1", L"#FFECB3", L"#FFE082", L"#FFD54F", L"#FFCA28", L"#FFB300", L"#FFA000", L"#FF8F00", L"#FF6F00", L"#FFE57F", L"#FFD740", L"#FFC400", L"#FFAB00"}},
    {L"#FF9800", {L"#FFF3E0", L"#FFE0B2", L"#FFCC80", L"#FFB74D", L"#FFA726", L"#FB8C00", L"#F57C00", L"#EF6C00", L"#E65100", L"#FFD180", L"#FFAB40", L"#FF9100", L"#FF6D00"}},
    {L"#FF5722", {L"#FBE9E7", L"#FFCCBC", L"#FFAB91", L"#FF8A65", L"#FF7043", L"#F4511E", L"#E64A19", L"#D84315", L"#BF360C", L"#FF9E80", L"#FF6E40", L"#FF3D00", L"#DD2C00"}},
    {L"#795548", {L"#EFEBE9", L"#D7CCC8", L"#BCAAA4", L"#A1887F", L"#8D6E63", L"#6D4C41", L"#5D4037", L"#4E342E", L"#3E2723", nullptr, nullptr, nullptr, nullptr}},
    {L"#9E9E9E", {L"#FAFAFA", L"#F5F5F5", L"#EEEEEE", L"#E0E0E0", L"#BDBDBD", L"#757575", L"#616161", L"#424242", L"#212121", nullptr, nullptr, nullptr, nullptr}},
    {L"#607D8B", {L"#ECEFF1", L"#CFD8DC", L"#B0BEC5", L"#90A4AE", L"#78909C", L"#546E7A", L"#455A64", L"#37474F", L"#263238", nullptr, nullptr, nullptr, nullptr}},
};

namespace {

// Captions of the cells after the name cell, in ShadeIndex order.
const WCHAR *const SHADE_CAPTIONS[PALETTE_ROW_CELLS - 1] = {
    L"50", L"100", L"200", L"300", L"400", L"500", L"600", L"700", L"800", L"900", L"A100", L"A200", L"A400", L"A700",
};

bool isHexDigit(WCHAR c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f');
}

}  // namespace

// Only "#" and exactly six hexadecimal digits is a colour. Anything else gives
// black, like a missing colour, so no half-read or signed field reaches the screen.
COLORREF parseColorText(const WCHAR *text) {
    if (!text || text[0] != L'#')
        return 0;
    for (int i = 1; i <= 6; ++i) {
        if (!isHexDigit(text[i]))
            return 0;
    }
    if (text[7] != L'\0')
        return 0;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    if (swscanf(text, L"#%2X%2X%2X", &red, &green, &blue) != 3)
        return 0;
    return RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
}

const WCHAR *shadeCaption(int shade) {
    if (shade < SHADE_50 || shade >= PALETTE_ROW_CELLS)
        return nullptr;
    return SHADE_CAPTIONS[shade - 1];
}
