// Inside the Linux layer only: the Windows UI language of a POSIX locale name.
#pragma once

#include "platform/win32.h"

// The Windows language identifier for a locale such as "zh_CN.UTF-8" or
// "de_DE@euro": language and territory first, then the language alone, and
// 1033 (English, United States) for anything unknown, "C", "POSIX" or null.
LANGID languageIdOfLocale(const char *locale);

// The locale that names the UI language: LC_ALL, then LC_MESSAGES, then LANG
// (the first one set and not empty), or null.
const char *uiLocaleName();
