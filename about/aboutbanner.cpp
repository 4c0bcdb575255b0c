// The About box's banner at the display scale. The picture control shows the
// template's bitmap at its pixel size, while the system scales the dialog
// around it; above 100 %, or where the system draws the dialog's pixels
// larger, the control gets the banner made for the dialog's DPI and pixels
// instead. A static control's bitmap belongs to whoever gave it or takes
// it back: the one the control loaded from the template, the one it shows at
// the end, and ours when the control keeps a copy of its own.
#include "about/aboutbanner.h"

#include "about/about.h"
#include "resources/resource.h"
#include "screen/dpi.h"
#include "screen/pictures.h"

namespace {

HBITMAP setPicture(HWND picture, HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

}  // namespace

void showAboutBanner(HWND dialog) {
    const int dpi = windowDpi(dialog);
    HWND picture = GetDlgItem(dialog, IDC_BANNER);
    if (picturesFitAsDrawn(dialog, dpi) || !picture)
        return;
    HBITMAP banner = loadPictureForWindow(dialog, GetModuleHandleW(nullptr), IDB_BANNER, IDB_BANNER_2X, BANNER_WIDTH,
                                          BANNER_HEIGHT, dpi);
    if (!banner)
        return;
    HBITMAP fromTemplate = setPicture(picture, banner);
    if (fromTemplate)
        DeleteObject(fromTemplate);
    if (reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)) != banner)
        DeleteObject(banner);
}

void releaseAboutBanner(HWND dialog) {
    HWND picture = GetDlgItem(dialog, IDC_BANNER);
    HBITMAP shown = picture ? setPicture(picture, nullptr) : nullptr;
    if (shown)
        DeleteObject(shown);
}
