// Chooses between the GTK and the offscreen backend.
//   [X] SWATCHERY_PLATFORM=offscreen in the test programs: no display needed,
//       clock and input driven by the tests
//   [X] SWATCHERY_PLATFORM=gtk or unset: GTK 3 on X11 or Wayland, as GTK decides
//   [X] no display: openPlatform says why on stderr, naming the variables to set
//       (WAYLAND_DISPLAY, DISPLAY, XDG_RUNTIME_DIR) of the display systems GTK
//       tries (all, or those GDK_BACKEND names), and fails; lazy use falls back
//       to offscreen
//   [X] the program itself with SWATCHERY_PLATFORM=offscreen or another value:
//       openPlatform says so and fails, as nothing would drive it
#include "platform/linux/backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gdk/gdk.h>
#include <unistd.h>

#include "platform/linux/commandline.h"

namespace {

struct BackendChoice {
    const Backend *chosen = nullptr;
};

BackendChoice &choice() {
    static BackendChoice state;
    return state;
}

const char *requestedPlatform() {
    const char *value = std::getenv("SWATCHERY_PLATFORM");
    return value && *value ? value : "gtk";
}

const char *setting(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

// Whether GTK tries a display system: GDK_BACKEND, when set, is the list of
// those to try, separated by commas, "*" standing for all.
bool gtkTries(const char *system) {
    const char *backends = setting("GDK_BACKEND");
    if (!backends)
        return true;
    for (const char *item = backends; item;) {
        const char *comma = std::strchr(item, ',');
        size_t length = comma ? size_t(comma - item) : std::strlen(item);
        if ((length == 1 && *item == '*') || (length == std::strlen(system) && std::strncmp(item, system, length) == 0))
            return true;
        item = comma ? comma + 1 : nullptr;
    }
    return false;
}

// What the person must set for GTK to find a display when none of the
// variables of the display systems it tries is set.
void sayNothingSet(const char *name, bool wayland, bool x11) {
    if (wayland && x11)
        std::fprintf(stderr, "neither WAYLAND_DISPLAY (Wayland) nor DISPLAY (X11) is set; start %s in a "
                             "desktop session, or set one of them to the display to use", name);
    else
        std::fprintf(stderr, "%s is not set; start %s in a desktop session, or set it to the display to use",
                     wayland ? "WAYLAND_DISPLAY (Wayland)" : "DISPLAY (X11)", name);
}

// Why GTK found no display, in terms of what the person can set: the one given
// on the command line, or each variable GTK reads for the display systems it
// tries. The socket a relative WAYLAND_DISPLAY names lies in XDG_RUNTIME_DIR,
// which a shell outside the desktop session (su, ssh, a service) often lacks.
void sayWhyNoDisplay(const char *name) {
    std::fprintf(stderr, "%s: cannot open a display: ", name);
    const char *argument = gdk_get_display_arg_name();
    bool triesWayland = gtkTries("wayland"), triesX11 = gtkTries("x11");
    const char *wayland = triesWayland ? setting("WAYLAND_DISPLAY") : nullptr;
    const char *x11 = triesX11 ? setting("DISPLAY") : nullptr;
    if (!triesWayland && !triesX11) {
        std::fprintf(stderr, "GDK_BACKEND is \"%s\", which names neither wayland nor x11\n", setting("GDK_BACKEND"));
        return;
    }
    if (argument) {
        std::fprintf(stderr, "the display \"%s\" given by --display does not answer", argument);
    } else if (!wayland && !x11) {
        sayNothingSet(name, triesWayland, triesX11);
    } else {
        if (wayland && wayland[0] != '/' && !setting("XDG_RUNTIME_DIR"))
            std::fprintf(stderr, "WAYLAND_DISPLAY is \"%s\", but XDG_RUNTIME_DIR, the folder of its socket, "
                                 "is not set (in a desktop session it is /run/user/%u)", wayland,
                         static_cast<unsigned>(getuid()));
        else if (wayland)
            std::fprintf(stderr, "no Wayland compositor answers at WAYLAND_DISPLAY \"%s\"", wayland);
        if (wayland && x11)
            std::fputs("; ", stderr);
        if (x11)
            std::fprintf(stderr, "no X server answers at DISPLAY \"%s\"", x11);
    }
    if (const char *backends = setting("GDK_BACKEND"))
        std::fprintf(stderr, " (GDK_BACKEND is \"%s\": GTK tries only what it names)", backends);
    std::fputc('\n', stderr);
}

}  // namespace

const Backend &backend() {
    BackendChoice &state = choice();
    if (!state.chosen) {
        // Without main's choice (test programs): offscreen unless asked for GTK and a display opens.
        bool wantsGtk = std::strcmp(requestedPlatform(), "gtk") == 0;
        state.chosen = wantsGtk && openGtkDisplay(nullptr, nullptr) ? &gtkBackend : &offscreenBackend;
    }
    return *state.chosen;
}

bool openPlatform(int *argc, char ***argv) {
    const char *name = programName(*argc, *argv);
    const char *platform = requestedPlatform();
    if (std::strcmp(platform, "offscreen") == 0) {
        std::fprintf(stderr, "%s: SWATCHERY_PLATFORM=offscreen is for the test programs, which drive the "
                             "window themselves; unset it to show the window on the display\n", name);
        return false;
    }
    if (std::strcmp(platform, "gtk") != 0) {
        std::fprintf(stderr, "%s: SWATCHERY_PLATFORM is \"%s\", which names no platform; unset it to show "
                             "the window on the display\n", name, platform);
        return false;
    }
    if (!openGtkDisplay(argc, argv)) {
        sayWhyNoDisplay(name);
        return false;
    }
    choice().chosen = &gtkBackend;
    return true;
}

void closePlatform() {
    const Backend &current = backend();
    if (current.shutdown)
        current.shutdown();
}

void useBackend(const Backend &chosen) {
    choice().chosen = &chosen;
}
