// Temporary: weak placeholders for calls whose real implementation has not
// landed yet, so every part links while the others are being written.
// Real definitions override these; the file goes once all of them exist.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "platform/win32.h"
#include "about/about.h"
#include "core/color.h"
#include "core/commands.h"
#include "core/copymenu.h"
#include "core/copytext.h"
#include "core/palette.h"
#include "core/scheme.h"
#include "intro/spinner.h"
#include "screen/compose.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/layout.h"
#include "screen/paint.h"
#include "shell/backbuffer.h"
#include "shell/mainwindow.h"
#include "shell/pointer.h"
#include "shell/startup.h"
#include "shell/windowproc.h"

__attribute__((weak)) HFONT sharedDefaultFont;
__attribute__((weak)) DWORD GetTickCount() { return {}; }
__attribute__((weak)) void GetLocalTime(SYSTEMTIME *time) {  }
__attribute__((weak)) LANGID GetUserDefaultUILanguage() { return {}; }
__attribute__((weak)) HMODULE GetModuleHandleW(LPCWSTR name) { return {}; }
__attribute__((weak)) HMODULE LoadLibraryW(LPCWSTR name) { return {}; }
__attribute__((weak)) FARPROC GetProcAddress(HMODULE module, LPCSTR name) { return {}; }
__attribute__((weak)) HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) { return {}; }
__attribute__((weak)) LPVOID GlobalLock(HGLOBAL memory) { return {}; }
__attribute__((weak)) BOOL GlobalUnlock(HGLOBAL memory) { return {}; }
__attribute__((weak)) HGLOBAL GlobalFree(HGLOBAL memory) { return {}; }
__attribute__((weak)) SIZE_T GlobalSize(HGLOBAL memory) { return {}; }
__attribute__((weak)) ATOM RegisterClassExW(const WNDCLASSEXW *windowClass) { return {}; }
__attribute__((weak)) HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) { return {}; }
__attribute__((weak)) BOOL DestroyWindow(HWND hwnd) { return {}; }
__attribute__((weak)) LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) BOOL ShowWindow(HWND hwnd, int showCommand) { return {}; }
__attribute__((weak)) BOOL UpdateWindow(HWND hwnd) { return {}; }
__attribute__((weak)) BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) { return {}; }
__attribute__((weak)) int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) { return {}; }
__attribute__((weak)) BOOL GetClientRect(HWND hwnd, LPRECT rect) { return {}; }
__attribute__((weak)) BOOL IsIconic(HWND hwnd) { return {}; }
__attribute__((weak)) LONG SetWindowLongW(HWND hwnd, int index, LONG value) { return {}; }
__attribute__((weak)) LONG GetWindowLongW(HWND hwnd, int index) { return {}; }
__attribute__((weak)) HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) { return {}; }
__attribute__((weak)) BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) { return {}; }
__attribute__((weak)) BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) { return {}; }
__attribute__((weak)) BOOL TranslateMessage(const MSG *msg) { return {}; }
__attribute__((weak)) LRESULT DispatchMessageW(const MSG *msg) { return {}; }
__attribute__((weak)) BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) void PostQuitMessage(int exitCode) {  }
__attribute__((weak)) UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc) { return {}; }
__attribute__((weak)) BOOL KillTimer(HWND hwnd, UINT_PTR id) { return {}; }
__attribute__((weak)) BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase) { return {}; }
__attribute__((weak)) HDC BeginPaint(HWND hwnd, PAINTSTRUCT *paint) { return {}; }
__attribute__((weak)) BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *paint) { return {}; }
__attribute__((weak)) HDC GetDC(HWND hwnd) { return {}; }
__attribute__((weak)) int ReleaseDC(HWND hwnd, HDC dc) { return {}; }
__attribute__((weak)) HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) { return {}; }
__attribute__((weak)) int TranslateAcceleratorW(HWND hwnd, HACCEL accelerators, LPMSG msg) { return {}; }
__attribute__((weak)) BOOL GetCursorPos(LPPOINT point) { return {}; }
__attribute__((weak)) BOOL SystemParametersInfoW(UINT action, UINT uiParam, LPVOID pvParam, UINT winIni) { return {}; }
__attribute__((weak)) int GetSystemMetrics(int index) { return {}; }
__attribute__((weak)) int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) { return {}; }
__attribute__((weak)) HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) { return {}; }
__attribute__((weak)) HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) { return {}; }
__attribute__((weak)) BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return {}; }
__attribute__((weak)) HMENU CreatePopupMenu() { return {}; }
__attribute__((weak)) BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) { return {}; }
__attribute__((weak)) BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT *rect) { return {}; }
__attribute__((weak)) BOOL DestroyMenu(HMENU menu) { return {}; }
__attribute__((weak)) BOOL EndDialog(HWND dialog, INT_PTR result) { return {}; }
__attribute__((weak)) HWND GetDlgItem(HWND dialog, int id) { return {}; }
__attribute__((weak)) BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) { return {}; }
__attribute__((weak)) BOOL OpenClipboard(HWND owner) { return {}; }
__attribute__((weak)) BOOL EmptyClipboard() { return {}; }
__attribute__((weak)) HANDLE SetClipboardData(UINT format, HANDLE data) { return {}; }
__attribute__((weak)) HANDLE GetClipboardData(UINT format) { return {}; }
__attribute__((weak)) BOOL CloseClipboard() { return {}; }
__attribute__((weak)) HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int showCommand) { return {}; }
__attribute__((weak)) HDC CreateCompatibleDC(HDC dc) { return {}; }
__attribute__((weak)) BOOL DeleteDC(HDC dc) { return {}; }
__attribute__((weak)) HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) { return {}; }
__attribute__((weak)) HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) { return {}; }
__attribute__((weak)) BOOL DeleteObject(HGDIOBJ object) { return {}; }
__attribute__((weak)) HGDIOBJ GetStockObject(int index) { return {}; }
__attribute__((weak)) int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) { return {}; }
__attribute__((weak)) BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) { return {}; }
__attribute__((weak)) COLORREF SetBkColor(HDC dc, COLORREF color) { return {}; }
__attribute__((weak)) int SetBkMode(HDC dc, int mode) { return {}; }
__attribute__((weak)) COLORREF SetTextColor(HDC dc, COLORREF color) { return {}; }
__attribute__((weak)) BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT *rect, LPCWSTR text, UINT count, const INT *spacing) { return {}; }
__attribute__((weak)) int FillRect(HDC dc, const RECT *rect, HBRUSH brush) { return {}; }
__attribute__((weak)) int FrameRect(HDC dc, const RECT *rect, HBRUSH brush) { return {}; }
__attribute__((weak)) HBRUSH CreateSolidBrush(COLORREF color) { return {}; }
__attribute__((weak)) HBRUSH CreatePatternBrush(HBITMAP bitmap) { return {}; }
__attribute__((weak)) HPEN CreatePen(int style, int width, COLORREF color) { return {}; }
__attribute__((weak)) int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) { return {}; }
__attribute__((weak)) HFONT CreateFontIndirectW(const LOGFONTW *font) { return {}; }
__attribute__((weak)) INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) COLORREF blendColors(COLORREF a, COLORREF b, int percent) { return {}; }
__attribute__((weak)) COLORREF contrastTextColor(ScreenElement *element) { return {}; }
__attribute__((weak)) CmykColor colorToCmyk(COLORREF color) { return {}; }
__attribute__((weak)) HMENU buildCopyMenu(MainWindow &window) { return {}; }
__attribute__((weak)) void showCopyMenu(MainWindow &window, ScreenElement *element) {  }
__attribute__((weak)) void copySchemeReport(MainWindow &window) {  }
__attribute__((weak)) void copyTextToClipboard(const WCHAR *text) {  }
__attribute__((weak)) void formatColorText(int commandId, COLORREF color, WCHAR *text) {  }
__attribute__((weak)) void buildSchemeReport(MainWindow &window, WCHAR *report) {  }
__attribute__((weak)) void appendReportLine(const WCHAR *label, COLORREF color, WCHAR *report) {  }
__attribute__((weak)) void buildPalette(MainWindow &window) {  }
__attribute__((weak)) void addPaletteRow(MainWindow &window, const WCHAR *const texts[PALETTE_ROW_CELLS]) {  }
__attribute__((weak)) void selectSwatch(MainWindow &window, ScreenElement *swatch) {  }
__attribute__((weak)) void randomScheme(MainWindow &window) {  }
__attribute__((weak)) void deriveScheme(MainWindow &window, ScreenElement *primarySwatch, ScreenElement *accentSwatch) {  }
__attribute__((weak)) void applyScheme(MainWindow &window) {  }
__attribute__((weak)) int randomInRange(int a, int b) { return {}; }
__attribute__((weak)) void initIntroSpinner(IntroSpinner *spinner, HWND window, HDC sourceDC) {  }
__attribute__((weak)) void advanceIntroSpinner(IntroSpinner *spinner, HDC sourceDC, HDC windowDC) {  }
__attribute__((weak)) void drawIntroSpinner(IntroSpinner *spinner, HDC targetDC) {  }
__attribute__((weak)) void releaseIntroSpinner(IntroSpinner *spinner) {  }
__attribute__((weak)) void composeMainScreen(MainWindow &window) {  }
__attribute__((weak)) void setElementText(ScreenElement *element, const WCHAR *text) {  }
__attribute__((weak)) void setElementHexText(ScreenElement *element, COLORREF color) {  }
__attribute__((weak)) void placeElement(ScreenElement *element, int x, int y, int width, int height) {  }
__attribute__((weak)) void applyLanguage(MainWindow &window, int id) {  }
__attribute__((weak)) void layoutScreen(MainWindow &window) {  }
__attribute__((weak)) void paintElement(const ScreenElement *element, HDC dc) {  }
__attribute__((weak)) void paintActionButton(const ScreenElement *element, HDC dc) {  }
__attribute__((weak)) void measureElementText(HDC dc, const ScreenElement *element, int *width, int *height) {  }
__attribute__((weak)) void drawTripleOutline(RECT rect, HDC dc, COLORREF color1, COLORREF color2, COLORREF color3) {  }
__attribute__((weak)) void drawDoubleOutline(RECT rect, HDC dc, COLORREF color) {  }
__attribute__((weak)) HFONT createUiFont(const WCHAR *faceName, int height, int weight) { return {}; }
__attribute__((weak)) LRESULT paintWindow(MainWindow &window) { return {}; }
__attribute__((weak)) HDC ensureBackBuffer(MainWindow &window, HDC referenceDC) { return {}; }
__attribute__((weak)) void repaintElement(MainWindow &window, ScreenElement *element) {  }
__attribute__((weak)) void discardBackBuffer(MainWindow &window) {  }
__attribute__((weak)) void releaseMainWindowLists(MainWindow &window) {  }
__attribute__((weak)) int hitTest(MainWindow &window, int x, int y) { return {}; }
__attribute__((weak)) LRESULT onLeftButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT onLeftButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT onRightButtonDown(MainWindow &window, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT onRightButtonUp(MainWindow &window, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) void registerWindowClass(HINSTANCE instance) {  }
__attribute__((weak)) bool createMainWindow(HINSTANCE instance, MainWindow &window) { return {}; }
__attribute__((weak)) LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT dispatchMainMessage(MainWindow &window, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT handleCommand(MainWindow &window, WPARAM wParam, LPARAM lParam) { return {}; }
__attribute__((weak)) LRESULT handleTimer(MainWindow &window, UINT_PTR timerId) { return {}; }
__attribute__((weak)) void refreshClock(MainWindow &window, bool repaint) {  }
namespace Gdiplus {
__attribute__((weak)) Status WINAPI GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input, GdiplusStartupOutput *output) { return {}; }
__attribute__((weak)) void WINAPI GdiplusShutdown(ULONG_PTR token) {  }
namespace DllExports {
__attribute__((weak)) GpStatus WINAPI GdipCreateFromHDC(HDC dc, GpGraphics **graphics) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipDeleteGraphics(GpGraphics *graphics) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipSetSmoothingMode(GpGraphics *graphics, SmoothingMode mode) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen **pen) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipDeletePen(GpPen *pen) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipCreateSolidFill(ARGB color, GpSolidFill **brush) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipSetSolidFillColor(GpSolidFill *brush, ARGB color) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipDeleteBrush(GpBrush *brush) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipFillRectangleI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height) { return {}; }
__attribute__((weak)) GpStatus WINAPI GdipFillPieI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) { return {}; }
}  // namespace DllExports
}  // namespace Gdiplus
