// Fonts: a LOGFONTW becomes a Pango font description plus the whole-pixel
// ascent and descent that GDI reports, so text lands where the cell height
// says. Windows face names map to families our scripts install, which keeps
// the result the same on every machine.
//   [X] CreateFontIndirectW: lfHeight > 0 is the cell height (ascent +
//       descent), < 0 the em height, 0 the stock size; lfWeight (0 normal),
//       lfItalic, lfUnderline, lfStrikeOut, lfFaceName
//   [X] Chinese faces ("微软雅黑", "宋体", ...) and every other face, known or
//       not, map to installed families, as Windows substitutes unknown faces
//   [ ] lfWidth, lfEscapement, lfOrientation, lfCharSet, precisions and
//       quality (kept in the description, not applied)
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unistd.h>
#include <cwctype>

#include "platform/linux/gdi/gdistate.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <pango/pangofc-fontmap.h>

namespace {

// Glyph rendering the same everywhere: grey anti-aliasing and the light
// auto-hinter, which snaps lines to whole pixels vertically and leaves the
// shapes (Chinese ones above all) alone. Faces without bold or italic styles
// get them drawn: emboldened from weight 600 up, slanted for italics.
const char *const renderingRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>demibold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
      </times>
    </edit>
  </match>
</fontconfig>)";

// Both render Latin and Chinese; the CJK family is the one that must cover
// Chinese, the UI family is what every other face becomes.
const char *const cjkFamily = "WenQuanYi Micro Hei";
const char *const uiFamily = "WenQuanYi Micro Hei";

const wchar_t *const cjkFaces[] = {
    L"微软雅黑", L"Microsoft YaHei", L"Microsoft YaHei UI", L"宋体", L"SimSun", L"新宋体", L"NSimSun",
    L"黑体",     L"SimHei",          L"楷体",               L"KaiTi", L"仿宋",   L"FangSong", L"微軟正黑體",
    L"Microsoft JhengHei", L"新細明體", L"PMingLiU", L"細明體", L"MingLiU",
};

// Em height of a font whose lfHeight is 0: that of the stock GUI font.
const double defaultEmHeight = 11;
// Larger glyphs than this would cost more memory than any screen shows.
const double largestEmHeight = 2048;
// The size at which a family's proportions are read; any size gives the same.
const int referenceSize = 100;

bool sameFace(const wchar_t *a, const wchar_t *b) {
    for (; *a && *b; ++a, ++b)
        if (towlower(*a) != towlower(*b))
            return false;
    return *a == *b;
}

const char *familyOf(const wchar_t *face) {
    for (const wchar_t *candidate : cjkFaces)
        if (sameFace(face, candidate))
            return cjkFamily;
    return uiFamily;
}

// Ascent and descent as fractions of the em, from the metrics Windows uses
// for the cell (OS/2 usWinAscent and usWinDescent), else the font's
// horizontal extents.
struct Proportions {
    double ascent = 0.94;  // used only when no font loads at all
    double descent = 0.24;
};

Proportions proportionsOf(const char *family) {
    GdiState &state = gdiState();
    Proportions result;
    PangoFontDescription *description = pango_font_description_new();
    pango_font_description_set_family_static(description, family);
    pango_font_description_set_absolute_size(description, referenceSize * PANGO_SCALE);
    PangoFont *font = pango_font_map_load_font(state.fontMap, state.pango, description);
    pango_font_description_free(description);
    if (!font)
        return result;
    hb_font_t *shaper = pango_font_get_hb_font(font);
    int scaleX = 0, scaleY = 0;
    hb_font_get_scale(shaper, &scaleX, &scaleY);
    hb_position_t ascent = 0, descent = 0;
    if (!hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &ascent) ||
        !hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &descent)) {
        hb_font_extents_t extents{};
        hb_font_get_h_extents(shaper, &extents);
        ascent = extents.ascender;
        descent = extents.descender;
    }
    if (scaleY > 0 && ascent > 0) {
        result.ascent = static_cast<double>(ascent) / scaleY;
        result.descent = std::abs(static_cast<double>(descent)) / scaleY;
    }
    g_object_unref(font);
    return result;
}

double emHeightOf(LONG height, const Proportions &proportions) {
    double em = defaultEmHeight;
    if (height > 0)
        em = height / (proportions.ascent + proportions.descent);
    else if (height < 0)
        em = -static_cast<double>(height);
    return std::clamp(em, 1.0, largestEmHeight);
}

// Where the Debian package puts the one family we map to. Looking there first
// spares start-up the parsing of the whole system font configuration.
const char *const packagedFiles[][2] = {
    {"WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

// The file of a family: its packaged place, else found through the system's
// configuration; empty when the family is not installed.
std::string fileOfFamily(const char *family) {
    for (const auto &[name, path] : packagedFiles) {
        if (strcmp(name, family) == 0 && access(path, R_OK) == 0)
            return path;
    }
    std::string file;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *name = nullptr;
        bool found = false;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            found = found || strcmp(reinterpret_cast<const char *>(name), family) == 0;
        FcChar8 *path = nullptr;
        if (found && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char *>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// Adds the folder of a font file: folders have caches that fc-cache keeps, so
// nothing is scanned at start-up, where a single file would be.
void addFontFolder(FcConfig *config, const std::string &file) {
    std::string folder = file.substr(0, file.find_last_of('/'));
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8 *>(folder.c_str()));
}

// A font configuration of our own holding only the families we map to, so
// neither the user's font settings nor other installed fonts change what GDI
// text looks like. Without those families, the system's configuration serves.
void useOwnFontConfiguration(PangoFontMap *fontMap) {
    std::string cjkFile = fileOfFamily(cjkFamily), uiFile = fileOfFamily(uiFamily);
    if (cjkFile.empty() || uiFile.empty())
        return;
    FcConfig *config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(renderingRules), FcTrue);
    addFontFolder(config, cjkFile);
    if (uiFile != cjkFile)
        addFontFolder(config, uiFile);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    FcConfigDestroy(config);
}

}  // namespace

void initFonts(GdiState &state) {
    state.fontMap = pango_cairo_font_map_new();
    useOwnFontConfiguration(state.fontMap);
    state.pango = pango_font_map_create_context(state.fontMap);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(state.pango, options);
    cairo_font_options_destroy(options);
}

GdiFont *createFont(const LOGFONTW &logFont, bool stock) {
    GdiState &state = gdiState();
    auto *font = new GdiFont;
    font->kind = GdiKind::Font;
    font->stock = stock;
    font->id = state.nextFontId++;
    font->logFont = logFont;
    font->logFont.lfFaceName[LF_FACESIZE - 1] = 0;

    const char *family = familyOf(font->logFont.lfFaceName);
    Proportions proportions = proportionsOf(family);
    double em = emHeightOf(logFont.lfHeight, proportions);
    font->ascent = static_cast<int>(std::lround(em * proportions.ascent));
    if (logFont.lfHeight > 0 && logFont.lfHeight <= largestEmHeight)
        font->descent = std::max(0, static_cast<int>(logFont.lfHeight) - font->ascent);
    else
        font->descent = static_cast<int>(std::lround(em * proportions.descent));

    font->description = pango_font_description_new();
    pango_font_description_set_family_static(font->description, family);
    pango_font_description_set_absolute_size(font->description, em * PANGO_SCALE);
    LONG weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    pango_font_description_set_weight(font->description, static_cast<PangoWeight>(std::clamp<LONG>(weight, 100, 1000)));
    pango_font_description_set_style(font->description, logFont.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

void freeFont(GdiFont *font) {
    forgetFontText(font->id);
    pango_font_description_free(font->description);
    delete font;
}

HFONT CreateFontIndirectW(const LOGFONTW *logFont) {
    if (!logFont)
        return nullptr;
    GdiFont *font = createFont(*logFont, false);
    registerObject(font);
    return reinterpret_cast<HFONT>(font);
}
