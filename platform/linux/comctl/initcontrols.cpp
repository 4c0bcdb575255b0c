// Registering the common control classes before a dialog creates one. The
// layer's dialogs build their link controls themselves, so the link class
// is always there and registering it only checks the request.
//   [X] InitCommonControlsEx ICC_LINK_CLASS: TRUE for a record of the documented size
//   [ ] every other class (FALSE: the layer has none of them), InitCommonControls
#include "platform/win32.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX *controls) {
    if (!controls || controls->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    return (controls->dwICC & ~static_cast<DWORD>(ICC_LINK_CLASS)) == 0 ? TRUE : FALSE;
}
