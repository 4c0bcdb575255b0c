// The program's state: one MainWindow record for the life of the process.
// The record sits below both folders that work on it, screen/ and shell/; the
// instance and its exit routine are the shell's (shell/program.h).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "core/scheme.h"
#include "platform/win32.h"
#include "screen/contrast.h"

struct ScreenElement;
struct PaletteRow;
struct IntroSpinner;
struct AccessibleObject;

enum {
    // Room for the longest confirmation: the whole scheme after "Copy Color".
    ANNOUNCEMENT_CAPACITY = 520,
    // Room for the copy note: the copied word and a one-colour text.
    COPY_NOTE_CAPACITY = 280,
};

// A block of pointers that doubles when full. A failed growth drops the new
// entry and leaves the array as it was; the array never owns what it points to.
template <typename T>
struct GrowableArray {
    T **items = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
};

template <typename T>
void appendToArray(GrowableArray<T> &array, T *entry) {
    if (array.count >= array.capacity) {
        int32_t grown = array.capacity > 0 ? array.capacity : 1;
        if (grown > INT32_MAX / 2)
            return;
        grown *= 2;
        T **block = static_cast<T **>(realloc(array.items, sizeof(T *) * static_cast<size_t>(grown)));
        if (!block)
            return;
        array.items = block;
        array.capacity = grown;
    }
    array.items[array.count++] = entry;
}

template <typename T>
void releaseArray(GrowableArray<T> &array) {
    free(array.items);
    array.items = nullptr;
    array.count = 0;
    array.capacity = 0;
}

struct MainWindow {
    HWND hwnd = nullptr;
    HINSTANCE hinstance = nullptr;
    int32_t language = 0;
    // The DPI the screen is drawn for (screen/dpi.h): 96 is 100 %.
    int32_t dpi = 96;
    // The device scale the header pictures were made for (screen/pictures.h).
    int32_t deviceScale = 1;
    // High contrast and the system's colours (screen/contrast.h).
    ContrastSettings contrast;
    GrowableArray<ScreenElement> elements;
    int32_t elementCount = 0;

    ScreenElement *headerBackdrop = nullptr;
    ScreenElement *randomButton = nullptr;
    ScreenElement *copyButton = nullptr;
    ScreenElement *chineseButton = nullptr;
    ScreenElement *englishButton = nullptr;
    ScreenElement *aboutButton = nullptr;
    ScreenElement *previewTitleBar = nullptr;
    ScreenElement *previewClock = nullptr;
    ScreenElement *previewAppBar = nullptr;
    ScreenElement *previewTitle = nullptr;
    ScreenElement *previewAppName = nullptr;
    ScreenElement *previewDescription = nullptr;
    ScreenElement *previewContent = nullptr;
    ScreenElement *previewAccentLine = nullptr;
    ScreenElement *previewPrimaryLine = nullptr;
    ScreenElement *previewActionButton = nullptr;
    ScreenElement *primaryHeading = nullptr;
    ScreenElement *primaryCaption = nullptr;
    ScreenElement *primaryLightCaption = nullptr;
    ScreenElement *primaryDarkCaption = nullptr;
    ScreenElement *primaryTextCaption = nullptr;
    ScreenElement *primarySwatch = nullptr;
    ScreenElement *primaryLightSwatch = nullptr;
    ScreenElement *primaryDarkSwatch = nullptr;
    ScreenElement *primaryTextSwatch = nullptr;
    ScreenElement *accentHeading = nullptr;
    ScreenElement *accentCaption = nullptr;
    ScreenElement *accentLightCaption = nullptr;
    ScreenElement *accentSwatch = nullptr;
    ScreenElement *accentLightSwatch = nullptr;
    ScreenElement *tintBlock = nullptr;
    ScreenElement *tintLabelBlock = nullptr;
    ScreenElement *shadeBlock = nullptr;
    ScreenElement *tintChip = nullptr;
    ScreenElement *primaryChip = nullptr;
    ScreenElement *shadeChip = nullptr;

    GrowableArray<PaletteRow> paletteRows;
    int32_t nextShadeIndex = 0;
    int32_t rowsCreated = 0;

    HDC backDC = nullptr;
    HBITMAP backBitmap = nullptr;
    HGDIOBJ backOldBitmap = nullptr;
    int32_t backWidth = 0;
    int32_t backHeight = 0;

    // The window's own icons, when its DPI is not the system's (shell/windowicons.h).
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;

    HDC bannerDC = nullptr;
    HBITMAP bannerBitmap = nullptr;
    HBITMAP textureBitmap = nullptr;
    HBRUSH textureBrush = nullptr;

    int32_t pressedIndex = -1;
    int32_t rightPressedIndex = -1;
    SYSTEMTIME clockTime = {};
    ColorScheme scheme = {};
    IntroSpinner *introSpinner = nullptr;

    // Keyboard focus (shell/keyboard.h): the element that holds it (null: the grid
    // cell below), the grid cell and the scheme swatch the focus returns to,
    // whether the focus ring shows, and the header button held down by Enter or Space.
    ScreenElement *keyboardFocus = nullptr;
    ScreenElement *gridFocus = nullptr;
    ScreenElement *schemeFocus = nullptr;
    bool keyboardFocusVisible = false;
    ScreenElement *keyPressedButton = nullptr;

    // The client area's IAccessible (shell/accessible.h), made on the first WM_GETOBJECT.
    AccessibleObject *accessible = nullptr;
    // The last confirmation of a command for screen readers (shell/accessibleannounce.h).
    WCHAR announcement[ANNOUNCEMENT_CAPACITY] = {};
    // The note that shows a copy on screen (shell/copynote.h): the element it
    // shows beside, null while there is none, and its text.
    const ScreenElement *copyNoteElement = nullptr;
    WCHAR copyNote[COPY_NOTE_CAPACITY] = {};
};

// Frees the back buffer, if there is one, and clears its five fields.
void freeBackBuffer(MainWindow &window);
// Drops the back buffer and invalidates the window, so the next paint lays out and redraws.
void discardBackBuffer(MainWindow &window);
// Frees the two list blocks and nothing they point to.
void releaseMainWindowLists(MainWindow &window);
