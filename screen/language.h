// The two UI languages and the switch between them.
#pragma once

#include "platform/win32.h"

struct MainWindow;

// Texts no element shows, which screen readers say: the palette table's, the
// tint chips' and the preview's action button's names, and the names of the
// default actions.
enum ReaderText {
    READER_PALETTE,
    READER_TINT_CHIP,
    READER_SHADE_CHIP,
    READER_ACTION_BUTTON,
    READER_PICK_ACTION,
    READER_PRESS_ACTION,
    READER_COPY_ACTION,
};

// id is CMD_LANG_CHINESE or CMD_LANG_ENGLISH; anything else means English.
void applyLanguage(MainWindow &window, int id);
// What confirms a copy, in the given language: "Copied", followed by what was copied.
const WCHAR *copiedWord(int id);
// The name of palette row rowIndex (0..18) in the given language; null for any other row.
const WCHAR *hueName(int rowIndex, int id);
// A screen reader's text in the given language (anything but CMD_LANG_CHINESE means English).
const WCHAR *readerText(ReaderText which, int id);
