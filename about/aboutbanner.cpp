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

// The controls under the banner: the program-name line, the two link lines and the button.
const int LINES_AND_BUTTON[] = {-1, IDC_PUBLISHER_LINK, IDC_AUTHOR_LINK, IDOK};

HBITMAP setPicture(HWND picture, HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

// A control's rectangle in the dialog's client coordinates.
RECT boxInDialog(HWND dialog, HWND control) {
    RECT box = {};
    GetWindowRect(control, &box);
    POINT corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
    ScreenToClient(dialog, &corners[0]);
    ScreenToClient(dialog, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void centreAcross(HWND dialog, HWND control, int clientWidth) {
    RECT box = boxInDialog(dialog, control);
    SetWindowPos(control, nullptr, (clientWidth - (box.right - box.left)) / 2, box.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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

void fitAboutBoxToBanner(HWND dialog) {
    HWND picture = GetDlgItem(dialog, IDC_BANNER);
    RECT client = {}, outer = {};
    if (!picture || !GetClientRect(dialog, &client) || !GetWindowRect(dialog, &outer))
        return;
    RECT banner = boxInDialog(dialog, picture);
    const int wanted = banner.right + banner.left;
    const int growth = wanted - client.right;
    if (growth <= 0)
        return;
    SetWindowPos(dialog, nullptr, outer.left - growth / 2, outer.top, outer.right - outer.left + growth,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : LINES_AND_BUTTON)
        if (HWND control = GetDlgItem(dialog, id))
            centreAcross(dialog, control, wanted);
}

void releaseAboutBanner(HWND dialog) {
    HWND picture = GetDlgItem(dialog, IDC_BANNER);
    HBITMAP shown = picture ? setPicture(picture, nullptr) : nullptr;
    if (shown)
        DeleteObject(shown);
}
