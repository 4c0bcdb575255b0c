// The spoken form of colour values: each hex digit followed by a comma, which
// the synthesiser takes as a clause boundary even when the screen reader does
// not say it. Separated by spaces alone, espeak-ng reads a lone "A" as the
// article and says no more than three equal letters in a row ("F F F F").
#include "shell/spokentext.h"

#include <cwctype>

namespace {

bool isHexDigit(WCHAR c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f');
}

bool isDigit(WCHAR c) {
    return c >= L'0' && c <= L'9';
}

// Appends text to the output while there is room, always leaving it terminated.
struct Output {
    WCHAR *text;
    size_t capacity;
    size_t used;

    void add(const WCHAR *part) {
        for (; *part && used + 1 < capacity; ++part)
            text[used++] = *part;
        text[used] = L'\0';
    }
    void add(WCHAR c) {
        const WCHAR part[2] = {c, L'\0'};
        add(part);
    }
};

// The length of the hex prefix that starts a value at text: "#" or a word's "0x"; 0 when none does.
size_t hexPrefix(const WCHAR *text, const WCHAR *start) {
    if (text[0] == L'#' && isHexDigit(text[1]))
        return 1;
    bool wordStart = text == start || iswspace(static_cast<wint_t>(text[-1]));
    if (wordStart && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X') && isHexDigit(text[2]))
        return 2;
    return 0;
}

// "# 2, 1, 9, 6, F, 3": the prefix, then the digits; returns the units of text used.
size_t speakHex(const WCHAR *text, size_t prefix, Output &out) {
    for (size_t i = 0; i < prefix; ++i)
        out.add(text[i]);
    size_t i = prefix;
    for (; isHexDigit(text[i]); ++i) {
        out.add(i == prefix ? L" " : L", ");
        out.add(text[i]);
    }
    return i;
}

}  // namespace

void speakableText(const WCHAR *text, WCHAR *spoken, size_t capacity) {
    if (!spoken || capacity == 0)
        return;
    Output out = {spoken, capacity, 0};
    out.add(L"");
    for (size_t i = 0; text && text[i];) {
        if (size_t prefix = hexPrefix(text + i, text)) {
            i += speakHex(text + i, prefix, out);
            continue;
        }
        bool betweenDigits = text[i] == L',' && i > 0 && isDigit(text[i - 1]) && isDigit(text[i + 1]);
        if (betweenDigits)
            out.add(L", ");
        else
            out.add(text[i]);
        ++i;
    }
}
