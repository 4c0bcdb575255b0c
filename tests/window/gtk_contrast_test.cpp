// The desktop's colours and high contrast on the GTK backend in a real X
// server: what GetSysColor and SPI_GETHIGHCONTRAST answer under GTK's own
// themes, and a theme change while running, which reaches the windows as
// WM_SETTINGCHANGE and WM_SYSCOLORCHANGE. Run under xvfb-run with
// SWATCHERY_PLATFORM=gtk, once without GTK_THEME (the gtk-theme-name setting
// decides) and once with GTK_THEME=HighContrast (it wins over the setting).
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/color.h"
#include "platform/linux/backend.h"
#include "platform/win32.h"

namespace {

std::vector<UINT> heard;

LRESULT CALLBACK listenerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTINGCHANGE || message == WM_SYSCOLORCHANGE)
        heard.push_back(message);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool highContrast() {
    HIGHCONTRASTW contrast = {sizeof contrast, 0, nullptr};
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0));
    return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// Dispatches what arrives until the window heard both messages, for at most two seconds.
void pumpUntilHeard() {
    const gint64 end = g_get_monotonic_time() + 2000 * 1000;
    MSG msg = {};
    while (heard.size() < 2 && g_get_monotonic_time() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        g_usleep(5000);
    }
}

void setThemeName(const char *name) {
    heard.clear();
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", name, nullptr);
    pumpUntilHeard();
}

// What a reader of the colours relies on: text that reads on its window and on
// its selection, the window light or dark as the theme is.
void expectReadableColours(bool darkWindow) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_GE(contrastRatio(window, text), 7.0);
    EXPECT_GE(contrastRatio(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)), 7.0);
    EXPECT_GE(contrastRatio(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)), 4.5);
    EXPECT_EQ(strongestContrastColor(window) == COLOR_WHITE, darkWindow);
}

class GtkContrastTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_STREQ(backend().name, "gtk") << "needs a display and SWATCHERY_PLATFORM=gtk";
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = listenerProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ContrastListener";
        RegisterClassExW(&windowClass);
    }

    void SetUp() override {
        hwnd = CreateWindowExW(0, L"ContrastListener", L"listener", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr);
    }

    void TearDown() override { DestroyWindow(hwnd); }

    HWND hwnd = nullptr;
};

TEST_F(GtkContrastTest, theThemeSettingTurnsHighContrastOnAndOffWhileRunning) {
    if (std::getenv("GTK_THEME"))
        GTEST_SKIP() << "GTK_THEME decides the theme";
    EXPECT_FALSE(highContrast()) << "GTK's default theme";
    const COLORREF adwaitaWindow = GetSysColor(COLOR_WINDOW);

    const struct {
        const char *theme;
        bool dark;
    } themes[] = {{"HighContrast", false}, {"HighContrastInverse", true}};
    for (const auto &theme : themes) {
        SCOPED_TRACE(theme.theme);
        setThemeName(theme.theme);
        EXPECT_EQ(heard, (std::vector<UINT>{WM_SETTINGCHANGE, WM_SYSCOLORCHANGE}));
        EXPECT_TRUE(highContrast());
        expectReadableColours(theme.dark);
    }

    setThemeName("Adwaita");
    EXPECT_EQ(heard, (std::vector<UINT>{WM_SETTINGCHANGE, WM_SYSCOLORCHANGE}));
    EXPECT_FALSE(highContrast());
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), adwaitaWindow);
}

TEST_F(GtkContrastTest, aHighContrastThemeFromTheEnvironmentStaysWhateverTheSettingSays) {
    const char *forced = std::getenv("GTK_THEME");
    if (!forced || std::string(forced).find("HighContrast") == std::string::npos)
        GTEST_SKIP() << "needs GTK_THEME=HighContrast";
    EXPECT_TRUE(highContrast());
    expectReadableColours(false);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    setThemeName("Adwaita");
    EXPECT_TRUE(heard.empty()) << "nothing changed";
    EXPECT_TRUE(highContrast());
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), window);
}

}  // namespace
