// Chooses between the GTK and the offscreen backend.
//   [X] SWATCHERY_PLATFORM=offscreen in the test programs: no display needed,
//       clock and input driven by the tests
//   [X] SWATCHERY_PLATFORM=gtk or unset: GTK 3 on X11 or Wayland, as GTK decides
//   [X] no display: openPlatform says why on stderr, naming the variables to set
//       (WAYLAND_DISPLAY, DISPLAY, XDG_RUNTIME_DIR), and fails; lazy use falls
//       back to offscreen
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

// Why GTK found no display, in terms of what the person can set: the one given
// on the command line, or each of the two variables GTK reads. The socket a
// relative WAYLAND_DISPLAY names lies in XDG_RUNTIME_DIR, which a shell
// outside the desktop session (su, ssh, a service) often lacks.
void sayWhyNoDisplay(const char *name) {
    std::fprintf(stderr, "%s: cannot open a display: ", name);
    const char *argument = gdk_get_display_arg_name();
    const char *wayland = setting("WAYLAND_DISPLAY");
    const char *x11 = setting("DISPLAY");
    if (argument) {
        std::fprintf(stderr, "the display \"%s\" given by --display does not answer", argument);
    } else if (!wayland && !x11) {
        std::fprintf(stderr, "neither WAYLAND_DISPLAY (Wayland) nor DISPLAY (X11) is set; start %s in a "
                             "desktop session, or set one of them to the display to use", name);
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
