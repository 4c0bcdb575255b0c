// Renders the main screen offscreen to a PNG.
//
//   render_screen [--out FILE] [--size WxH] [--language en|zh]
//                 [--pick ROW:SHADE]... [--focus ROW:SHADE] [--clock HH:MM] [--dpi DPI]
//                 [--high-contrast gtk|gtk-inverse|windows-black]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/linux/gdi/pixels.h"
#include "screenrender.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: render_screen [--out FILE] [--size WxH] [--language en|zh] "
                 "[--pick ROW:SHADE]... [--focus ROW:SHADE] [--clock HH:MM] [--dpi DPI] "
                 "[--high-contrast gtk|gtk-inverse|windows-black]\n");
}

bool parseCell(const char *text, std::pair<int, int> &cell) {
    int row = -1;
    int shade = -1;
    if (std::sscanf(text, "%d:%d", &row, &shade) != 2 || row < 0 || row >= 19 || shade < 0 || shade > 14)
        return false;
    cell = {row, shade};
    return true;
}

bool parseArguments(int argc, char **argv, ScreenRenderOptions &options, std::string &out,
                    std::wstring &clock) {
    for (int i = 1; i < argc; i++) {
        const char *name = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value)
            return false;
        i++;
        if (!std::strcmp(name, "--out")) {
            out = value;
        } else if (!std::strcmp(name, "--size")) {
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
                options.height <= 0)
                return false;
        } else if (!std::strcmp(name, "--language")) {
            if (!std::strcmp(value, "zh"))
                options.language = CMD_LANG_CHINESE;
            else if (!std::strcmp(value, "en"))
                options.language = CMD_LANG_ENGLISH;
            else
                return false;
        } else if (!std::strcmp(name, "--pick")) {
            std::pair<int, int> cell;
            if (!parseCell(value, cell))
                return false;
            options.picks.push_back(cell);
        } else if (!std::strcmp(name, "--focus")) {
            if (!parseCell(value, options.focus))
                return false;
        } else if (!std::strcmp(name, "--dpi")) {
            if (std::sscanf(value, "%d", &options.dpi) != 1 || options.dpi <= 0)
                return false;
        } else if (!std::strcmp(name, "--high-contrast")) {
            if (!std::strcmp(value, "gtk"))
                options.desktop = GTK_HIGH_CONTRAST;
            else if (!std::strcmp(value, "gtk-inverse"))
                options.desktop = GTK_HIGH_CONTRAST_INVERSE;
            else if (!std::strcmp(value, "windows-black"))
                options.desktop = WINDOWS_HIGH_CONTRAST_BLACK;
            else
                return false;
        } else if (!std::strcmp(name, "--clock")) {
            clock.assign(value, value + std::strlen(value));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    // Rendering needs no display.
    setenv("SWATCHERY_PLATFORM", "offscreen", 1);
    ScreenRenderOptions options;
    std::string out = "screenshot.png";
    std::wstring clock = L"12:00";
    if (!parseArguments(argc, argv, options, out, clock)) {
        usage();
        return 2;
    }
    options.clock = clock.c_str();
    RenderedScreen *screen = renderMainScreen(options);
    const bool saved = saveDCToPng(screen->dc, out.c_str());
    releaseRenderedScreen(screen);
    if (!saved) {
        std::fprintf(stderr, "render_screen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
