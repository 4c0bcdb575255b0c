// Dialog templates as the Linux layer finds them: the same data as the
// DIALOGEX resources of resources/swatchery.rc, looked up by id.
#pragma once

#include <cstdint>

// One control: its window class ("Static", "Button", "SysLink"), id, text,
// the bitmap id of an SS_BITMAP picture (0 for none), and its box and style.
// Boxes are in dialog units.
struct DialogItemTemplate {
    const wchar_t *className;
    int id;
    const wchar_t *text;
    unsigned bitmapId;
    int x;
    int y;
    int width;
    int height;
    uint32_t style;
};

// A dialog: box in dialog units, style, caption, the font its dialog units
// are measured in (points, face, weight, italic, character set) and its
// controls in template order, which is also the tab order.
struct DialogTemplate {
    unsigned id;
    int x;
    int y;
    int width;
    int height;
    uint32_t style;
    uint32_t exStyle;
    const wchar_t *caption;
    int pointSize;
    const wchar_t *face;
    int weight;
    bool italic;
    int charSet;
    const DialogItemTemplate *items;
    int itemCount;
};

// The template of a dialog id, or null when there is none. Static data.
const DialogTemplate *findResourceDialog(unsigned id);
