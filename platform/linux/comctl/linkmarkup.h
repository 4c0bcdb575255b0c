// Inside the Linux layer only: the link control. The markup of its text, read
// the way the SysLink control reads it (linkmarkup.cpp), and the notice a click
// on one of its anchors sends (linknotify.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32.h"

// A run of the shown text: plain, or an anchor with its address and id.
struct LinkPiece {
    std::wstring text;
    bool anchor = false;
    std::wstring url;
    std::wstring id;
};

// The pieces in order; plain runs next to each other are joined. Markup
// that is not a complete anchor stays in the text as it was written.
std::vector<LinkPiece> parseLinkMarkup(std::wstring_view markup);
// The text the control shows: the pieces without their tags.
std::wstring shownLinkText(const std::vector<LinkPiece> &pieces);
// The anchor with this index (0 for the first), or null.
const LinkPiece *findAnchor(const std::vector<LinkPiece> &pieces, int index);

// WM_NOTIFY to the dialog for the anchor with this index of the control's
// pieces: NM_CLICK for a click, NM_RETURN for Enter on the focused anchor;
// nothing when there is no such anchor.
void notifyLink(HWND dialog, HWND control, int controlId, const std::vector<LinkPiece> &pieces, int index, UINT code);
