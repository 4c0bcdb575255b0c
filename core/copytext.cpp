#include "core/copytext.h"

#include <cwchar>

#include "core/color.h"
#include "core/commands.h"

namespace {

const WCHAR REPORT_HEADING[] = L"Swatchery\r\n";
// The longest a report line gets without its label: ":#RRGGBB,RGB(255,255,255),CMYK(100,100,100,100)\r\n".
const int LINE_TAIL_LENGTH = 49;
const int LONGEST_LABEL = COLOR_TEXT_CAPACITY - 1 - LINE_TAIL_LENGTH;

}  // namespace

void formatColorText(int commandId, COLORREF color, WCHAR *text) {
    int r = GetRValue(color);
    int g = GetGValue(color);
    int b = GetBValue(color);
    CmykColor cmyk = colorToCmyk(color);
    text[0] = L'\0';
    switch (commandId) {
    case CMD_COPY_HTML:
        swprintf(text, COLOR_TEXT_CAPACITY, L"#%02X%02X%02X", r, g, b);
        break;
    case CMD_COPY_RGB:
        swprintf(text, COLOR_TEXT_CAPACITY, L"%d,%d,%d", r, g, b);
        break;
    case CMD_COPY_CMYK:
        swprintf(text, COLOR_TEXT_CAPACITY, L"%d,%d,%d,%d", cmyk.cyan, cmyk.magenta, cmyk.yellow, cmyk.black);
        break;
    case CMD_COPY_HEX:
        swprintf(text, COLOR_TEXT_CAPACITY, L"0x%06X", static_cast<unsigned>(color));
        break;
    case CMD_COPY_DECIMAL:
        swprintf(text, COLOR_TEXT_CAPACITY, L"%d", static_cast<int>(color));
        break;
    default:
        break;
    }
}

void formatSchemeReport(const SchemeReportLine lines[SCHEME_REPORT_LINES], WCHAR *report) {
    wcscpy(report, REPORT_HEADING);
    for (int i = 0; i < SCHEME_REPORT_LINES; ++i)
        appendReportLine(lines[i].label, lines[i].color, report);
}

// An overlong label is cut so the line keeps its colour and its line end;
// a line that no longer fits the report is cut at the report's end.
void appendReportLine(const WCHAR *label, COLORREF color, WCHAR *report) {
    WCHAR line[COLOR_TEXT_CAPACITY];
    CmykColor cmyk = colorToCmyk(color);
    int r = GetRValue(color);
    int g = GetGValue(color);
    int b = GetBValue(color);
    swprintf(line, COLOR_TEXT_CAPACITY, L"%.*ls:#%02X%02X%02X,RGB(%d,%d,%d),CMYK(%d,%d,%d,%d)\r\n", LONGEST_LABEL,
             label ? label : L"", r, g, b, r, g, b, cmyk.cyan, cmyk.magenta,
             cmyk.yellow, cmyk.black);
    size_t used = wcsnlen(report, SCHEME_REPORT_CAPACITY - 1);
    size_t room = SCHEME_REPORT_CAPACITY - 1 - used;
    size_t length = wcslen(line);
    size_t copied = length < room ? length : room;
    wmemcpy(report + used, line, copied);
    report[used + copied] = L'\0';
}
