// The clipboard without a display: in-process, with another program that
// tests can play (copycontrol.h).
//   [X] what other programs would paste, and how often it changed
//   [X] another program copying text or holding the clipboard open
//   [ ] a clipboard manager: the text ends with the process
#include "platform/linux/user/clipboard.h"
#include "platform/linux/offscreen/copystate.h"

namespace {

bool offscreenCanOpen() {
    return !offscreenCopyState().held;
}

void offscreenPublish(const std::wstring *text) {
    OffscreenCopyState &state = offscreenCopyState();
    state.hasText = text != nullptr;
    state.text = text ? *text : std::wstring();
    state.ownedByProgram = true;
    state.changes++;
}

bool offscreenStillOwned() {
    return offscreenCopyState().ownedByProgram;
}

bool offscreenReadText(std::wstring *text) {
    const OffscreenCopyState &state = offscreenCopyState();
    if (!state.hasText)
        return false;
    *text = state.text;
    return true;
}

}  // namespace

const ClipboardBackend offscreenClipboardBackend = {
    offscreenCanOpen,
    offscreenPublish,
    offscreenStillOwned,
    offscreenReadText,
};
