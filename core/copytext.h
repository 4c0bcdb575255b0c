// The exact texts the clipboard receives: five one-colour formats and the scheme report.
#pragma once

#include <cstddef>

#include "platform/win32.h"

struct MainWindow;

enum {
    COLOR_TEXT_CAPACITY = 260,
    SCHEME_REPORT_CAPACITY = 5120,
};

// commandId is one of CMD_COPY_HTML .. CMD_COPY_CMYK; text holds COLOR_TEXT_CAPACITY units.
void formatColorText(int commandId, COLORREF color, WCHAR *text);
// report holds SCHEME_REPORT_CAPACITY units.
void buildSchemeReport(MainWindow &window, WCHAR *report);
void appendReportLine(const WCHAR *label, COLORREF color, WCHAR *report);
