/*
 * Checks the global main window record's starting state and two cleanup routines run on local
 * records. releaseMainWindowLists must leave both growable arrays empty with no storage.
 * discardBackBuffer must zero the back buffer fields even when no buffer was ever made.
 */
#include "screen_fixture.h"

namespace {

// The press indices start at -1, and every other field shown starts at zero or null.
TEST(MainWindowState, startsZeroedExceptTheTwoPressIndices) {
    EXPECT_EQ(mainWindow.hwnd, nullptr);
    EXPECT_EQ(mainWindow.hinstance, nullptr);
    EXPECT_EQ(mainWindow.language, 0);
    EXPECT_EQ(mainWindow.elements.items, nullptr);
    EXPECT_EQ(mainWindow.elementCount, 0);
    EXPECT_EQ(mainWindow.headerBackdrop, nullptr);
    EXPECT_EQ(mainWindow.shadeChip, nullptr);
    EXPECT_EQ(mainWindow.paletteRows.count, 0);
    EXPECT_EQ(mainWindow.backDC, nullptr);
    EXPECT_EQ(mainWindow.textureBrush, nullptr);
    EXPECT_EQ(mainWindow.pressedIndex, -1);
    EXPECT_EQ(mainWindow.rightPressedIndex, -1);
    EXPECT_EQ(mainWindow.scheme.primary, 0u);
    EXPECT_EQ(mainWindow.introSpinner, nullptr);
}

TEST(MainWindowState, releasingTheListsFreesBothBlocksAndEmptiesThem) {
    MainWindow window;
    ScreenElement element{};
    PaletteRow row{};
    for (int i = 0; i < 3; ++i) {
        // The same stack element and row are appended three times, so only the arrays' own storage
        // is released here, not the items they point to.
        appendToArray(window.elements, &element);
        appendToArray(window.paletteRows, &row);
    }
    releaseMainWindowLists(window);
    EXPECT_EQ(window.elements.items, nullptr);
    EXPECT_EQ(window.elements.count, 0);
    EXPECT_EQ(window.elements.capacity, 0);
    EXPECT_EQ(window.paletteRows.items, nullptr);
    EXPECT_EQ(window.paletteRows.count, 0);
    EXPECT_EQ(window.paletteRows.capacity, 0);
}

TEST(MainWindowState, discardingWithoutBackBufferClearsTheFieldsAndDoesNotFail) {
    MainWindow window;
    // Only the sizes are set, with no device context, to show that discarding needs no real
    // buffer.
    window.backWidth = 784;
    window.backHeight = 562;
    discardBackBuffer(window);
    EXPECT_EQ(window.backDC, nullptr);
    EXPECT_EQ(window.backBitmap, nullptr);
    EXPECT_EQ(window.backOldBitmap, nullptr);
    EXPECT_EQ(window.backWidth, 0);
    EXPECT_EQ(window.backHeight, 0);
}

}  // namespace
