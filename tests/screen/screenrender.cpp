// Builds the screen the way start-up does, minus the window: the client
// size is given instead of read from a window.
#include "screenrender.h"

#include "core/palette.h"
#include "platform/linux/offscreen/control.h"
#include "screen/compose.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/layout.h"
#include "screen/palettegrid.h"
#include "screen/selection.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/screenpicture.h"

const DesktopColors GTK_HIGH_CONTRAST = {true, 0xFCFDFD, 0x2E2C27, 0xF6F7F8, 0x2E2C27, 0xCB6A1B, 0xFFFFFF};
const DesktopColors GTK_HIGH_CONTRAST_INVERSE = {true, 0x303030, 0xF1F3F3, 0x2E2E2E, 0xF1F3F3, 0x713B0F, 0xFFFFFF};
const DesktopColors WINDOWS_HIGH_CONTRAST_BLACK = {true, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFEB1A, 0x000000};

namespace {

void startGdiplusOnce() {
    static bool started = false;
    if (started)
        return;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    started = true;
}

void buildScreen(MainWindow &window, const ScreenRenderOptions &options) {
    window.hinstance = GetModuleHandleW(nullptr);
    window.dpi = options.dpi;
    composeMainScreen(window);
    buildPalette(window);
    applyLanguage(window, options.language);
    setElementText(window.previewClock, options.clock);
    for (const auto &[row, shade] : options.picks)
        selectSwatch(window, window.paletteRows.items[row]->swatches[shade]);
    if (options.focus.first >= 0) {
        window.keyboardFocus = window.paletteRows.items[options.focus.first]->swatches[options.focus.second];
        window.keyboardFocusVisible = true;
    }
}

}  // namespace

RenderedScreen *renderMainScreen(const ScreenRenderOptions &options) {
    startGdiplusOnce();
    offscreenSetDesktopColors(options.desktop.value_or(defaultDesktopColors()));
    RenderedScreen *screen = new RenderedScreen;
    buildScreen(screen->window, options);
    layoutScreenBoxes(screen->window, options.width, options.height, measureLayoutTexts(screen->window));

    HDC reference = GetDC(nullptr);
    screen->dc = CreateCompatibleDC(reference);
    screen->bitmap = CreateCompatibleBitmap(reference, options.width, options.height);
    ReleaseDC(nullptr, reference);
    screen->previousBitmap = SelectObject(screen->dc, screen->bitmap);
    screen->client = RECT{0, 0, options.width, options.height};
    paintScreen(screen->window, screen->dc, screen->client);
    return screen;
}

void releaseRenderedScreen(RenderedScreen *screen) {
    if (!screen)
        return;
    SelectObject(screen->dc, screen->previousBitmap);
    DeleteObject(screen->bitmap);
    DeleteDC(screen->dc);
    releaseMainWindow(screen->window);
    delete screen;
}
