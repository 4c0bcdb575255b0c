// The exact texts the clipboard receives: five one-colour formats and the scheme report.
#pragma once

#include <cstddef>

#include "platform/win32.h"

enum {
    COLOR_TEXT_CAPACITY = 260,
    SCHEME_REPORT_CAPACITY = 5120,
    SCHEME_REPORT_LINES = 6,
};

// A line of the scheme report: a scheme colour and its label in the UI language.
struct SchemeReportLine {
    const WCHAR *label;
    COLORREF color;
};

// commandId is one of CMD_COPY_HTML .. CMD_COPY_CMYK; text holds COLOR_TEXT_CAPACITY units.
void formatColorText(int commandId, COLORREF color, WCHAR *text);
// The heading, then the lines in order; report holds SCHEME_REPORT_CAPACITY units.
void formatSchemeReport(const SchemeReportLine lines[SCHEME_REPORT_LINES], WCHAR *report);
void appendReportLine(const WCHAR *label, COLORREF color, WCHAR *report);
