// The right-click copy menu, the copy button's report, and putting text on
// the clipboard.
#include "shell/copymenu.h"

#include <cstdint>
#include <cstring>
#include <cwchar>

#include "core/commands.h"
#include "core/copytext.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "shell/accessibleannounce.h"
#include "shell/accesschildren.h"
#include "shell/copynote.h"

namespace {

// Menu order; command 0 is the separator.
struct CopyMenuEntry {
    int commandId;
    const WCHAR *chineseText;
    const WCHAR *englishText;
};

const CopyMenuEntry COPY_MENU_ENTRIES[] = {
    {CMD_COPY_HTML, L"复制HTML格式", L"Copy For HTML"},
    {CMD_COPY_RGB, L"复制RGB颜色值", L"Copy For RGB"},
    {CMD_COPY_CMYK, L"复制CMYK颜色值", L"Copy For CMYK"},
    {CMD_COPY_HEX, L"复制十六进制", L"Copy For HEX"},
    {CMD_COPY_DECIMAL, L"复制十进制", L"Copy For Decimal"},
    {0, nullptr, nullptr},
    {CMD_COPY_ALL, L"复制全部", L"Copy All Color"},
};

bool isColorFormatCommand(int commandId) {
    return commandId >= CMD_COPY_HTML && commandId <= CMD_COPY_CMYK;
}

// The text with its terminator in a clipboard block, or null when there is no memory for it.
HGLOBAL textBlock(const WCHAR *text, size_t length) {
    if (length >= SIZE_MAX / sizeof(WCHAR))
        return nullptr;
    SIZE_T bytes = (length + 1) * sizeof(WCHAR);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, bytes);
    void *memory = block ? GlobalLock(block) : nullptr;
    if (!memory) {
        if (block)
            GlobalFree(block);
        return nullptr;
    }
    memset(memory, 0, bytes);
    memcpy(memory, text, length * sizeof(WCHAR));
    GlobalUnlock(block);
    return block;
}

// The labels and colours as the scheme area shows them.
void schemeReportLines(const MainWindow &window, SchemeReportLine lines[SCHEME_REPORT_LINES]) {
    lines[0] = {window.primaryCaption->text, window.primarySwatch->backgroundColor};
    lines[1] = {window.primaryLightCaption->text, window.primaryLightSwatch->backgroundColor};
    lines[2] = {window.primaryDarkCaption->text, window.primaryDarkSwatch->backgroundColor};
    lines[3] = {window.primaryTextCaption->text, window.primaryTextSwatch->backgroundColor};
    lines[4] = {window.accentCaption->text, window.accentSwatch->backgroundColor};
    lines[5] = {window.accentLightCaption->text, window.accentLightSwatch->backgroundColor};
}

}  // namespace

HMENU buildCopyMenu(MainWindow &window) {
    HMENU menu = CreatePopupMenu();
    bool chinese = window.language == CMD_LANG_CHINESE;
    for (const CopyMenuEntry &entry : COPY_MENU_ENTRIES) {
        if (entry.commandId == 0)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.commandId),
                        chinese ? entry.chineseText : entry.englishText);
    }
    return menu;
}

namespace {

// A menu that could not open leaves the posted Down behind; it must not move the focus.
void dropUnreadDown(MainWindow &window) {
    MSG msg = {};
    if (PeekMessageW(&msg, window.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && msg.wParam == VK_DOWN &&
        msg.lParam == 0)
        PeekMessageW(&msg, window.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
}

// The menu's loop takes the key messages already waiting, as its own keys: a
// Down posted first opens it on its first entry, as a keyboard-opened context
// menu does. The focus event afterwards gives screen readers the focused
// element again once the menu has gone.
void trackCopyMenu(MainWindow &window, ScreenElement *element, POINT screenPoint, bool byKeyboard) {
    if (!element)
        return;
    // The colour as it is now: the menu's loop may run timers before a choice is made.
    COLORREF color = element->backgroundColor;
    HMENU menu = buildCopyMenu(window);
    if (byKeyboard)
        PostMessageW(window.hwnd, WM_KEYDOWN, VK_DOWN, 0);
    int chosen = static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x,
                                                 screenPoint.y, 0, window.hwnd, nullptr));
    DestroyMenu(menu);
    if (byKeyboard)
        dropUnreadDown(window);
    runCopyCommand(window, chosen, color, element);
    notifyFocusMoved(window);
}

}  // namespace

void showCopyMenu(MainWindow &window, ScreenElement *element) {
    POINT cursor = {};
    GetCursorPos(&cursor);
    trackCopyMenu(window, element, cursor, false);
}

void showCopyMenuAt(MainWindow &window, ScreenElement *element, POINT screenPoint) {
    trackCopyMenu(window, element, screenPoint, true);
}

void runCopyCommand(MainWindow &window, int commandId, COLORREF color, const ScreenElement *element) {
    if (commandId == CMD_COPY_ALL) {
        copySchemeReport(window, element);
    } else if (isColorFormatCommand(commandId)) {
        WCHAR text[COLOR_TEXT_CAPACITY];
        formatColorText(commandId, color, text);
        if (!copyTextToClipboard(text))
            return;
        announceCopy(window, text);
        showCopyNote(window, element, text);
    }
}

void copySwatchColor(MainWindow &window, const ScreenElement *swatch) {
    runCopyCommand(window, COPY_MENU_ENTRIES[0].commandId, swatch->backgroundColor, swatch);
}

void buildSchemeReport(MainWindow &window, WCHAR *report) {
    SchemeReportLine lines[SCHEME_REPORT_LINES];
    schemeReportLines(window, lines);
    formatSchemeReport(lines, report);
}

// The confirmation reads the same lines the report was made of.
void copySchemeReport(MainWindow &window, const ScreenElement *element) {
    SchemeReportLine lines[SCHEME_REPORT_LINES];
    schemeReportLines(window, lines);
    WCHAR report[SCHEME_REPORT_CAPACITY];
    formatSchemeReport(lines, report);
    if (!copyTextToClipboard(report))
        return;
    announceSchemeCopy(window, lines);
    showCopyNote(window, element, nullptr);
}

// The block is ready before the clipboard is opened and emptied, so a failed
// allocation leaves the user's clipboard as it was. Nothing to copy changes nothing either.
bool copyTextToClipboard(const WCHAR *text) {
    size_t length = text ? wcslen(text) : 0;
    if (length == 0)
        return false;
    HGLOBAL block = textBlock(text, length);
    if (!block)
        return false;
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    // Once accepted, the block belongs to the clipboard.
    bool accepted = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    if (!accepted)
        GlobalFree(block);
    CloseClipboard();
    return accepted;
}
