// Wide texts to UTF-8 and back at the layer's edge.
#include <gtest/gtest.h>

#include <string>

#include "platform/linux/kernel/textconvert.h"

namespace {

TEST(TextConvert, charactersRoundTrip) {
    const std::wstring texts[] = {L"", L"#2196F3", L"Copy For HTML", L"复制全部", L"é\r\n", L"\U0001F3A8"};
    for (const std::wstring &text : texts) {
        std::string utf8 = utf8FromWide(text);
        EXPECT_EQ(wideFromUtf8(utf8.c_str(), utf8.size()), text);
    }
    EXPECT_EQ(utf8FromWide(L"复制"), "\xE5\xA4\x8D\xE5\x88\xB6");
}

TEST(TextConvert, whatIsNoCharacterBecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char *what;
        std::wstring wide;
        std::string utf8;
    } toUtf8[] = {
        {"lone high surrogate", std::wstring(1, static_cast<wchar_t>(0xD800)) + L"a", replacement + "a"},
        {"low surrogate", std::wstring(1, static_cast<wchar_t>(0xDFFF)), replacement},
        {"past U+10FFFF", std::wstring(1, static_cast<wchar_t>(0x110000)), replacement},
    };
    for (const auto &c : toUtf8)
        EXPECT_EQ(utf8FromWide(c.wide), c.utf8) << c.what;
    const struct {
        const char *what;
        std::string utf8;
        std::wstring wide;
    } fromUtf8[] = {
        {"stray continuation byte", "a\x80" "b", L"a\uFFFDb"},
        {"truncated sequence, byte by byte", "\xE5\xA4", L"\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", L"\uFFFD\uFFFD"},
    };
    for (const auto &c : fromUtf8)
        EXPECT_EQ(wideFromUtf8(c.utf8.c_str(), c.utf8.size()), c.wide) << c.what;
}

}  // namespace
