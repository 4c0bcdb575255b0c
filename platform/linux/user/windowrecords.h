// Inside the Linux layer only: the window records, the message queue and the
// timers that both backends share, and the input path every backend feeds.
// Application code never includes this.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/backend.h"
#include "platform/win32.h"

// As cairo.h declares it, so that tests can include this header without Cairo's.
typedef struct _cairo_surface cairo_surface_t;

// Frame metrics at a DPI (metrics.cpp), those of Windows 10: at 96 DPI an
// outer size of 800 x 600 is a client area of 784 x 562, at 144 DPI 1200 x 900
// is 1178 x 845. The frame is the same on the left, right and bottom; the
// caption adds to it at the top.
struct FrameMetrics {
    int left;
    int top;
    int right;
    int bottom;
    int width() const { return left + right; }
    int height() const { return top + bottom; }
};
FrameMetrics frameForDpi(int dpi);

// Windows values the layer uses inside; the program never names them.
enum {
    LAYER_MK_SHIFT = 0x0004,
    LAYER_MK_CONTROL = 0x0008,
    LAYER_SIZE_RESTORED = 0,
    LAYER_SIZE_MINIMIZED = 1,
    LAYER_SIZE_MAXIMIZED = 2,
    LAYER_USER_TIMER_MINIMUM = 10,
    LAYER_KEY_CONTEXT_ALT = 1 << 29,
    LAYER_KEY_PREVIOUS_DOWN = 1 << 30,
    LAYER_KEY_TRANSITION_UP = 1u << 31,
};

// Modifier keys held when a key message was made, as GetKeyState reports them.
enum : BYTE {
    LAYER_HELD_SHIFT = 1,
    LAYER_HELD_CONTROL = 2,
    LAYER_HELD_ALT = 4,
};

// The creation record passed with WM_NCCREATE and WM_CREATE, laid out as the
// Windows one so that a procedure reading lpCreateParams finds it first.
struct LayerCreateStruct {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

struct WindowClassRecord {
    std::wstring name;
    WNDCLASSEXW info;
    ATOM atom;
};

struct WindowRecord {
    HWND handle = nullptr;
    WNDPROC procedure = nullptr;
    UINT classStyle = 0;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    // The window's own icons (WM_SETICON), shown instead of the class's.
    HICON ownIcon = nullptr;
    HICON ownSmallIcon = nullptr;
    DWORD style = 0;
    std::wstring title;
    // Outer rectangle in screen coordinates; the client area is this less the frame.
    RECT outer = {};
    // Smallest client size the window may be given (from WM_GETMINMAXINFO).
    int minClientWidth = 0;
    int minClientHeight = 0;
    // Set while WM_WINDOWPOSCHANGING refuses size changes: the backend keeps
    // the native window at its size.
    bool sizeLocked = false;
    bool visible = false;
    bool iconic = false;
    bool maximized = false;
    bool destroying = false;
    // The DPI of the monitor the window is on, as GetDpiForWindow reports it.
    int dpi = 96;
    // The client picture: what the window shows, at device scale.
    cairo_surface_t *picture = nullptr;
    int scale = 1;
    // Update region, kept as its bounding rectangle.
    bool invalid = false;
    bool erase = false;
    RECT invalidArea = {};
    // DCs handed out by GetDC and BeginPaint that are not yet released.
    std::vector<HDC> dcs;
    // The backend's own record.
    void *native = nullptr;
};

struct TimerRecord {
    HWND hwnd;
    UINT_PTR id;
    UINT interval;
    DWORD due;
    TIMERPROC procedure;
};

// A posted message; key-down messages from input carry the character their
// key typed, which TranslateMessage turns into WM_CHAR or WM_SYSCHAR, and key
// messages the modifiers held (LAYER_HELD_ flags).
struct PostedMessage {
    MSG message;
    WCHAR character;
    BYTE heldModifiers;
};

struct WindowLayer {
    std::vector<WindowClassRecord> classes;
    std::vector<std::unique_ptr<WindowRecord>> windows;
    uintptr_t nextHandle = 0x10000;
    std::deque<PostedMessage> posted;
    // Where the pointer was when input last arrived: the pt of other messages.
    POINT cursor = {};
    bool quitPending = false;
    int quitCode = 0;
    std::vector<TimerRecord> timers;
    // The last key-down message taken from the queue, with its character.
    PostedMessage lastKey = {};
    // The modifiers held when the last key message taken from the queue was made.
    BYTE heldModifiers = 0;
    cairo_surface_t *screenSurface = nullptr;
    std::vector<HDC> screenDCs;
    // The DPI new windows get when their monitor's differs from the system DPI; 0: the system DPI.
    int monitorDpi = 0;
};

WindowLayer &windowLayer();

// Windows (windows.cpp).
WindowRecord *findWindow(HWND hwnd);
int clientWidth(const WindowRecord &window);
int clientHeight(const WindowRecord &window);
// Forgets every window, class, message and timer without sending anything.
void resetWindowLayer();

// Size and position changes (placement.cpp). askMinMaxInfo sends
// WM_GETMINMAXINFO and keeps the minimum it gets. requestPlacement runs a move
// or size change through WM_GETMINMAXINFO and WM_WINDOWPOSCHANGING and applies
// what the window procedure leaves of it; it returns the outer rectangle the
// window has afterwards. probeSizeLock asks the procedure whether it would
// refuse a size change now and updates sizeLocked.
MINMAXINFO askMinMaxInfo(WindowRecord *window);
void clampToSizeLimits(WindowRecord *window, const MINMAXINFO &limits);
RECT requestPlacement(WindowRecord *window, RECT wanted, UINT flags);
bool probeSizeLock(WindowRecord *window);
LRESULT defaultWindowPosChanged(HWND hwnd, const WINDOWPOS *pos);
void setIconic(WindowRecord *window, bool iconic);
void setMaximized(WindowRecord *window, bool maximized);

// Display scale (metrics.cpp). GetDpiForWindow, which a program finds with
// GetProcAddress: the window's DPI, 0 for a bad handle.
UINT WINAPI layerGetDpiForWindow(HWND hwnd);
// GetSystemMetricsForDpi, found the same way: the icon sizes scaled to dpi,
// the other metrics as GetSystemMetrics gives them.
int WINAPI layerGetSystemMetricsForDpi(int index, UINT dpi);
// LogicalToPhysicalPointForPerMonitorDPI, found the same way: a point in
// screen coordinates on the device pixels the window is drawn at (its device
// scale times the point); FALSE for a bad handle.
BOOL WINAPI layerLogicalToPhysicalPoint(HWND hwnd, LPPOINT point);
// The frame of a window at its DPI, and where that frame puts its client
// area's top left on the screen (a native window's may lie elsewhere, which
// ClientToScreen asks the backend about).
FrameMetrics frameOf(const WindowRecord &window);
POINT frameClientOrigin(const WindowRecord &window);
// The desktop's DPI became dpi: the system DPI from now on, and every
// top-level window of another DPI takes it, with WM_DPICHANGED suggesting its
// outer size scaled from the same top-left corner. Dialogs keep the DPI they
// were built for.
void changeSystemDpi(int dpi);
// A window's DPI became dpi: WM_DPICHANGED with the outer rectangle suggested.
void deliverDpiChange(WindowRecord *window, int dpi, const RECT &suggested);
// The window's device scale changed (the desktop's scale, or a monitor of
// another): its picture is made again at the new scale, and WM_DPICHANGED at
// its unchanged DPI and place tells the program that its pixels changed.
void deliverDeviceScaleChange(WindowRecord *window);

// Client pictures and painting (painting.cpp). allocatePicture makes the
// picture for the window's client size and device scale; false when the system
// cannot give one, the window keeping the picture it had. pictureFits: whether
// a picture of that logical size and scale stays within 2^31 bytes, as Cairo
// and the display server need.
bool allocatePicture(WindowRecord *window);
bool pictureFits(int width, int height, int scale);
void releasePicture(WindowRecord *window);
void invalidateClient(WindowRecord *window, const RECT *area, bool erase);
// The WM_PAINT of the first shown window with an invalid area (hwnd null: any).
bool findPaintMessage(MSG *msg, HWND hwnd);

// The message queue (messages.cpp).
void postMessage(const MSG &msg, WCHAR character, BYTE heldModifiers = 0);
void postMessageFront(const MSG &msg);
// Takes (or with remove false, looks at) the next message without waiting.
bool takeMessage(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove);
// Waits for the next message, then translates and dispatches it; false once
// WM_QUIT arrives, which is posted again so that the outer loop ends too.
// Nested loops (popup menus, modal dialogs) call this until they are done.
bool pumpMessage();

// Timers (timers.cpp).
bool takeDueTimer(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove);
DWORD millisecondsToNextTimer();
void forgetTimersOf(HWND hwnd);

// Input (input.cpp): what the backends call when the user acts.
void deliverMouseButton(WindowRecord *window, UINT message, int x, int y, WPARAM keyFlags);
// shift: Shift is held (it is held anyway while its own key goes down).
void deliverKey(WindowRecord *window, UINT virtualKey, WCHAR character, bool alt, bool control, bool down,
                bool shift = false);
void deliverCloseRequest(WindowRecord *window);
// The window got the keyboard focus (its top-level window was activated).
void deliverFocus(WindowRecord *window);
void deliverMove(WindowRecord *window, int x, int y);
void deliverResize(WindowRecord *window, int outerWidth, int outerHeight);
