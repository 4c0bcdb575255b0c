// High contrast: whether the system asks for it, and the colours the screen
// then shows. The chrome (ground, header band, buttons, pressed in the
// selection colours, captions, outlines, focus ring) takes the system's
// colours; the colours that are the content
// (palette cells, scheme swatches, the preview) stay true, framed in the
// system's text colour, and captions on them turn black or white, whichever
// reads. Out of high contrast every element shows its own colours.
#pragma once

#include "platform/win32.h"

struct MainWindow;
struct ScreenElement;

// What the system said when last asked: SPI_GETHIGHCONTRAST and GetSysColor.
struct ContrastSettings {
    bool high = false;
    COLORREF window = 0;
    COLORREF windowText = 0;
    COLORREF buttonFace = 0;
    COLORREF buttonText = 0;
    COLORREF highlight = 0;
    COLORREF highlightText = 0;
};

// Asks the system again; true when what the screen shows changes with it (a
// change of colours out of high contrast changes nothing).
bool readContrastSettings(MainWindow &window);

// How an element shows: its background (COLOR_NONE: none), its text colour,
// and a frame along the inside of its box (COLOR_NONE: none).
struct ElementLook {
    COLORREF background;
    COLORREF text;
    COLORREF frame;
};
ElementLook elementLook(const MainWindow &window, const ScreenElement *element);

enum { MARK_LINES_MAX = 5 };

// The colours of a selection mark's outline, each one pixel line wide at 96 DPI,
// from the element's edge inwards; how many there are, 0 for no mark. Out of
// high contrast a mark is one colour, white for the primary's and black for the
// accent's, two lines for a companion and five for a pick. In high contrast
// the frame's line stays outermost, then come lines of the lighter of the
// system's window and text colours for the primary's marks, of the darker for
// the accent's, and a last line of the other: a companion one of each, a pick
// three and one. Whatever the cell's colour, each mark then differs from the
// bare frame, from the other family's and from its own companion's.
int markLines(const MainWindow &window, int mark, COLORREF lines[MARK_LINES_MAX]);

// The ground of the client area; in high contrast the header band's too, untextured.
COLORREF groundColor(const MainWindow &window);

// What stands out more against ground: black or white, or in high contrast the
// system's window text or window colour.
COLORREF standingOut(const MainWindow &window, COLORREF ground);
