// The About dialog's procedure: English caption and button for the English
// UI, plain styles for the two link lines, their links opened with the
// system's default handler, by a click or by Enter, and the banner at the
// display scale with the box as wide as the banner; the banner is freed when
// the dialog goes.
#include "about/about.h"

#include <cwchar>

#include "about/aboutbanner.h"
#include "core/commands.h"

static const LONG LINK_STYLE = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The template's texts are Chinese; only an English UI changes them.
static INT_PTR onInitDialog(HWND dialog, LPARAM language) {
    SetWindowLongW(GetDlgItem(dialog, IDC_PUBLISHER_LINK), GWL_STYLE, LINK_STYLE);
    SetWindowLongW(GetDlgItem(dialog, IDC_AUTHOR_LINK), GWL_STYLE, LINK_STYLE);
    showAboutBanner(dialog);
    fitAboutBoxToBanner(dialog);
    if (language == CMD_LANG_ENGLISH) {
        SetWindowTextW(dialog, L"About");
        SetDlgItemTextW(dialog, IDOK, L"confirm");
    }
    return TRUE;
}

// A click, or Enter on the focused link: a keyboard user opens what a click opens.
// An address without a full stop cannot be a web address and is left alone.
static INT_PTR onNotify(const NMHDR *header) {
    if (!header || (header->code != NM_CLICK && header->code != NM_RETURN))
        return FALSE;
    if (header->idFrom != IDC_PUBLISHER_LINK && header->idFrom != IDC_AUTHOR_LINK)
        return FALSE;
    const NMLINK *link = reinterpret_cast<const NMLINK *>(header);
    if (wcschr(link->item.szUrl, L'.'))
        ShellExecuteW(nullptr, L"Open", link->item.szUrl, nullptr, nullptr, SW_SHOW);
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
        releaseAboutBanner(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}
