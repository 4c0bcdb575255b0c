// Inside the offscreen backend only: the state of its popup menus, its
// in-process clipboard and the links it was asked to open.
#pragma once

#include <string>
#include <vector>

#include "platform/linux/offscreen/copycontrol.h"

struct OffscreenCopyState {
    UINT_PTR menuChoice = 0;
    std::vector<OffscreenShownMenu> shownMenus;
    // What other programs paste: the program's last published text or another program's.
    bool hasText = false;
    std::wstring text;
    bool ownedByProgram = false;
    int changes = 0;
    bool held = false;
    std::vector<std::wstring> openedAddresses;
};

OffscreenCopyState &offscreenCopyState();
// ShellExecuteW on the offscreen platform: the address is recorded, not opened.
void recordOpenedAddress(const std::wstring &address);
