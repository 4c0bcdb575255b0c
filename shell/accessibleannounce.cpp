// The confirmations of commands: composed into the window's announcement and
// raised as the alert's EVENT_SYSTEM_ALERT, which Narrator and NVDA read, and
// which the Linux layer's bridge hands to Orca as a notification.
#include "shell/accessibleannounce.h"

#include <cwchar>

#include "core/commands.h"
#include "core/copytext.h"
#include "core/palette.h"
#include "screen/element.h"
#include "screen/language.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"
#include "shell/accesschildren.h"

namespace {

bool chinese(const MainWindow &window) {
    return window.language == CMD_LANG_CHINESE;
}

const WCHAR *separator(const MainWindow &window) {
    return chinese(window) ? L"，" : L", ";
}

void append(MainWindow &window, const WCHAR *text) {
    size_t used = wcslen(window.announcement);
    if (text && used + 1 < ANNOUNCEMENT_CAPACITY)
        swprintf(window.announcement + used, ANNOUNCEMENT_CAPACITY - used, L"%ls", text);
}

void appendColor(MainWindow &window, COLORREF color) {
    WCHAR html[COLOR_TEXT_CAPACITY];
    formatColorText(CMD_COPY_HTML, color, html);
    append(window, L" ");
    append(window, html);
}

// Screen readers read the alert by its name, so the name changes first.
void raise(MainWindow &window) {
    LONG alert = accessibleEventId(window, AccessibleNode{ACCESSIBLE_ALERT, -1, -1, nullptr});
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window.hwnd, OBJID_CLIENT, alert);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, window.hwnd, OBJID_CLIENT, alert);
}

ScreenElement *markedCell(const MainWindow &window, int mark) {
    for (int row = 0; row < window.paletteRows.count; ++row) {
        for (ScreenElement *cell : window.paletteRows.items[row]->swatches) {
            if (cell && cell->visible && cell->selectionMark == mark)
                return cell;
        }
    }
    return nullptr;
}

// "Primary Shade Blue 500 #2196F3": the scheme area's caption, the cell, its colour.
void appendPicked(MainWindow &window, const ScreenElement *caption, int mark) {
    ScreenElement *cell = markedCell(window, mark);
    WCHAR name[ACCESSIBLE_TEXT_CAPACITY];
    if (!caption || !cell || !accessibleName(window, accessibleNodeOf(window, cell), name))
        return;
    if (window.announcement[0])
        append(window, separator(window));
    append(window, caption->text);
    append(window, L" ");
    append(window, name);
    appendColor(window, cell->backgroundColor);
}

void announceScheme(MainWindow &window, bool primary, bool accent) {
    window.announcement[0] = L'\0';
    if (primary)
        appendPicked(window, window.primaryCaption, MARK_PRIMARY);
    if (accent)
        appendPicked(window, window.accentCaption, MARK_ACCENT);
    raise(window);
}

void startCopied(MainWindow &window) {
    window.announcement[0] = L'\0';
    append(window, copiedWord(window.language));
}

}  // namespace

// A shade picks the primary, an accent the accent, a hue name both.
void announcePick(MainWindow &window, const ScreenElement *picked) {
    int shade = picked ? picked->shadeIndex : SHADE_NAME;
    announceScheme(window, shade < SHADE_A100, shade == SHADE_NAME || shade >= SHADE_A100);
}

void announceRandomScheme(MainWindow &window) {
    announceScheme(window, true, true);
}

void announceCopy(MainWindow &window, const WCHAR *copied) {
    startCopied(window);
    append(window, L" ");
    append(window, copied);
    raise(window);
}

void announceSchemeCopy(MainWindow &window, const SchemeReportLine lines[SCHEME_REPORT_LINES]) {
    startCopied(window);
    for (int i = 0; i < SCHEME_REPORT_LINES; ++i) {
        append(window, i == 0 ? L" " : separator(window));
        append(window, lines[i].label);
        appendColor(window, lines[i].color);
    }
    raise(window);
}

void announceLanguage(MainWindow &window) {
    const ScreenElement *button = chinese(window) ? window.chineseButton : window.englishButton;
    window.announcement[0] = L'\0';
    append(window, button ? button->text : nullptr);
    raise(window);
}
