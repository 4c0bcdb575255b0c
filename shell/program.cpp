#include "shell/program.h"

#include <cstdlib>

#include "core/palette.h"
#include "intro/spinner.h"
#include "screen/compose.h"
#include "screen/element.h"
#include "screen/palettegrid.h"
#include "shell/accessible.h"
#include "shell/windowicons.h"

MainWindow mainWindow;

namespace {

void releaseProgramLists() { releaseMainWindow(mainWindow); }

void releasePaletteRows(MainWindow &window) {
    for (int32_t i = 0; i < window.paletteRows.count; ++i)
        delete window.paletteRows.items[i];
    releaseArray(window.paletteRows);
}

void releaseElements(MainWindow &window) {
    for (int32_t i = 0; i < window.elements.count; ++i)
        destroyElement(window.elements.items[i]);
    releaseArray(window.elements);
    window.elementCount = 0;
}

// Registered during static initialisation, so everything is freed however the program ends normally.
[[maybe_unused]] const int exitRoutineRegistered = atexit(releaseProgramLists);

}  // namespace

void releaseIntro(MainWindow &window) {
    releaseIntroSpinner(window.introSpinner);
    free(window.introSpinner);
    window.introSpinner = nullptr;
}

// The rows go before the elements, as the list blocks do: a row only points at elements.
void releaseMainWindow(MainWindow &window) {
    disconnectAccessible(window);
    releaseIntro(window);
    freeBackBuffer(window);
    releaseMainScreen(window);
    releaseWindowIcons(window);
    releasePaletteRows(window);
    releaseElements(window);
}
