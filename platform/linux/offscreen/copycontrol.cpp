// Test control of the offscreen menus, clipboard and link opening (copycontrol.h).
//   [X] the next menu choice, the menus shown, the menus alive
//   [X] the pasted text, its changes, the formats and block sizes, another program's
//       copy, a clipboard held open elsewhere
//   [X] the addresses ShellExecuteW would have opened
#include "platform/linux/offscreen/copycontrol.h"

#include "platform/linux/user/clipboard.h"
#include "platform/linux/offscreen/copystate.h"

OffscreenCopyState &offscreenCopyState() {
    static OffscreenCopyState state;
    return state;
}

void recordOpenedAddress(const std::wstring &address) {
    offscreenCopyState().openedAddresses.push_back(address);
}

void offscreenResetCopyServices() {
    resetMenus();
    resetClipboard();
    offscreenCopyState() = OffscreenCopyState{};
}

void offscreenSetMenuChoice(UINT_PTR id) {
    offscreenCopyState().menuChoice = id;
}

const std::vector<OffscreenShownMenu> &offscreenShownMenus() {
    return offscreenCopyState().shownMenus;
}

size_t offscreenLiveMenus() {
    return liveMenuCount();
}

bool offscreenPastedText(std::wstring *text) {
    const OffscreenCopyState &state = offscreenCopyState();
    if (state.hasText && text)
        *text = state.text;
    return state.hasText;
}

int offscreenClipboardChanges() {
    return offscreenCopyState().changes;
}

std::vector<UINT> offscreenClipboardFormats() {
    return clipboardFormats();
}

SIZE_T offscreenClipboardBlockSize(UINT format) {
    return GlobalSize(clipboardBlock(format));
}

void offscreenOtherProgramCopies(const std::wstring &text) {
    OffscreenCopyState &state = offscreenCopyState();
    state.hasText = true;
    state.text = text;
    state.ownedByProgram = false;
}

void offscreenHoldClipboard(bool held) {
    offscreenCopyState().held = held;
}

const std::vector<std::wstring> &offscreenOpenedAddresses() {
    return offscreenCopyState().openedAddresses;
}
