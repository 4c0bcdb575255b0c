// What a link control tells its dialog when one of its anchors is clicked, or
// Enter is pressed on it. The dialog manager (user/dialogs.cpp) passes the
// click or the key on; the notice is the link control's own.
//   [X] WM_NOTIFY NM_CLICK and NM_RETURN with an NMLINK: the anchor's index, id and
//       address (LIF_ITEMINDEX, LIF_ITEMID, LIF_URL); the control opens nothing itself
//   [ ] item states (LIF_STATE) and the other link control notices
#include <cwchar>

#include "platform/linux/comctl/linkmarkup.h"

namespace {

enum {
    LAYER_LIF_ITEMINDEX = 0x01,
    LAYER_LIF_ITEMID = 0x04,
    LAYER_LIF_URL = 0x08,
};

}  // namespace

void notifyLink(HWND dialog, HWND control, int controlId, const std::vector<LinkPiece> &pieces, int index, UINT code) {
    const LinkPiece *anchor = findAnchor(pieces, index);
    if (!anchor)
        return;
    NMLINK link = {};
    link.hdr.hwndFrom = control;
    link.hdr.idFrom = static_cast<UINT_PTR>(controlId);
    link.hdr.code = code;
    link.item.mask = LAYER_LIF_ITEMINDEX | LAYER_LIF_ITEMID | LAYER_LIF_URL;
    link.item.iLink = index;
    wcsncpy(link.item.szID, anchor->id.c_str(), MAX_LINKID_TEXT - 1);
    wcsncpy(link.item.szUrl, anchor->url.c_str(), L_MAX_URL_LENGTH - 1);
    SendMessageW(dialog, WM_NOTIFY, link.hdr.idFrom, reinterpret_cast<LPARAM>(&link));
}
