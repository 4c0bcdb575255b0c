// The desktop's colours on GTK: the theme's own, and high contrast when the
// theme is a high-contrast one, as GTK's HighContrast and HighContrastInverse
// are (GTK_THEME, or the gtk-theme-name setting that GNOME's and other
// desktops' high-contrast switches set).
//   [X] high contrast: a theme whose name holds "HighContrast", any case; GTK_THEME
//       (its name before any ":variant") wins over the setting, as in GTK itself
//   [X] COLOR_WINDOW, COLOR_WINDOWTEXT: a window's background and text
//   [X] COLOR_BTNFACE, COLOR_BTNTEXT: a button's face (the middle of what the theme
//       draws, which may be a gradient) and label
//   [X] COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT: a list view's selected row and its text
//   [X] a theme change while running (the setting's notify): read again once GTK
//       has loaded it, and delivered as WM_SETTINGCHANGE and WM_SYSCOLORCHANGE
//       when anything changed
//   [ ] high contrast asked for without a high-contrast theme (GTK 3 knows no such setting)
#include <cstring>

#include "platform/linux/gtk/state.h"
#include "platform/linux/user/syscolors.h"

namespace {

const char HIGH_CONTRAST_MARK[] = "highcontrast";
// Large enough that the middle of a button's face is clear of its border and rounded corners.
const int SAMPLE_SIZE = 32;

struct ContrastState {
    // The colours are read, and the theme watched, from the first question on.
    bool watching = false;
    guint pendingChange = 0;
    DesktopColors colors = {};
};

ContrastState &contrastState() {
    static ContrastState state;
    return state;
}

COLORREF colorOf(const GdkRGBA &rgba) {
    auto channel = [](double value) { return static_cast<BYTE>(value * 255.0 + 0.5); };
    return RGB(channel(rgba.red), channel(rgba.green), channel(rgba.blue));
}

// A style context for a node below a window, as a widget of that type has it
// (no widget is made, so nothing shows up as a window for assistive technology).
GtkStyleContext *styleFor(GType type, const char *objectName, const char *styleClass) {
    GtkWidgetPath *path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
    gtk_widget_path_iter_set_object_name(path, -1, "window");
    gtk_widget_path_iter_add_class(path, -1, "background");
    if (type != GTK_TYPE_WINDOW) {
        gtk_widget_path_append_type(path, type);
        gtk_widget_path_iter_set_object_name(path, -1, objectName);
        gtk_widget_path_iter_add_class(path, -1, styleClass);
    }
    GtkStyleContext *style = gtk_style_context_new();
    gtk_style_context_set_path(style, path);
    gtk_widget_path_unref(path);
    return style;
}

// What the theme paints as the node's background, at its middle: themes give
// buttons gradients and images rather than one background colour.
COLORREF backgroundOf(GtkStyleContext *style, COLORREF behind) {
    cairo_surface_t *sample = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SAMPLE_SIZE, SAMPLE_SIZE);
    cairo_t *cr = cairo_create(sample);
    cairo_set_source_rgb(cr, GetRValue(behind) / 255.0, GetGValue(behind) / 255.0, GetBValue(behind) / 255.0);
    cairo_paint(cr);
    gtk_render_background(style, cr, 0, 0, SAMPLE_SIZE, SAMPLE_SIZE);
    cairo_destroy(cr);
    cairo_surface_flush(sample);
    const unsigned char *row =
        cairo_image_surface_get_data(sample) + cairo_image_surface_get_stride(sample) * (SAMPLE_SIZE / 2);
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * (SAMPLE_SIZE / 2), sizeof pixel);
    cairo_surface_destroy(sample);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

COLORREF textOf(GtkStyleContext *style) {
    GdkRGBA color = {};
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &color);
    return colorOf(color);
}

bool highContrastTheme() {
    gchar *name = nullptr;
    const char *forced = g_getenv("GTK_THEME");
    if (forced && *forced)
        name = g_strndup(forced, std::strcspn(forced, ":"));
    else
        g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
    gchar *lower = name ? g_ascii_strdown(name, -1) : nullptr;
    bool high = lower && std::strstr(lower, HIGH_CONTRAST_MARK) != nullptr;
    g_free(lower);
    g_free(name);
    return high;
}

DesktopColors readThemeColors() {
    DesktopColors colors = defaultDesktopColors();
    colors.highContrast = highContrastTheme();
    GtkStyleContext *window = styleFor(GTK_TYPE_WINDOW, "window", "background");
    colors.window = backgroundOf(window, colors.window);
    colors.windowText = textOf(window);
    GtkStyleContext *button = styleFor(GTK_TYPE_BUTTON, "button", "text-button");
    colors.buttonFace = backgroundOf(button, colors.window);
    colors.buttonText = textOf(button);
    GtkStyleContext *view = styleFor(GTK_TYPE_TREE_VIEW, "treeview", "view");
    gtk_style_context_set_state(view, GTK_STATE_FLAG_SELECTED);
    colors.highlight = backgroundOf(view, colors.window);
    colors.highlightText = textOf(view);
    g_object_unref(view);
    g_object_unref(button);
    g_object_unref(window);
    return colors;
}

bool sameColors(const DesktopColors &a, const DesktopColors &b) {
    return a.highContrast == b.highContrast && a.window == b.window && a.windowText == b.windowText &&
           a.buttonFace == b.buttonFace && a.buttonText == b.buttonText && a.highlight == b.highlight &&
           a.highlightText == b.highlightText;
}

// From the main loop, once GTK has loaded the new theme.
gboolean readChangedTheme(gpointer) {
    ContrastState &state = contrastState();
    state.pendingChange = 0;
    DesktopColors colors = readThemeColors();
    if (sameColors(colors, state.colors))
        return G_SOURCE_REMOVE;
    state.colors = colors;
    deliverColorChange();
    return G_SOURCE_REMOVE;
}

void themeChanged(GObject *, GParamSpec *, gpointer) {
    ContrastState &state = contrastState();
    if (!state.pendingChange)
        state.pendingChange = g_idle_add(readChangedTheme, nullptr);
}

}  // namespace

void gtkDesktopColors(DesktopColors *colors) {
    ContrastState &state = contrastState();
    if (!state.watching) {
        g_signal_connect(gtk_settings_get_default(), "notify::gtk-theme-name", G_CALLBACK(themeChanged), nullptr);
        state.colors = readThemeColors();
        state.watching = true;
    }
    *colors = state.colors;
}
