// Text at the layer's edge: wide strings to UTF-8 and back.
//   [X] every Unicode scalar value both ways; what is none becomes U+FFFD
//   [ ] UTF-16 surrogate pairs inside a wide string: wchar_t holds whole characters here
#include "platform/linux/kernel/textconvert.h"

#include <glib.h>

namespace {

const gunichar REPLACEMENT = 0xFFFD;

bool isScalarValue(unsigned long unit) {
    return unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF);
}

}  // namespace

std::string utf8FromWide(const WCHAR *text, size_t length) {
    std::string result;
    result.reserve(length);
    for (size_t i = 0; i < length; i++) {
        unsigned long unit = static_cast<unsigned long>(text[i]);
        gchar encoded[6];
        gint bytes = g_unichar_to_utf8(isScalarValue(unit) ? static_cast<gunichar>(unit) : REPLACEMENT, encoded);
        result.append(encoded, static_cast<size_t>(bytes));
    }
    return result;
}

std::string utf8FromWide(const std::wstring &text) {
    return utf8FromWide(text.data(), text.size());
}

std::wstring wideFromUtf8(const char *text, size_t length) {
    std::wstring result;
    if (!text)
        return result;
    gchar *valid = g_utf8_make_valid(text, static_cast<gssize>(length));
    for (const gchar *p = valid; *p; p = g_utf8_next_char(p))
        result.push_back(static_cast<WCHAR>(g_utf8_get_char(p)));
    g_free(valid);
    return result;
}
