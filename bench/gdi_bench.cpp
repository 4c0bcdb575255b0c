// What a full redraw of the main screen costs the GDI layer: ~330 rectangle
// fills and ~320 short captions into a back buffer, at the default client
// size, at 4K, and at a HiDPI scale of 2. Also the cost of measuring a text
// and of drawing a caption not seen before (shaping included).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cwchar>

#include "platform/linux/gdi/pixels.h"
#include "platform/win32.h"

namespace {

const wchar_t *const shadeNames[] = {L"50", L"100", L"200", L"300", L"400", L"500", L"600",
                                     L"700", L"800", L"900", L"A100", L"A200", L"A400", L"A700"};

HFONT uiFont() {
    LOGFONTW description{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    description.lfHeight = 12;
    description.lfWeight = FW_NORMAL;
    return CreateFontIndirectW(&description);
}

struct BackBuffer {
    HDC windowDc;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    int width, height;

    BackBuffer(int width, int height, double scale) : width(width), height(height) {
        windowDc = createPictureDC(width, height, scale);
        dc = CreateCompatibleDC(windowDc);
        bitmap = CreateCompatibleBitmap(windowDc, width, height);
        previous = SelectObject(dc, bitmap);
    }
    ~BackBuffer() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
        deletePictureDC(windowDc);
    }
};

// A grid of 19 rows of 15 cells plus the preview's panels, each filled and
// most captioned, the way the main screen is painted.
void paintScreen(BackBuffer &buffer, HFONT font) {
    HDC dc = buffer.dc;
    RECT client{0, 0, buffer.width, buffer.height};
    SetBkColor(dc, 0x202020);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ previousFont = SelectObject(dc, font);
    int cellWidth = buffer.width / 2 / 15, cellHeight = (buffer.height - 80) / 19;
    WCHAR hex[16];
    for (int i = 0; i < 330; ++i) {
        int row = i / 15 % 19, column = i % 15;
        int x = i < 285 ? column * cellWidth : buffer.width / 2 + (i - 285) % 5 * 70;
        int y = i < 285 ? 80 + row * cellHeight : 100 + (i - 285) / 5 * 40;
        RECT rect{x, y, x + (i < 285 ? cellWidth : 68), y + (i < 285 ? cellHeight : 38)};
        COLORREF color = RGB(i * 37 % 256, i * 91 % 256, i * 53 % 256);
        SetBkColor(dc, color);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
        if (i >= 320)
            continue;
        SetTextColor(dc, i % 2 ? 0xFFFFFF : 0);
        const wchar_t *text = shadeNames[column % 14];
        if (i >= 285) {
            swprintf(hex, 16, L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
            text = hex;
        }
        DrawTextW(dc, text, -1, &rect, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | (i >= 285 ? DT_CENTER : 0));
    }
    SelectObject(dc, previousFont);
}

void fullRedraw(benchmark::State &state) {
    BackBuffer buffer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2));
    HFONT font = uiFont();
    paintScreen(buffer, font);
    for (auto _ : state)
        paintScreen(buffer, font);
    DeleteObject(font);
}
BENCHMARK(fullRedraw)->Args({784, 562, 1})->Args({3840, 2160, 1})->Args({1920, 1080, 2})->Unit(benchmark::kMillisecond);

void measureCaption(benchmark::State &state) {
    BackBuffer buffer(16, 16, 1);
    HFONT font = uiFont();
    HGDIOBJ previous = SelectObject(buffer.dc, font);
    for (auto _ : state) {
        RECT box{0, 0, 1000, 500};
        benchmark::DoNotOptimize(DrawTextW(buffer.dc, L"Random scheme", -1, &box, DT_CALCRECT));
    }
    SelectObject(buffer.dc, previous);
    DeleteObject(font);
}
BENCHMARK(measureCaption);

void drawNewCaption(benchmark::State &state) {
    BackBuffer buffer(100, 20, 1);
    HFONT font = uiFont();
    HGDIOBJ previous = SelectObject(buffer.dc, font);
    unsigned serial = 0;
    WCHAR text[32];
    for (auto _ : state) {
        swprintf(text, 32, L"%02u:%02u", serial / 60 % 24, serial % 60);
        serial += 7919;
        RECT rect{0, 0, 100, 20};
        DrawTextW(buffer.dc, text, -1, &rect, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    SelectObject(buffer.dc, previous);
    DeleteObject(font);
}
BENCHMARK(drawNewCaption);

}  // namespace

BENCHMARK_MAIN();
