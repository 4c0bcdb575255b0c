// The entry point, the window class, the main window with the screen it shows,
// and the message loop.
#include "shell/startup.h"

#include <cstdlib>

#include "core/commands.h"
#include "core/palette.h"
#include "intro/spinner.h"
#include "resources/resource.h"
#include "screen/compose.h"
#include "screen/dpi.h"
#include "screen/language.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/backbuffer.h"
#include "shell/program.h"
#include "shell/windowicons.h"
#include "shell/windowproc.h"

// Filled from the string table before the class is registered.
WCHAR windowTitle[100];
WCHAR windowClassName[100];

// The start size at 96 DPI (outer, frame and caption included), and the intro's first tick.
enum : int {
    MAIN_WINDOW_WIDTH = 800,
    MAIN_WINDOW_HEIGHT = 600,
    INTRO_FIRST_TICK_MS = 100,
};
// WS_POPUP | WS_OVERLAPPEDWINDOW, not WS_VISIBLE: the window is shown once the screen is built.
const DWORD MAIN_WINDOW_STYLE = 0x80CF0000;

static HICON loadAppIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_SWATCHERY), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                         LR_DEFAULTCOLOR));
}

void registerWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(WNDCLASSEXW);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = loadAppIcon(instance, SM_CXICON, SM_CYICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = windowClassName;
    windowClass.hIconSm = loadAppIcon(instance, SM_CXSMICON, SM_CYSMICON);
    RegisterClassExW(&windowClass);
}

// The manifest asks for per-monitor awareness; this call covers the systems
// that read only its older setting. Older systems still lack the call; then
// the window is simply scaled by the system.
static void becomeDpiAware() {
    typedef BOOL(WINAPI * SetProcessDpiAwareCall)();
    FARPROC found = findUser32Function("SetProcessDPIAware");
    if (found)
        reinterpret_cast<SetProcessDpiAwareCall>(reinterpret_cast<void *>(found))();
}

// GDI+ stays up for the life of the process, so its token is not kept.
static void startGdiplus() {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

// The About box's link control is a common control, whose class must be
// registered before a dialog can create one.
static void startCommonControls() {
    INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_LINK_CLASS};
    InitCommonControlsEx(&controls);
}

static int chooseStartLanguage() {
    LANGID language = GetUserDefaultUILanguage();
    return language == 1028 || language == 2052 ? CMD_LANG_CHINESE : CMD_LANG_ENGLISH;
}

static IntroSpinner *createIntroSpinner() {
    IntroSpinner *spinner = static_cast<IntroSpinner *>(calloc(1, sizeof(IntroSpinner)));
    if (spinner)
        spinner->centerColor = 0xFFFFFF;
    return spinner;
}

// Everything the first frame needs is built while the window is still hidden.
static void buildStartScreen(MainWindow &window) {
    composeMainScreen(window);
    buildPalette(window);
    applyLanguage(window, chooseStartLanguage());
    refreshClock(window, false);
    window.introSpinner = createIntroSpinner();
    HDC backDC = ensureBackBuffer(window, nullptr);
    if (window.introSpinner)
        initIntroSpinner(window.introSpinner, window.hwnd, backDC, window.dpi);
    SetTimer(window.hwnd, TIMER_INTRO, INTRO_FIRST_TICK_MS, nullptr);
}

// One side of the start placement: the window's length shrinks to the work
// area when it does not fit, and is centred (rounding toward zero).
static void placeAlong(LONG workStart, LONG workEnd, int preferred, int &start, int &length) {
    LONG available = workEnd - workStart;
    length = available < preferred ? static_cast<int>(available) : preferred;
    start = static_cast<int>(workStart + (available - length) / 2);
}

// The outer rectangle the window starts with at a DPI, inside the primary
// monitor's work area: below the scaled minimum too, where the work area is
// smaller than that (the minimum track size gives way to it as well).
static RECT startPlacement(int dpi) {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int x = 0, y = 0, width = 0, height = 0;
    placeAlong(work.left, work.right, scaleToDpi(MAIN_WINDOW_WIDTH, dpi), x, width);
    placeAlong(work.top, work.bottom, scaleToDpi(MAIN_WINDOW_HEIGHT, dpi), y, height);
    return RECT{x, y, x + width, y + height};
}

// The window is sized for the system DPI before it exists; a monitor whose
// scale changed since the user signed in has another, and the window is sized
// again for it, still hidden.
bool createMainWindow(HINSTANCE instance, MainWindow &window) {
    const int systemDpi = windowDpi(nullptr);
    RECT place = startPlacement(systemDpi);
    window.hwnd = CreateWindowExW(0, windowClassName, windowTitle, MAIN_WINDOW_STYLE, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance,
                                  nullptr);
    if (!window.hwnd)
        return false;
    window.hinstance = instance;
    window.dpi = windowDpi(window.hwnd);
    if (window.dpi != systemDpi) {
        place = startPlacement(window.dpi);
        SetWindowPos(window.hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        updateWindowIcons(window);
    }
    buildStartScreen(window);
    return true;
}

// Messages sent while CreateWindowExW runs arrive before hwnd is known and get default handling.
LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && hwnd == mainWindow.hwnd)
        return dispatchMainMessage(mainWindow, message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Accelerators first: Alt+"?" and Alt+"/" become WM_COMMAND 104 instead of reaching the window.
int runMessageLoop(HINSTANCE instance) {
    HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDC_HUEMILL));
    MSG msg = {};
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        if (!TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}

bool startProgram(HINSTANCE instance, int showCommand) {
    LoadStringW(instance, IDS_APP_TITLE, windowTitle, 100);
    LoadStringW(instance, IDC_HUEMILL, windowClassName, 100);
    registerWindowClass(instance);
    becomeDpiAware();
    startGdiplus();
    startCommonControls();
    if (!createMainWindow(instance, mainWindow))
        return false;
    ShowWindow(mainWindow.hwnd, showCommand);
    UpdateWindow(mainWindow.hwnd);
    return true;
}

// No window, no message: the program simply ends.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    if (!startProgram(instance, showCommand))
        return 0;
    return runMessageLoop(instance);
}
