// The program's costly paths on the offscreen platform: a full back-buffer
// rebuild (layout, 321 elements, outlines) at three client sizes, a palette
// click through to the repainted window, and start-up to the first frame.
#include <benchmark/benchmark.h>

#include "platform/linux/offscreen/control.h"
#include "screen/mainwindow.h"
#include "shell/backbuffer.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace {

const POINT INDIGO_700 = {340, 197};
const POINT INDIGO_500 = {268, 197};

void startProgramOffscreen(int deviceScale = 1) {
    offscreenReset();
    offscreenSetDeviceScale(deviceScale);
    releaseMainWindow(mainWindow);
    mainWindow = MainWindow{};
    startProgram(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    offscreenRunUntilIdle();
}

void runPastIntro() {
    while (offscreenClock() < 900) {
        offscreenAdvanceClock(10);
        offscreenRunUntilIdle();
    }
}

// The frame adds 16 x 38 to the client area.
void resizeClient(int width, int height) {
    offscreenResize(mainWindow.hwnd, width + 16, height + 38);
    offscreenRunUntilIdle();
}

// Arguments: client width and height in logical pixels, device pixels per logical pixel.
// The offscreen screen is 1920 x 1080, so 3840 x 2160 pixels are reached at scale 2.
void rebuildBackBuffer(benchmark::State &state) {
    startProgramOffscreen(static_cast<int>(state.range(2)));
    runPastIntro();
    // A picked cell, so the outlines are part of every rebuild.
    offscreenClick(mainWindow.hwnd, INDIGO_700.x, INDIGO_700.y);
    offscreenRunUntilIdle();
    resizeClient(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (mainWindow.backWidth != state.range(0) || mainWindow.backHeight != state.range(1)) {
        state.SkipWithError("the window did not take the requested size");
        return;
    }
    for (auto _ : state) {
        discardBackBuffer(mainWindow);
        benchmark::DoNotOptimize(ensureBackBuffer(mainWindow, nullptr));
    }
}
BENCHMARK(rebuildBackBuffer)
    ->Args({784, 562, 1})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMillisecond);

// Press, release, the posted click, the new scheme, and the paint that rebuilds and shows it.
void clickPaletteCell(benchmark::State &state) {
    startProgramOffscreen();
    runPastIntro();
    bool indigo700 = true;
    for (auto _ : state) {
        POINT cell = indigo700 ? INDIGO_700 : INDIGO_500;
        offscreenClick(mainWindow.hwnd, cell.x, cell.y);
        offscreenRunUntilIdle();
        indigo700 = !indigo700;
    }
}
BENCHMARK(clickPaletteCell)->Unit(benchmark::kMillisecond);

// Start-up through ShowWindow and UpdateWindow: the first intro frame is on the window.
void startUpToFirstFrame(benchmark::State &state) {
    for (auto _ : state)
        startProgramOffscreen();
}
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
