// Colour values as a voice should read them. Speech synthesisers read "#2196F3"
// as "hash two thousand one hundred ninety-six F three" and, when the screen
// reader drops the commas as Orca does by default, "33,150,243" as a number in
// the millions. What screen readers speak therefore spells each hex digit as a
// clause of its own and splits number lists into separate numbers; what is
// shown, brailled and copied keeps the exact text.
#pragma once

#include <cstddef>

#include "platform/win32.h"

// Writes text with its colour values in their spoken form, at most capacity
// units with the terminator:
//   "#2196F3"    -> "# 2, 1, 9, 6, F, 3"
//   "0xF39621"   -> "0x F, 3, 9, 6, 2, 1"
//   "33,150,243" -> "33, 150, 243"
// Everything else, decimal numbers included, is kept as it is.
void speakableText(const WCHAR *text, WCHAR *spoken, size_t capacity);
