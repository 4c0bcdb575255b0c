// The Linux copy of dialog template 103 holds what the Windows resource
// script says: read the script's DIALOGEX and compare field by field.
#include <gtest/gtest.h>

#include <glib.h>

#include <cwctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "resources/linux/dialogs.h"
#include "resources/resource.h"

namespace {

// A token of the script: a quoted string (with "" for a quote), a word or
// number, or one punctuation character.
struct Token {
    // Set only for a token read between quotes, so a quoted caption can be told apart from a bare
    // word spelled the same way.
    bool quoted;
    std::wstring text;
};

// Converts the UTF-8 bytes to UCS-4 with GLib and reads the units as wchar_t, which relies on
// wchar_t being 32 bits wide. Invalid UTF-8 makes GLib return null, and that gives an empty
// string.
std::wstring wideOf(const std::string &utf8) {
    gunichar *units = g_utf8_to_ucs4(utf8.c_str(), static_cast<glong>(utf8.size()), nullptr, nullptr, nullptr);
    std::wstring wide = units ? std::wstring(reinterpret_cast<const wchar_t *>(units)) : L"";
    g_free(units);
    return wide;
}

std::vector<Token> tokenize(const std::wstring &text) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        wchar_t c = text[i];
        if (iswspace(c)) {
            ++i;
        } else if (c == L'/' && i + 1 < text.size() && text[i + 1] == L'/') {
            // A // comment runs to the newline. With no newline, find returns npos, which also
            // ends the loop.
            i = text.find(L'\n', i);
        } else if (c == L'"') {
            std::wstring value;
            for (++i; i < text.size(); ++i) {
                // A doubled quote inside a string adds one quote and skips the second, so "a""b"
                // reads as a"b.
                if (text[i] == L'"' && i + 1 < text.size() && text[i + 1] == L'"')
                    value += text[++i];
                else if (text[i] == L'"')
                    break;
                else
                    value += text[i];
            }
            // Steps over the closing quote. For an unterminated string, i passes the end and the
            // loop stops.
            ++i;
            tokens.push_back({true, value});
        } else if (iswalnum(c) || c == L'_' || c == L'-') {
            size_t start = i;
            while (i < text.size() && (iswalnum(text[i]) || text[i] == L'_' || text[i] == L'-'))
                ++i;
            tokens.push_back({false, text.substr(start, i - start)});
        } else {
            // Any other character, such as ',' or '|', is a token on its own.
            tokens.push_back({false, std::wstring(1, c)});
            ++i;
        }
    }
    return tokens;
}

// A number, or the sum of the named constants joined by "|".
const std::map<std::wstring, long> names = {
    {L"WS_CHILD", WS_CHILD},
    {L"WS_VISIBLE", WS_VISIBLE},
    {L"WS_GROUP", WS_GROUP},
    {L"WS_TABSTOP", WS_TABSTOP},
    {L"SS_LEFT", SS_LEFT},
    {L"SS_NOPREFIX", SS_NOPREFIX},
    {L"SS_BITMAP", SS_BITMAP},
    {L"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    {L"LWS_TRANSPARENT", LWS_TRANSPARENT},
    {L"LWS_IGNORERETURN", LWS_IGNORERETURN},
    {L"LWS_USEVISUALSTYLE", LWS_USEVISUALSTYLE},
    {L"IDOK", IDOK},
    {L"IDB_BANNER", IDB_BANNER},
};

class Script {
public:
    explicit Script(std::vector<Token> tokens) : tokens(std::move(tokens)) {}

    // Scans forward from the current position for the two adjacent tokens and leaves the position
    // just after them. On failure the position is left near the end, so later reads give the empty
    // end token.
    bool seek(const wchar_t *first, const wchar_t *second) {
        for (; at + 1 < tokens.size(); ++at)
            if (tokens[at].text == first && tokens[at + 1].text == second) {
                at += 2;
                return true;
            }
        return false;
    }

    const Token &next() {
        // Past the end, a shared empty token comes back, so the callers' comparisons fail instead
        // of reading out of range.
        static const Token end = {false, L""};
        return at < tokens.size() ? tokens[at++] : end;
    }

    bool peek(const wchar_t *text) const { return at < tokens.size() && tokens[at].text == text; }

    void comma() {
        EXPECT_EQ(next().text, L",");
    }

    // Reads one operand, then one more after each following "|", combining them with bitwise OR;
    // WS_CHILD | WS_VISIBLE | 4 ORs two named constants with a number. stol with base 0 accepts
    // decimal, 0x hex and leading-zero octal, and it throws on a word missing from names.
    long value() {
        long result = 0;
        do {
            const Token &token = next();
            auto named = names.find(token.text);
            if (named != names.end())
                result |= named->second;
            else
                result |= std::stol(token.text, nullptr, 0);
        } while (peek(L"|") && next().text == L"|");
        return result;
    }

private:
    std::vector<Token> tokens;
    size_t at = 0;
};

Script aboutScript() {
    // If the script cannot be opened, the token list is empty and the seek below fails its
    // assertion.
    std::ifstream file(SWATCHERY_RESOURCE_SCRIPT);
    std::stringstream contents;
    contents << file.rdbuf();
    return Script(tokenize(wideOf(contents.str())));
}

TEST(DialogTemplate, theAboutBoxMatchesTheWindowsResourceScript) {
    const DialogTemplate *about = findResourceDialog(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    Script script = aboutScript();
    // Leaves the reader just past "IDD_ABOUTBOX DIALOGEX". Everything below must then follow the
    // script's order: x, y, width, height, STYLE, CAPTION, FONT, BEGIN, then the controls.
    ASSERT_TRUE(script.seek(L"IDD_ABOUTBOX", L"DIALOGEX"));
    EXPECT_EQ(script.value(), about->x);
    script.comma();
    EXPECT_EQ(script.value(), about->y);
    script.comma();
    EXPECT_EQ(script.value(), about->width);
    script.comma();
    EXPECT_EQ(script.value(), about->height);
    ASSERT_EQ(script.next().text, L"STYLE");
    EXPECT_EQ(static_cast<uint32_t>(script.value()), about->style);
    ASSERT_EQ(script.next().text, L"CAPTION");
    EXPECT_EQ(script.next().text, about->caption);
    ASSERT_EQ(script.next().text, L"FONT");
    EXPECT_EQ(script.value(), about->pointSize);
    script.comma();
    EXPECT_EQ(script.next().text, about->face);
    script.comma();
    EXPECT_EQ(script.value(), about->weight);
    script.comma();
    // The script gives italic as a number, and any nonzero value means italic.
    EXPECT_EQ(script.value() != 0, about->italic);
    script.comma();
    EXPECT_EQ(script.value(), about->charSet);
    ASSERT_EQ(script.next().text, L"BEGIN");
    // Walks the table's controls in order. Each must match a CONTROL line giving text, id, class,
    // style and rectangle, separated by commas.
    for (int i = 0; i < about->itemCount; ++i) {
        const DialogItemTemplate &item = about->items[i];
        SCOPED_TRACE(testing::Message() << "control " << i);
        ASSERT_EQ(script.next().text, L"CONTROL");
        const Token &text = script.next();
        // Quoted text is the control's caption. A bare word is a resource name looked up in names
        // and compared with bitmapId, and names.at throws for a name the map lacks.
        if (text.quoted)
            EXPECT_EQ(text.text, item.text);
        else
            EXPECT_EQ(names.at(text.text), static_cast<long>(item.bitmapId));
        script.comma();
        EXPECT_EQ(script.value(), item.id);
        script.comma();
        EXPECT_EQ(script.next().text, item.className);
        script.comma();
        EXPECT_EQ(static_cast<uint32_t>(script.value()), item.style);
        script.comma();
        EXPECT_EQ(script.value(), item.x);
        script.comma();
        EXPECT_EQ(script.value(), item.y);
        script.comma();
        EXPECT_EQ(script.value(), item.width);
        script.comma();
        EXPECT_EQ(script.value(), item.height);
    }
    // After the table's last control the script must close with END, so extra script controls fail
    // here. Fewer script controls fail the CONTROL assertion instead.
    EXPECT_EQ(script.next().text, L"END") << "the script has more controls than the table";
}

TEST(DialogTemplate, unknownIdsHaveNoTemplate) {
    // Ids without a template must give nullptr rather than some other dialog.
    for (unsigned id : {0u, 102u, 104u, 109u})
        EXPECT_EQ(findResourceDialog(id), nullptr) << id;
}

}  // namespace
