// Dialog template 103, the About box: the DIALOGEX of resources/swatchery.rc
// as data (the Windows build compiles the script instead).
#include "resources/linux/dialogs.h"

#include "platform/win32.h"
#include "resources/resource.h"

namespace {

// 0x00C808C0.
const uint32_t ABOUT_STYLE = WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME | DS_SETFONT;

constexpr DialogItemTemplate aboutItems[] = {
    {L"Static", -1, L"Swatchery V1.0", 0, 11, 59, 186, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {L"Button", IDOK, L"确定", 0, 71, 104, 64, 19, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {L"SysLink", IDC_PUBLISHER_LINK,
     L"Written for <a href=\"https://learn.microsoft.com/en-us/windows/win32/\">Win32</a> "
     L"<a href=\"https://learn.microsoft.com/en-us/windows/win32/\">learn.microsoft.com</a>",
     0, 11, 72, 186, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | LWS_TRANSPARENT | LWS_IGNORERETURN | LWS_USEVISUALSTYLE},
    {L"Static", IDC_BANNER, L"", IDB_BANNER, 0, 0, 300, 53, WS_CHILD | WS_VISIBLE | SS_BITMAP},
    {L"SysLink", IDC_AUTHOR_LINK,
     L"Artwork drawn with <a href=\"https://www.cairographics.org/\">Cairo</a> "
     L"<a href=\"https://www.cairographics.org/\">cairographics.org</a>",
     0, 11, 85, 186, 8, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LWS_IGNORERETURN | LWS_USEVISUALSTYLE},
};

constexpr DialogTemplate dialogs[] = {
    {IDD_ABOUTBOX, 22, 17, 206, 135, ABOUT_STYLE, 0, L"关于", 9, L"宋体", 0, false, 0, aboutItems,
     static_cast<int>(sizeof aboutItems / sizeof aboutItems[0])},
};

}  // namespace

const DialogTemplate *findResourceDialog(unsigned id) {
    for (const DialogTemplate &dialog : dialogs)
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}
