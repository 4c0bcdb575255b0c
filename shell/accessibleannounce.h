// Confirmations for screen-reader users: after a pick, a random scheme, a copy
// or a language switch, a short text in the current language, made from the
// texts the screen shows, read out through the client area's alert. The alert
// is named by the text with its colours in their spoken form; its one child
// holds the text as composed here, which braille shows.
#pragma once

#include "core/copytext.h"
#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// After a pick of the cell: the primary and/or the accent it made, each with
// its cell and colour ("Primary Shade Blue 500 #2196F3").
void announcePick(MainWindow &window, const ScreenElement *picked);
// After a random scheme: the new primary and accent.
void announceRandomScheme(MainWindow &window);
// After a copy: what went onto the clipboard ("Copied #2196F3").
void announceCopy(MainWindow &window, const WCHAR *copied);
// After the scheme report was copied: each of its lines' colours with its caption.
void announceSchemeCopy(MainWindow &window, const SchemeReportLine lines[SCHEME_REPORT_LINES]);
// After a language switch: the new language's own name.
void announceLanguage(MainWindow &window);
