// The banner: the emblem at the left, the name and a tagline in white, over
// a dark ground crossed by thin streaks of coloured light. Towards its right
// edge the banner fades into the header texture, which carries on beside it.
#include "emblem.h"
#include "scenes.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace {

constexpr const char *titleFont = "URW Gothic Semi-Bold 40px";
constexpr const char *taglineFont = "URW Gothic Book 14px";
constexpr const char *tagline = "Colour schemes from a fixed palette";

constexpr double emblemX = 42, emblemY = 40, emblemRadius = 31;
constexpr double textX = 86;

// The ground under the emblem and the words, opaque on the left and gone
// by the right edge so the texture shows through there.
void paintGround(cairo_t *cr) {
    cairo_pattern_t *ground = cairo_pattern_create_linear(0, 0, bannerWidth, bannerHeight);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.060, 0.065, 0.120);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.070, 0.045, 0.110);
    cairo_pattern_t *mask = cairo_pattern_create_linear(0, 0, bannerWidth, 0);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.60, 0, 0, 0, 0.92);
    cairo_pattern_add_color_stop_rgba(mask, 0.84, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(mask, 0.95, 0, 0, 0, 0);
    cairo_set_source(cr, ground);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(ground);
}

struct Streak {
    double x0, y0, x1, y1;
    double r, g, b;
    double opacity;
};

constexpr Streak streaks[] = {
    {-20, 70, 330, 8, 0.30, 0.75, 1.00, 0.55},
    {60, 84, 395, 24, 0.95, 0.30, 0.75, 0.45},
    {120, 82, 415, 48, 1.00, 0.62, 0.22, 0.35},
    {-10, 34, 260, -6, 0.55, 0.40, 1.00, 0.40},
    {190, 86, 360, 62, 0.25, 0.90, 0.80, 0.30},
};

// A thin straight beam whose light swells in its middle and dies at both ends.
void paintStreak(cairo_t *cr, const Streak &streak) {
    struct Layer {
        double width, opacity;
    };
    constexpr Layer layers[] = {{7, 0.06}, {3.2, 0.16}, {1.0, 0.9}};
    for (const Layer &layer : layers) {
        cairo_pattern_t *light = cairo_pattern_create_linear(streak.x0, streak.y0, streak.x1, streak.y1);
        double alpha = streak.opacity * layer.opacity;
        cairo_pattern_add_color_stop_rgba(light, 0, streak.r, streak.g, streak.b, 0);
        cairo_pattern_add_color_stop_rgba(light, 0.5, streak.r, streak.g, streak.b, alpha);
        cairo_pattern_add_color_stop_rgba(light, 1, streak.r, streak.g, streak.b, 0);
        cairo_set_source(cr, light);
        cairo_set_line_width(cr, layer.width);
        cairo_move_to(cr, streak.x0, streak.y0);
        cairo_line_to(cr, streak.x1, streak.y1);
        cairo_stroke(cr);
        cairo_pattern_destroy(light);
    }
}

void paintStreaks(cairo_t *cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Streak &streak : streaks)
        paintStreak(cr, streak);
    cairo_restore(cr);
}

// A faint halo that lifts the emblem off the ground.
void paintHalo(cairo_t *cr) {
    cairo_pattern_t *halo = cairo_pattern_create_radial(emblemX, emblemY, emblemRadius * 0.8, emblemX, emblemY,
                                                        emblemRadius * 1.45);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.55, 0.60, 1.0, 0.20);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.55, 0.60, 1.0, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
}

PangoLayout *makeLayout(cairo_t *cr, const char *font, const char *text, double letterSpacing) {
    PangoLayout *layout = pango_cairo_create_layout(cr);
    PangoFontDescription *description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    PangoAttrList *attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(int(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout, text, -1);
    return layout;
}

PangoRectangle inkOf(PangoLayout *layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    return ink;
}

// Draws the layout with the top of its ink at inkTop. A soft shadow keeps
// the white legible where a streak passes behind it.
void showLayout(cairo_t *cr, PangoLayout *layout, double x, double inkTop, double opacity) {
    double y = inkTop - inkOf(layout).y;
    cairo_move_to(cr, x + 1, y + 1.5);
    cairo_set_source_rgba(cr, 0, 0, 0.05, 0.55);
    pango_cairo_show_layout(cr, layout);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgba(cr, 1, 1, 1, opacity);
    pango_cairo_show_layout(cr, layout);
}

// The name and the tagline as one block, centred on the emblem's middle.
void paintWords(cairo_t *cr) {
    PangoLayout *title = makeLayout(cr, titleFont, "Swatchery", 0.5);
    PangoLayout *line = makeLayout(cr, taglineFont, tagline, 0.6);
    constexpr double spacing = 13;
    // The name's descender (the y) may hang into the spacing; centre on the baselines.
    double titleCap = inkOf(title).y, titleBase = pango_layout_get_baseline(title) / double(PANGO_SCALE);
    double lineTop = inkOf(line).y, lineBase = pango_layout_get_baseline(line) / double(PANGO_SCALE);
    double blockHeight = (titleBase - titleCap) + spacing + (lineBase - lineTop);
    double top = emblemY - blockHeight / 2;
    showLayout(cr, title, textX, top, 1.0);
    showLayout(cr, line, textX + 3, top + (titleBase - titleCap) + spacing, 0.88);
    g_object_unref(line);
    g_object_unref(title);
}

} // namespace

cairo_surface_t *drawBanner(int scale) {
    cairo_surface_t *surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, bannerWidth * scale, bannerHeight * scale);
    cairo_t *cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    paintTexture(cr);
    paintGround(cr);
    paintStreaks(cr);
    paintHalo(cr);
    EmblemStyle style;
    style.gap = 1.4;
    drawEmblem(cr, emblemX, emblemY, emblemRadius, style);
    paintWords(cr);
    cairo_destroy(cr);
    return surface;
}
