// Command identifiers: the header buttons, the About accelerators and the copy menu.
// The two language ids double as the stored UI language.
#pragma once

enum {
    CMD_ABOUT = 104,
    CMD_EXIT = 105,
    CMD_RANDOM = 110,
    CMD_LANG_CHINESE = 111,
    CMD_LANG_ENGLISH = 112,
    CMD_COPY_ALL = 113,
    CMD_COPY_HTML = 114,
    CMD_COPY_HEX = 115,
    CMD_COPY_DECIMAL = 116,
    CMD_COPY_RGB = 117,
    CMD_COPY_CMYK = 118,
};
