// The command line on Linux, read before any display opens, so that --help
// and --version answer anywhere. The program itself takes no arguments: the
// options are the layer's and GTK's, and wWinMain gets an empty command line.
//   [X] --help, -h: usage, the options and the GTK options honoured, on stdout, exit 0
//   [X] --version: "swatchery 1.0" on stdout, exit 0
//   [X] GTK's options, recognised and taken out by GTK itself: --display,
//       --gtk-module, --g-fatal-warnings (and the debug options of a GTK built with them)
//   [X] an unknown option, a missing value or an argument: a message on stderr, exit 2
//   [X] help or version that cannot be written (stdout on a full disk): a message, exit 1
//   [X] GTK's --class=CLASS: the X11 window's class (WM_CLASS "swatchery", "CLASS");
//       the instance name and the Wayland app id stay "swatchery"
//   [ ] GTK's --name: accepted, changes nothing
//   [ ] GLib's own --help-all and --help-gtk: unknown options here
#include "platform/linux/commandline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <glib.h>

#include "platform/linux/backend.h"

namespace {

const char VERSION[] = "swatchery " SWATCHERY_VERSION "\n";

const char HELP[] =
    "Usage: %s [OPTION...]\n"
    "Build a colour scheme from a fixed palette of 19 hues and copy its colours.\n"
    "\n"
    "Options:\n"
    "  -h, --help                show this help and exit\n"
    "      --version             show the version and exit\n"
    "\n"
    "GTK options:\n"
    "      --display=DISPLAY     the X display or Wayland socket to use\n"
    "      --gtk-module=MODULES  load more GTK modules\n"
    "      --g-fatal-warnings    make every warning fatal\n"
    "      --class=CLASS         the class of the X11 window: WM_CLASS becomes\n"
    "                            \"swatchery\", \"CLASS\", and desktops that find the\n"
    "                            entry and icon by the class no longer do\n"
    "GTK's --name is accepted and changes nothing; the instance name and the\n"
    "Wayland app id are always \"swatchery\".\n"
    "\n"
    "The window opens on the Wayland display that WAYLAND_DISPLAY names or on the\n"
    "X display that DISPLAY names; GDK_BACKEND=wayland or x11 chooses one. The\n"
    "interface speaks Simplified Chinese when LC_ALL, LC_MESSAGES or LANG names a\n"
    "zh_CN or zh_TW locale, and English otherwise.\n";

// What was asked for is done only once it has reached its reader.
int endOutput(const char *name) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", name, std::strerror(errno));
    return 1;
}

void wrongUsage(const char *name, const char *message) {
    std::fprintf(stderr, "%s: %s\nTry \"%s --help\" for more information.\n", name, message, name);
}

}  // namespace

const char *programName(int argc, char **argv) {
    if (argc < 1 || !argv || !argv[0])
        return "swatchery";
    const char *slash = std::strrchr(argv[0], '/');
    return slash ? slash + 1 : argv[0];
}

bool readCommandLine(int *argc, char ***argv, int *exitCode) {
    const char *name = programName(*argc, *argv);
    gboolean help = FALSE;
    gboolean version = FALSE;
    GOptionEntry entries[] = {
        {"help", 'h', 0, G_OPTION_ARG_NONE, &help, nullptr, nullptr},
        {"version", 0, 0, G_OPTION_ARG_NONE, &version, nullptr, nullptr},
        {},
    };
    // GLib's help would hide GTK's options behind --help-gtk; ours lists them.
    GOptionContext *context = g_option_context_new(nullptr);
    g_option_context_set_help_enabled(context, FALSE);
    g_option_context_add_main_entries(context, entries, nullptr);
    GError *error = nullptr;
    bool parsed = parseWithGtkOptions(context, argc, argv, &error);
    g_option_context_free(context);
    if (!parsed) {
        wrongUsage(name, error->message);
        g_error_free(error);
        *exitCode = 2;
        return false;
    }
    if (help || version) {
        if (help)
            std::printf(HELP, name);
        else
            std::fputs(VERSION, stdout);
        *exitCode = endOutput(name);
        return false;
    }
    if (*argc > 1) {
        // GLib keeps a "--" before arguments that look like options.
        const char *argument = (*argv)[std::strcmp((*argv)[1], "--") == 0 && *argc > 2 ? 2 : 1];
        char *message = g_strdup_printf("unexpected argument \"%s\" (the program takes none)", argument);
        wrongUsage(name, message);
        g_free(message);
        *exitCode = 2;
        return false;
    }
    return true;
}
