// A main screen built the way start-up builds it, on a window record of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "core/palette.h"
#include "platform/linux/offscreen/control.h"
#include "screen/compose.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/program.h"


class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        offscreenReset();
        composeMainScreen(window);
        buildPalette(window);
    }
    void TearDown() override {
        releaseMainWindow(window);
        offscreenReset();
    }

    ScreenElement *cell(int row, int shade) { return window.paletteRows.items[row]->swatches[shade]; }

    MainWindow window;
};

inline std::wstring textOf(const ScreenElement *element) {
    return element->text ? std::wstring(element->text) : std::wstring();
}

// The raw value a draw seeded from the tick count gives: the clock stands
// still on the offscreen platform, so this is what the program drew.
inline int drawAtCurrentTick() {
    srand(GetTickCount());
    return rand();
}
