// System information, the test clock, modules, the UI language and memory blocks.
#include <cstring>

#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/kernel/uilanguage.h"
#include "window/window_fixture.h"

namespace {

using SystemTest = WindowTest;

TEST(UiLanguage, localesMapToWindowsLanguageIds) {
    struct Case {
        const char *locale;
        LANGID id;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", 2052}, {"zh_TW.UTF-8", 1028}, {"zh_HK.UTF-8", 3076}, {"zh_SG", 4100},
        {"en_US.UTF-8", 1033}, {"en_GB.UTF-8", 2057}, {"de_DE@euro", 1031}, {"fr_FR", 1036},
        {"ja_JP.eucJP", 1041}, {"de_LU.UTF-8", 1031}, {"zh", 2052},         {"C.UTF-8", 1033},
        {"POSIX", 1033},       {"xx_YY", 1033},       {"", 1033},           {nullptr, 1033},
    };
    for (const Case &c : cases)
        EXPECT_EQ(languageIdOfLocale(c.locale), c.id) << (c.locale ? c.locale : "(null)");
}

TEST(UiLanguage, tooLongANameIsNotMistakenForAShortOne) {
    EXPECT_EQ(languageIdOfLocale("zh_CN_with_a_very_long_tail.UTF-8"), 1033);
}

TEST_F(SystemTest, fixedScreenAndWorkArea) {
    RECT work = {};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.left, 0);
    EXPECT_EQ(work.top, 0);
    EXPECT_EQ(work.right, 1920);
    EXPECT_EQ(work.bottom, 1040);
    struct Case {
        int index, value;
    };
    for (Case c : {Case{SM_CXSCREEN, 1920}, Case{SM_CYSCREEN, 1080}, Case{SM_CXICON, 32}, Case{SM_CYICON, 32},
                   Case{SM_CXSMICON, 16}, Case{SM_CYSMICON, 16}})
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
}

// The offscreen desktop has Windows' own colours and no high contrast until a
// test sets them; a change reaches every top-level window as Windows sends it.
TEST_F(SystemTest, theDesktopsColoursAndHighContrastAnswerAsATestSetsThem) {
    struct Expected {
        bool highContrast;
        DWORD colors[6];
    };
    const int indices[6] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_HIGHLIGHT,
                            COLOR_HIGHLIGHTTEXT};
    auto expectDesktop = [&](const Expected &expected) {
        HIGHCONTRASTW contrast = {sizeof contrast, 0xFFFF, reinterpret_cast<LPWSTR>(1)};
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0));
        EXPECT_EQ(contrast.dwFlags, HCF_AVAILABLE | (expected.highContrast ? HCF_HIGHCONTRASTON : 0u));
        EXPECT_EQ(contrast.lpszDefaultScheme, nullptr);
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(GetSysColor(indices[i]), expected.colors[i]) << "index " << indices[i];
    };
    expectDesktop({false, {0xFFFFFF, 0x000000, 0xF0F0F0, 0x000000, 0xD77800, 0xFFFFFF}});
    EXPECT_EQ(GetSysColor(COLOR_WINDOW + 100), 0u) << "a colour the layer does not know";
    HIGHCONTRASTW small = {sizeof small - 1, 0, nullptr};
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof small, &small, 0)) << "a record of the wrong size";

    HWND first = createTestWindow();
    HWND second = createTestWindow();
    recordedMessages().clear();
    const DesktopColors inverse = {true, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFEB1A, 0x000000};
    offscreenSetDesktopColors(inverse);
    expectDesktop({true, {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFEB1A, 0x000000}});
    std::vector<std::pair<HWND, UINT>> heard;
    for (const RecordedMessage &m : recordedMessages()) {
        if (m.message == WM_SETTINGCHANGE || m.message == WM_SYSCOLORCHANGE)
            heard.emplace_back(m.hwnd, m.message);
        if (m.message == WM_SETTINGCHANGE) {
            EXPECT_EQ(m.wParam, static_cast<WPARAM>(SPI_SETHIGHCONTRAST));
        }
    }
    const std::vector<std::pair<HWND, UINT>> expected = {
        {first, WM_SETTINGCHANGE}, {first, WM_SYSCOLORCHANGE}, {second, WM_SETTINGCHANGE}, {second, WM_SYSCOLORCHANGE}};
    EXPECT_EQ(heard, expected) << "sent at once, to each window in turn";

    offscreenReset();
    expectDesktop({false, {0xFFFFFF, 0x000000, 0xF0F0F0, 0x000000, 0xD77800, 0xFFFFFF}});
}

// Offscreen the client area starts inside the frame metrics of the outer rectangle.
TEST_F(SystemTest, clientToScreenAddsTheClientOriginAndFollowsMoves) {
    HWND hwnd = createTestWindow();
    POINT point = {5, 7};
    ASSERT_TRUE(ClientToScreen(hwnd, &point));
    EXPECT_EQ(point.x, 100 + 8 + 5);
    EXPECT_EQ(point.y, 50 + 30 + 7);
    offscreenMove(hwnd, 300, 200);
    point = {0, 0};
    ASSERT_TRUE(ClientToScreen(hwnd, &point));
    EXPECT_EQ(point.x, 308);
    EXPECT_EQ(point.y, 230);
    EXPECT_FALSE(ClientToScreen(hwnd, nullptr));
    EXPECT_FALSE(ClientToScreen(reinterpret_cast<HWND>(0x1234), &point));
}

// A 1920 x 1080 monitor with a 1366 x 768 laptop screen to its right: a window
// belongs to the monitor it overlaps most, else to the nearest one or to what
// the flags ask for.
TEST_F(SystemTest, aWindowBelongsToTheMonitorItOverlapsMost) {
    const RECT laptop = {1920, 0, 3286, 768}, laptopWork = {1920, 0, 3286, 720};
    offscreenAddMonitor(laptop, laptopWork);
    HWND hwnd = createTestWindow(800, 600);
    auto edges = [](const RECT &r) { return std::vector<LONG>{r.left, r.top, r.right, r.bottom}; };
    struct Case {
        const char *what;
        int x, y;
        DWORD flags;
        int monitor;  // 0 the primary, 1 the laptop, -1 none
    };
    const Case cases[] = {
        {"inside the primary", 100, 50, MONITOR_DEFAULTTONULL, 0},
        {"mostly on the primary", 1500, 50, MONITOR_DEFAULTTONEAREST, 0},
        {"mostly on the laptop", 1600, 50, MONITOR_DEFAULTTONULL, 1},
        {"below the laptop, nearest", 2500, 900, MONITOR_DEFAULTTONEAREST, 1},
        {"below the laptop, primary asked for", 2500, 900, MONITOR_DEFAULTTOPRIMARY, 0},
        {"below the laptop, null asked for", 2500, 900, MONITOR_DEFAULTTONULL, -1},
        {"left of everything, nearest", -2000, 100, MONITOR_DEFAULTTONEAREST, 0},
    };
    for (const Case &c : cases) {
        offscreenMove(hwnd, c.x, c.y);
        HMONITOR monitor = MonitorFromWindow(hwnd, c.flags);
        MONITORINFO info = {};
        info.cbSize = sizeof info;
        if (c.monitor < 0) {
            EXPECT_EQ(monitor, nullptr) << c.what;
            EXPECT_FALSE(GetMonitorInfoW(monitor, &info)) << c.what;
            continue;
        }
        ASSERT_TRUE(GetMonitorInfoW(monitor, &info)) << c.what;
        EXPECT_EQ(edges(info.rcMonitor), edges(c.monitor == 0 ? RECT{0, 0, 1920, 1080} : laptop)) << c.what;
        EXPECT_EQ(edges(info.rcWork), edges(c.monitor == 0 ? RECT{0, 0, 1920, 1040} : laptopWork)) << c.what;
        EXPECT_EQ(info.dwFlags, c.monitor == 0 ? DWORD{MONITORINFOF_PRIMARY} : 0u) << c.what;
    }
    MONITORINFO wrongSize = {};
    wrongSize.cbSize = sizeof wrongSize + 1;
    EXPECT_FALSE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &wrongSize));
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    EXPECT_FALSE(GetMonitorInfoW(reinterpret_cast<HMONITOR>(intptr_t{3}), &info)) << "no third monitor";
    EXPECT_EQ(MonitorFromWindow(reinterpret_cast<HWND>(0x1234), MONITOR_DEFAULTTONULL), nullptr);
}

TEST_F(SystemTest, localTimeRunsWithTheTestClock) {
    offscreenSetLocalTime(SYSTEMTIME{2025, 12, 3, 31, 23, 59, 59, 900});
    offscreenAdvanceClock(250);
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, 2026);
    EXPECT_EQ(now.wMonth, 1);
    EXPECT_EQ(now.wDay, 1);
    EXPECT_EQ(now.wDayOfWeek, 4) << "1 January 2026 is a Thursday";
    EXPECT_EQ(now.wHour, 0);
    EXPECT_EQ(now.wMinute, 0);
    EXPECT_EQ(now.wSecond, 0);
    EXPECT_EQ(now.wMilliseconds, 150);
    EXPECT_EQ(GetTickCount(), 250u);
}

TEST_F(SystemTest, scheduledActionsRunInTickOrderAsTheClockAdvances) {
    std::vector<int> order;
    offscreenScheduleAt(200, [&] { order.push_back(2); });
    offscreenScheduleAt(100, [&] { order.push_back(1); });
    offscreenScheduleAt(100, [&] { order.push_back(GetTickCount() == 100 ? 11 : -1); });
    offscreenAdvanceClock(150);
    EXPECT_EQ(order, (std::vector<int>{1, 11}));
    offscreenAdvanceClock(100);
    EXPECT_EQ(order, (std::vector<int>{1, 11, 2}));
    EXPECT_EQ(GetTickCount(), 250u);
}

TEST_F(SystemTest, dpiAwarenessIsFoundInUser32) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    ASSERT_NE(user32, nullptr);
    EXPECT_EQ(LoadLibraryW(L"USER32"), user32);
    EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(GetModuleHandleW(nullptr), user32);
    FARPROC found = GetProcAddress(user32, "SetProcessDPIAware");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(reinterpret_cast<BOOL(WINAPI *)()>(reinterpret_cast<void *>(found))(), TRUE);
    EXPECT_EQ(GetProcAddress(user32, "SetProcessDpiAwarenessContext"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"nosuch.dll"), nullptr);
}

typedef UINT(WINAPI *DpiForWindowCall)(HWND);

UINT dpiForWindow(HWND hwnd) {
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    return found ? reinterpret_cast<DpiForWindowCall>(reinterpret_cast<void *>(found))(hwnd) : 0;
}

TEST_F(SystemTest, windowsTakeTheSystemDpiWhenTheyAreMade) {
    HWND before = createTestWindow();
    EXPECT_EQ(dpiForWindow(before), 96u);
    offscreenSetDpi(144);
    HWND after = createTestWindow();
    EXPECT_EQ(dpiForWindow(after), 144u);
    EXPECT_EQ(dpiForWindow(before), 96u) << "a window keeps the DPI of its monitor";
    HDC dc = GetDC(before);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 144) << "the system DPI";
    ReleaseDC(before, dc);
    EXPECT_EQ(dpiForWindow(nullptr), 0u);
    offscreenReset();
    EXPECT_EQ(GetDeviceCaps(GetDC(nullptr), LOGPIXELSX), 96) << "a reset goes back to 96";
}

// The last WM_DPICHANGED recorded; call only after checking that there is one.
const RecordedMessage &lastDpiChange() {
    const std::vector<RecordedMessage> &messages = recordedMessages();
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        if (it->message == WM_DPICHANGED)
            return *it;
    return messages.back();
}

TEST_F(SystemTest, aWindowMovedToAnotherScaleHearsOfItWithTheSuggestedRectangle) {
    HWND hwnd = createTestWindow();
    recordedMessages().clear();
    const RECT suggested = {150, 75, 1350, 975};
    offscreenChangeWindowDpi(hwnd, 192, suggested);
    EXPECT_EQ(dpiForWindow(hwnd), 192u);
    ASSERT_EQ(recordedOf({WM_DPICHANGED}), std::vector<UINT>{WM_DPICHANGED});
    const RecordedMessage &changed = lastDpiChange();
    EXPECT_EQ(LOWORD(changed.wParam), 192);
    EXPECT_EQ(HIWORD(changed.wParam), 192);
    EXPECT_EQ(changed.suggested.left, 150);
    EXPECT_EQ(changed.suggested.bottom, 975);
}

// The client areas the Windows build has under Wine with the frame metrics of
// Windows 10 at each DPI, for the outer size 800 x 600 scaled.
TEST_F(SystemTest, theFrameIsThatOfWindowsAtTheWindowsDpi) {
    struct Case {
        int dpi;
        int outerWidth, outerHeight;
        int clientWidth, clientHeight;
        POINT clientOrigin;
    };
    const Case cases[] = {
        {96, 800, 600, 784, 562, {8, 30}},         {120, 1000, 750, 982, 705, {9, 36}},
        {144, 1200, 900, 1178, 845, {11, 44}},     {168, 1400, 1050, 1376, 988, {12, 50}},
        {192, 1600, 1200, 1574, 1131, {13, 56}},   {240, 2000, 1500, 1968, 1414, {16, 70}},
    };
    offscreenSetScreenArea(RECT{0, 0, 3840, 2160}, RECT{0, 0, 3840, 2120});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dpi);
        offscreenSetDpi(c.dpi);
        HWND hwnd = createTestWindow(c.outerWidth, c.outerHeight);
        RECT client = {};
        GetClientRect(hwnd, &client);
        EXPECT_EQ(client.right, c.clientWidth);
        EXPECT_EQ(client.bottom, c.clientHeight);
        POINT origin = {0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(origin.x, 100 + c.clientOrigin.x);
        EXPECT_EQ(origin.y, 50 + c.clientOrigin.y);
        DestroyWindow(hwnd);
    }
}

// A window's minimum outer size leaves the client area the frame at its DPI
// leaves, also after the DPI changed.
TEST_F(SystemTest, theMinimumClientSizeFollowsTheFrameOfTheDpi) {
    testBehaviour().minTrackSize = {640, 480};
    HWND hwnd = createTestWindow();
    offscreenResize(hwnd, 100, 100);
    RECT client = {};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 624);
    EXPECT_EQ(client.bottom, 442);
    testBehaviour().minTrackSize = {960, 720};
    offscreenChangeWindowDpi(hwnd, 144, RECT{100, 50, 1060, 770});
    offscreenResize(hwnd, 100, 100);
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 938);
    EXPECT_EQ(client.bottom, 665);
}

// A new desktop DPI reaches every window of another DPI with its outer size
// scaled from where it is, as the system DPI for what is made from then on.
TEST_F(SystemTest, aNewSystemDpiReachesEveryWindowOfAnotherDpi) {
    HWND first = createTestWindow(800, 600);
    HWND second = createTestWindow(401, 300);
    offscreenChangeWindowDpi(second, 144, RECT{100, 50, 702, 500});
    recordedMessages().clear();
    offscreenChangeSystemDpi(144);
    ASSERT_EQ(recordedOf({WM_DPICHANGED}), std::vector<UINT>{WM_DPICHANGED}) << "the second is at 144 already";
    const RecordedMessage &changed = lastDpiChange();
    EXPECT_EQ(changed.hwnd, first);
    EXPECT_EQ(LOWORD(changed.wParam), 144);
    EXPECT_EQ(changed.suggested.left, 100);
    EXPECT_EQ(changed.suggested.top, 50);
    EXPECT_EQ(changed.suggested.right, 1300);
    EXPECT_EQ(changed.suggested.bottom, 950);
    EXPECT_EQ(dpiForWindow(first), 144u);
    EXPECT_EQ(GetDeviceCaps(GetDC(nullptr), LOGPIXELSY), 144);
    EXPECT_EQ(dpiForWindow(createTestWindow()), 144u);
}

typedef BOOL(WINAPI *LogicalToPhysicalCall)(HWND, LPPOINT);

// Windows converts the points of a window it draws scaled; the layer draws
// every window at its device scale.
TEST_F(SystemTest, physicalPointsAreLogicalOnesTimesTheDeviceScale) {
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "LogicalToPhysicalPointForPerMonitorDPI");
    ASSERT_NE(found, nullptr);
    auto toPhysical = reinterpret_cast<LogicalToPhysicalCall>(reinterpret_cast<void *>(found));
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        offscreenSetDeviceScale(scale);
        HWND hwnd = createTestWindow();
        POINT point = {300, 200};
        EXPECT_TRUE(toPhysical(hwnd, &point));
        EXPECT_EQ(point.x, 300 * scale);
        EXPECT_EQ(point.y, 200 * scale);
        DestroyWindow(hwnd);
    }
    POINT point = {1, 1};
    EXPECT_FALSE(toPhysical(reinterpret_cast<HWND>(0x1234), &point));
}

// The device scale changes under a window (the desktop's scale, another
// monitor): a picture of that scale, and WM_DPICHANGED at its own DPI and place.
TEST_F(SystemTest, aNewDeviceScaleGivesTheWindowAPictureAndWmDpiChangedInPlace) {
    HWND hwnd = createTestWindow();
    pumpAvailable();
    recordedMessages().clear();
    offscreenChangeDeviceScale(hwnd, 2);
    ASSERT_EQ(recordedOf({WM_DPICHANGED}), std::vector<UINT>{WM_DPICHANGED});
    const RecordedMessage &changed = lastDpiChange();
    EXPECT_EQ(LOWORD(changed.wParam), 96);
    const RECT outer = offscreenWindowRect(hwnd);
    EXPECT_EQ(changed.suggested.left, outer.left);
    EXPECT_EQ(changed.suggested.right, outer.right);
    EXPECT_EQ(changed.suggested.bottom, outer.bottom);
    HDC dc = GetDC(hwnd);
    EXPECT_EQ(cairo_image_surface_get_width(surfaceOfDC(dc)), 2 * 784);
    ReleaseDC(hwnd, dc);
    recordedMessages().clear();
    offscreenChangeDeviceScale(hwnd, 2);
    EXPECT_TRUE(recordedOf({WM_DPICHANGED}).empty()) << "nothing changed";
}

TEST(MulDiv, roundsHalfAwayFromZeroAndFailsWithMinusOne) {
    struct Case {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {
        {800, 144, 96, 1200}, {3, 144, 96, 5},    {-3, 144, 96, -5}, {3, 144, -96, -5}, {1, 120, 96, 1},
        {2, 120, 96, 3},      {75, 120, 96, 94},  {0, 7, 3, 0},      {5, 1, 0, -1},     {INT32_MAX, 2, 1, -1},
        {INT32_MAX, 2, 2, INT32_MAX},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST_F(SystemTest, globalBlocksAreZeroedSizedAndLockCounted) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, 10);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 10u);
    auto *first = static_cast<unsigned char *>(GlobalLock(block));
    auto *second = static_cast<unsigned char *>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    const unsigned char zeros[10] = {};
    EXPECT_EQ(std::memcmp(first, zeros, 10), 0);
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalFree(block), nullptr);
}

}  // namespace
