// Chooses between the GTK and the offscreen backend.
//   [X] SWATCHERY_PLATFORM=offscreen: no display needed, clock and input driven by tests
//   [X] SWATCHERY_PLATFORM=gtk or unset: GTK 3 on X11 or Wayland, as GTK decides
//   [X] no display: openPlatform says so on stderr and fails; lazy use falls back to offscreen
#include "platform/linux/backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

const char *programName(int argc, char **argv) {
    if (argc < 1 || !argv || !argv[0])
        return "swatchery";
    const char *slash = std::strrchr(argv[0], '/');
    return slash ? slash + 1 : argv[0];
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
        choice().chosen = &offscreenBackend;
        return true;
    }
    if (std::strcmp(platform, "gtk") != 0) {
        std::fprintf(stderr, "%s: unknown SWATCHERY_PLATFORM \"%s\" (use gtk or offscreen)\n", name, platform);
        return false;
    }
    if (!openGtkDisplay(argc, argv)) {
        std::fprintf(stderr, "%s: cannot open a display (set DISPLAY or WAYLAND_DISPLAY, "
                             "or SWATCHERY_PLATFORM=offscreen)\n", name);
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
