// A main screen built the way start-up builds it, on a window record of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "core/palette.h"
#include "screen/compose.h"
#include "screen/element.h"
#include "shell/mainwindow.h"

// Frees what the program itself never frees: the elements, their texts and the rows.
inline void freeScreen(MainWindow &window) {
    for (int i = 0; i < window.elements.count; ++i) {
        delete[] window.elements.items[i]->text;
        delete window.elements.items[i];
    }
    for (int i = 0; i < window.paletteRows.count; ++i)
        delete window.paletteRows.items[i];
    releaseMainWindowLists(window);
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        composeMainScreen(window);
        buildPalette(window);
    }
    void TearDown() override { freeScreen(window); }

    ScreenElement *cell(int row, int shade) { return window.paletteRows.items[row]->swatches[shade]; }

    MainWindow window;
};

inline std::wstring textOf(const ScreenElement *element) {
    return element->text ? std::wstring(element->text) : std::wstring();
}

// Runs action until it started and ended within one tick of GetTickCount; returns that tick.
template <typename Action>
DWORD withinOneTick(Action action) {
    for (;;) {
        DWORD tick = GetTickCount();
        action();
        if (GetTickCount() == tick)
            return tick;
    }
}

// The raw value a draw seeded from tick gives.
inline int drawAt(DWORD tick) {
    srand(tick);
    return rand();
}
