// Inside the Linux layer only: the program's wide texts (UTF-32 wchar_t) to
// and from the UTF-8 of GTK, GLib and other programs.
#pragma once

#include <string>

#include "platform/win32.h"

// Units that are no character (surrogates, values past U+10FFFF) become U+FFFD.
std::string utf8FromWide(const WCHAR *text, size_t length);
std::string utf8FromWide(const std::wstring &text);
// Malformed sequences become U+FFFD.
std::wstring wideFromUtf8(const char *text, size_t length);
