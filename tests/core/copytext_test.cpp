#include <ostream>
#include <string>

#include "core/commands.h"
#include "core/copytext.h"
#include "screen/language.h"
#include "screen/selection.h"
#include "shell/copymenu.h"
#include "screen_fixture.h"

namespace {

std::wstring formatted(int commandId, COLORREF color) {
    WCHAR text[COLOR_TEXT_CAPACITY];
    formatColorText(commandId, color, text);
    return text;
}

struct FormatCase {
    COLORREF color;
    const WCHAR *html;
    const WCHAR *rgb;
    const WCHAR *cmyk;
    const WCHAR *hex;
    const WCHAR *decimal;
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << "colour " << c.color; }

class ColorFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ColorFormats, printEachCommandsText) {
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatted(CMD_COPY_HTML, c.color), c.html);
    EXPECT_EQ(formatted(CMD_COPY_RGB, c.color), c.rgb);
    EXPECT_EQ(formatted(CMD_COPY_CMYK, c.color), c.cmyk);
    EXPECT_EQ(formatted(CMD_COPY_HEX, c.color), c.hex);
    EXPECT_EQ(formatted(CMD_COPY_DECIMAL, c.color), c.decimal);
}

// HEX and decimal print the COLORREF number itself, blue in the high byte.
INSTANTIATE_TEST_SUITE_P(
    Colors, ColorFormats,
    ::testing::Values(FormatCase{0xF39621, L"#2196F3", L"33,150,243", L"86,38,0,4", L"0xF39621", L"15963681"},
                      FormatCase{0x000000, L"#000000", L"0,0,0", L"0,0,0,100", L"0x000000", L"0"},
                      FormatCase{0xFFFFFF, L"#FFFFFF", L"255,255,255", L"0,0,0,0", L"0xFFFFFF", L"16777215"},
                      FormatCase{0x5252FF, L"#FF5252", L"255,82,82", L"0,67,67,0", L"0x5252FF", L"5395199"},
                      FormatCase{0x808080, L"#808080", L"128,128,128", L"0,0,0,49", L"0x808080", L"8421504"}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return "colour" + std::to_string(info.param.color); });

TEST(ColorFormats, unknownCommandGivesAnEmptyText) {
    EXPECT_EQ(formatted(CMD_COPY_ALL, 0xF39621), L"");
    EXPECT_EQ(formatted(0, 0xF39621), L"");
}

class ReportTest : public ScreenTest {
protected:
    std::wstring report() {
        WCHAR text[SCHEME_REPORT_CAPACITY];
        buildSchemeReport(window, text);
        return text;
    }
};

TEST_F(ReportTest, startSchemeInEnglish) {
    applyLanguage(window, CMD_LANG_ENGLISH);
    EXPECT_EQ(report(), L"Swatchery\r\n"
                        L"Primary Shade:#2196F3,RGB(33,150,243),CMYK(86,38,0,4)\r\n"
                        L"Primary Light:#BBDEFB,RGB(187,222,251),CMYK(25,11,0,1)\r\n"
                        L"Primary Dark:#1976D2,RGB(25,118,210),CMYK(88,43,0,17)\r\n"
                        L"Primary Text:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
                        L"Accent Shade:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
                        L"Accent Light:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n");
}

TEST_F(ReportTest, startSchemeInChineseKeepsTheHeading) {
    applyLanguage(window, CMD_LANG_CHINESE);
    EXPECT_EQ(report(), L"Swatchery\r\n"
                        L"主要深色:#2196F3,RGB(33,150,243),CMYK(86,38,0,4)\r\n"
                        L"主要浅色:#BBDEFB,RGB(187,222,251),CMYK(25,11,0,1)\r\n"
                        L"主要强调:#1976D2,RGB(25,118,210),CMYK(88,43,0,17)\r\n"
                        L"主要文本:#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n"
                        L"重点深色:#18FFFF,RGB(24,255,255),CMYK(90,0,0,0)\r\n"
                        L"重点浅色:#84FFFF,RGB(132,255,255),CMYK(48,0,0,0)\r\n");
}

TEST_F(ReportTest, darkLineIsBlackAfterRed900) {
    applyLanguage(window, CMD_LANG_ENGLISH);
    selectSwatch(window, cell(0, SHADE_900));
    std::wstring text = report();
    size_t start = 0;
    for (int line = 0; line < 3; ++line)
        start = text.find(L"\r\n", start) + 2;
    EXPECT_EQ(text.substr(start, text.find(L"\r\n", start) - start), L"Primary Dark:#000000,RGB(0,0,0),CMYK(0,0,0,100)");
}

// A canary after the buffer's last unit shows any write past it.
struct GuardedReport {
    WCHAR text[SCHEME_REPORT_CAPACITY + 8];
    GuardedReport() {
        wmemset(text, L'?', SCHEME_REPORT_CAPACITY + 8);
        text[0] = L'\0';
    }
    bool intact() const {
        for (int i = SCHEME_REPORT_CAPACITY; i < SCHEME_REPORT_CAPACITY + 8; ++i) {
            if (text[i] != L'?')
                return false;
        }
        return true;
    }
};

TEST(ReportLine, overlongLabelIsCutAndTheLineKeepsItsColour) {
    std::wstring label(10000, L'W');
    GuardedReport report;
    appendReportLine(label.c_str(), 0xF39621, report.text);
    std::wstring line = report.text;
    std::wstring tail = L":#2196F3,RGB(33,150,243),CMYK(86,38,0,4)\r\n";
    EXPECT_EQ(line.size(), static_cast<size_t>(COLOR_TEXT_CAPACITY - 1 - 49 + tail.size()));
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    EXPECT_TRUE(report.intact());
}

TEST(ReportLine, widestLineStillFitsItsBuffer) {
    // The longest colour part: every channel and CMYK field at three digits.
    std::wstring label(300, L'L');
    GuardedReport report;
    appendReportLine(label.c_str(), 0x000000, report.text);
    std::wstring line = report.text;
    EXPECT_LE(line.size(), static_cast<size_t>(COLOR_TEXT_CAPACITY - 1));
    EXPECT_EQ(line.substr(line.size() - 2), L"\r\n");
}

TEST(ReportLine, aFullReportIsCutAtItsEnd) {
    std::wstring label(400, L'L');
    GuardedReport report;
    for (int i = 0; i < 40; ++i)
        appendReportLine(label.c_str(), 0xF39621, report.text);
    EXPECT_EQ(wcslen(report.text), static_cast<size_t>(SCHEME_REPORT_CAPACITY - 1));
    EXPECT_TRUE(report.intact());
}

TEST(ReportLine, missingLabelLeavesItEmpty) {
    GuardedReport report;
    appendReportLine(nullptr, 0xFFFFFF, report.text);
    EXPECT_EQ(std::wstring(report.text), L":#FFFFFF,RGB(255,255,255),CMYK(0,0,0,0)\r\n");
}

}  // namespace
