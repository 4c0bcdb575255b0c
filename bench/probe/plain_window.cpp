// The yardstick for start-up time and memory: the least a GTK 3 program does
// to show an 800 x 600 window, painting its client area in one colour.
// With --text it also draws one line of text, which brings in the text stack
// (fontconfig, Pango, HarfBuzz, FreeType) that any program with words pays for.
#include <cstring>

#include <gtk/gtk.h>

static bool withText = false;

static gboolean paintPlain(GtkWidget *widget, cairo_t *cr, gpointer) {
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x20 / 255.0, 0x20 / 255.0);
    cairo_paint(cr);
    if (withText) {
        PangoLayout *layout = gtk_widget_create_pango_layout(widget, "Plain window");
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, 10, 10);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    return TRUE;
}

int main(int argc, char **argv) {
    gtk_init(&argc, &argv);
    withText = argc > 1 && strcmp(argv[1], "--text") == 0;
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Plain");
    gtk_window_set_default_size(GTK_WINDOW(window), 784, 562);
    gtk_widget_set_app_paintable(window, TRUE);
    g_signal_connect(window, "draw", G_CALLBACK(paintPlain), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show(window);
    gtk_main();
    return 0;
}
