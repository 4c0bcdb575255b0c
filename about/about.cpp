// The About dialog's procedure: English caption and button for the English
// UI, plain styles for the two link lines, their links opened with the
// system's default handler, and the banner freed when the dialog goes.
#include "about/about.h"

#include <cwchar>

#include "core/commands.h"

static const LONG LINK_STYLE = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The template's texts are Chinese; only an English UI changes them.
static INT_PTR onInitDialog(HWND dialog, LPARAM language) {
    SetWindowLongW(GetDlgItem(dialog, IDC_PUBLISHER_LINK), GWL_STYLE, LINK_STYLE);
    SetWindowLongW(GetDlgItem(dialog, IDC_AUTHOR_LINK), GWL_STYLE, LINK_STYLE);
    if (language == CMD_LANG_ENGLISH) {
        SetWindowTextW(dialog, L"About");
        SetDlgItemTextW(dialog, IDOK, L"confirm");
    }
    return TRUE;
}

// An address without a full stop cannot be a web address and is left alone.
static INT_PTR onNotify(const NMHDR *header) {
    if (!header || header->code != NM_CLICK)
        return FALSE;
    if (header->idFrom != IDC_PUBLISHER_LINK && header->idFrom != IDC_AUTHOR_LINK)
        return FALSE;
    const NMLINK *link = reinterpret_cast<const NMLINK *>(header);
    if (wcschr(link->item.szUrl, L'.'))
        ShellExecuteW(nullptr, L"Open", link->item.szUrl, nullptr, nullptr, SW_SHOW);
    return FALSE;
}

// The picture control loads the banner from the template each time the box
// opens. Taking it back makes deleting it ours, which frees it on every
// system alike, whether or not its control would have.
static INT_PTR onDestroy(HWND dialog) {
    HWND picture = GetDlgItem(dialog, IDC_BANNER);
    HGDIOBJ banner = reinterpret_cast<HGDIOBJ>(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, 0));
    if (banner)
        DeleteObject(banner);
    return FALSE;
}

static INT_PTR onCommand(HWND dialog, WPARAM wParam) {
    WORD id = LOWORD(wParam);
    if (id != IDOK && id != IDCANCEL)
        return FALSE;
    EndDialog(dialog, id);
    return TRUE;
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return onInitDialog(dialog, lParam);
    case WM_NOTIFY:
        return onNotify(reinterpret_cast<const NMHDR *>(lParam));
    case WM_COMMAND:
        return onCommand(dialog, wParam);
    case WM_DESTROY:
        return onDestroy(dialog);
    default:
        return FALSE;
    }
}
