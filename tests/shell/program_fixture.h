// The program started through its own start-up on the offscreen platform, with
// helpers to move its clock, find its elements, read what its window shows and
// which accessibility events it raised.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "core/palette.h"
#include "intro/spinner.h"
#include "platform/linux/gdi/pixels.h"
#include "platform/linux/offscreen/control.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/palettegrid.h"
#include "shell/program.h"
#include "shell/screenpicture.h"
#include "shell/startup.h"

// Client points at the start size, 784 x 562 (the layout's worked example).
const POINT INDIGO_700_POINT = {340, 197};
const POINT INDIGO_500_POINT = {268, 197};
const POINT RANDOM_BUTTON_POINT = {399, 63};
const POINT CHINESE_BUTTON_POINT = {569, 63};
const POINT APP_BAR_POINT = {578, 200};
const POINT BANNER_POINT = {10, 10};
// The intro ring at 784 x 562 is centred on (392, 281).
const POINT RING_CENTRE = {392, 281};

// The palette rows the tests name.
const int PINK_ROW = 1;
const int DEEP_PURPLE_ROW = 3;
const int INDIGO_ROW = 4;
const int BLUE_ROW = 5;
const int CYAN_ROW = 7;
const int YELLOW_ROW = 12;
const int DEEP_ORANGE_ROW = 15;
const int BROWN_ROW = 16;
const int GREY_ROW = 17;
const int BLUE_GREY_ROW = 18;

const DWORD INTRO_END_TICK = 880;

// Show commands that come from outside (a shortcut, another program), which
// win32.h leaves out as the program never names them.
const int SHOW_MAXIMIZED = 3;
const int SHOW_RESTORE = 9;

// How far a pixel of a box lies from its nearest edge, 0 on the edge.
inline int depthInBox(const RECT &box, int x, int y) {
    return std::min(std::min(x - box.left, box.right - 1 - x), std::min(y - box.top, box.bottom - 1 - y));
}

// Whether a pixel of a box lies in the band its focus ring's dashes fall on.
inline bool inFocusRing(const RECT &box, int x, int y) {
    return depthInBox(box, x, y) < FOCUS_RING_WIDTH;
}

// The pixels of a box that its focus ring's dashes cover at 96 DPI, drawn by
// the ring's own routine on a scratch picture.
inline std::vector<POINT> focusRingDashes(const RECT &box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    HDC screenDC = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screenDC);
    HBITMAP bitmap = CreateCompatibleBitmap(screenDC, width, height);
    ReleaseDC(nullptr, screenDC);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT local = {0, 0, width, height};
    drawDashedOutline(local, dc, 96, 0xFFFFFF, 0xFFFFFF);
    std::vector<POINT> dashes;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (readPixel(dc, x, y) == 0xFFFFFF)
                dashes.push_back(POINT{box.left + x, box.top + y});
        }
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return dashes;
}

// A rectangle's left, top, right and bottom, as EXPECT_EQ compares and prints them.
inline std::vector<LONG> edges(const RECT &rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        offscreenReset();
        beforeStart();
        mainWindow = MainWindow{};
        ASSERT_TRUE(startProgram(GetModuleHandleW(nullptr), startShowCommand()));
        hwnd = mainWindow.hwnd;
    }

    void TearDown() override {
        releaseMainWindow(mainWindow);
        mainWindow = MainWindow{};
        offscreenReset();
    }

    // Runs before start-up, after the platform has been reset.
    virtual void beforeStart() {}

    // What the program's entry point is given to show its window with.
    virtual int startShowCommand() { return SW_SHOWNORMAL; }

    // The program again as it starts, for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    // Moves the clock to tick in 10 ms steps (every timer period is a multiple
    // of 10), dispatching what each step brings.
    void runUntil(DWORD tick) {
        offscreenRunUntilIdle();
        while (offscreenClock() < tick) {
            offscreenAdvanceClock(10);
            offscreenRunUntilIdle();
        }
    }

    void finishIntro() { runUntil(INTRO_END_TICK + 20); }

    void click(POINT point, bool rightButton = false) {
        offscreenClick(hwnd, point.x, point.y, rightButton);
        offscreenRunUntilIdle();
    }

    void press(UINT message, POINT point) {
        offscreenMouseButton(hwnd, message, point.x, point.y);
        offscreenRunUntilIdle();
    }

    static POINT centreOf(const ScreenElement *element) {
        return POINT{(element->rect.left + element->rect.right) / 2, (element->rect.top + element->rect.bottom) / 2};
    }

    COLORREF pixel(POINT point) { return offscreenPixel(hwnd, point.x, point.y); }

    // Every pixel of the client area, row by row.
    std::vector<COLORREF> screen() {
        RECT client = {};
        GetClientRect(hwnd, &client);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; y++) {
            for (int x = 0; x < client.right; x++)
                pixels.push_back(offscreenPixel(hwnd, x, y));
        }
        return pixels;
    }

    // The middle of intro segment k (clockwise from the top) at a radius from the ring's centre.
    static POINT ringPoint(int k, double radius) {
        double radians = (k * 30 - 90 + 14) * M_PI / 180.0;
        return POINT{static_cast<LONG>(std::lround(RING_CENTRE.x + radius * std::cos(radians))),
                     static_cast<LONG>(std::lround(RING_CENTRE.y + radius * std::sin(radians)))};
    }

    ScreenElement *swatch(int row, int shadeIndex) {
        return mainWindow.paletteRows.items[row]->swatches[shadeIndex];
    }

    // Palette swatches carrying any selection mark.
    int markedSwatches() {
        int marked = 0;
        for (int row = 0; row < mainWindow.paletteRows.count; row++) {
            for (int cell = 0; cell < PALETTE_ROW_CELLS; cell++)
                marked += swatch(row, cell)->selectionMark != 0;
        }
        return marked;
    }

    int indexOf(const ScreenElement *element) {
        for (int i = 0; i < mainWindow.elementCount; i++) {
            if (mainWindow.elements.items[i] == element)
                return i;
        }
        return -1;
    }

    // The children of the client area that events of one kind named, in order.
    std::vector<LONG> eventChildren(DWORD event) {
        std::vector<LONG> children;
        for (const OffscreenWinEvent &record : offscreenWinEvents()) {
            if (record.event == event && record.hwnd == hwnd && record.objectId == OBJID_CLIENT)
                children.push_back(record.childId);
        }
        return children;
    }

    // Whether a message of this kind waits in the queue, leaving it there.
    bool queued(UINT message) {
        MSG msg = {};
        return PeekMessageW(&msg, hwnd, message, message, PM_NOREMOVE) != 0;
    }

    HWND hwnd = nullptr;
};
