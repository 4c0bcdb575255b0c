// Offscreen dialogs: nothing native; a dialog is its records, which tests
// read and drive through dialogcontrol.h.
//   [X] shown: runs the action a test set for the next dialog, from inside its loop
//   [X] caption, control texts and places: kept in the shared records only
//   [X] button presses, link clicks and Enter on a link take the native backend's road
//       (posted to the control)
//   [ ] pixels: the dialog has no client picture; mouse input on it hits no control
#include "platform/linux/offscreen/dialogcontrol.h"

#include "platform/linux/user/dialogs.h"
#include "platform/linux/offscreen/control.h"
#include "platform/linux/user/windowrecords.h"

namespace {

struct OffscreenDialogState {
    std::function<void(HWND)> whenShown;
};

OffscreenDialogState &offscreenDialogState() {
    static OffscreenDialogState state;
    return state;
}

void createDialog(DialogRecord *) {}

// The action runs at the dialog loop's first look at the queue.
void showDialog(DialogRecord *dialog, DialogControl *) {
    std::function<void(HWND)> action = std::move(offscreenDialogState().whenShown);
    offscreenDialogState().whenShown = nullptr;
    if (!action)
        return;
    HWND hwnd = dialog->handle;
    offscreenScheduleAt(offscreenClock(), [action, hwnd] { action(hwnd); });
}

void destroyDialog(DialogRecord *) {}

void captionChanged(DialogRecord *) {}

void controlChanged(DialogRecord *, DialogControl *) {}

void placementChanged(DialogRecord *) {}

const DialogControl *controlOf(HWND hwnd) {
    return findDialogControl(hwnd, nullptr);
}

}  // namespace

const DialogBackend offscreenDialogBackend = {
    createDialog, showDialog, destroyDialog, captionChanged, controlChanged, placementChanged,
};

void offscreenWhenDialogShown(std::function<void(HWND dialog)> action) {
    offscreenDialogState().whenShown = std::move(action);
}

HWND offscreenActiveDialog() {
    const auto &open = dialogLayer().open;
    return open.empty() ? nullptr : open.back()->handle;
}

std::wstring offscreenWindowText(HWND hwnd) {
    const WindowRecord *window = findWindow(hwnd);
    return window ? window->title : std::wstring();
}

std::vector<HWND> offscreenDialogControls(HWND hwnd) {
    std::vector<HWND> handles;
    if (const DialogRecord *dialog = findDialog(hwnd))
        for (const DialogControl &control : dialog->controls)
            handles.push_back(control.handle);
    return handles;
}

RECT offscreenControlBox(HWND hwnd) {
    const DialogControl *control = controlOf(hwnd);
    return control ? control->box : RECT{0, 0, 0, 0};
}

std::vector<OffscreenLink> offscreenLinks(HWND hwnd) {
    std::vector<OffscreenLink> links;
    if (const DialogControl *control = controlOf(hwnd))
        for (const LinkPiece &piece : control->pieces)
            if (piece.anchor)
                links.push_back(OffscreenLink{piece.text, piece.url});
    return links;
}

std::wstring offscreenShownText(HWND hwnd) {
    const DialogControl *control = controlOf(hwnd);
    if (control && control->kind == DialogControlKind::Link)
        return shownLinkText(control->pieces);
    return offscreenWindowText(hwnd);
}

bool offscreenPressButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    const DialogControl *control = controlOf(button);
    if (!control || control->kind != DialogControlKind::Button)
        return false;
    return PostMessageW(button, LAYER_BM_CLICK, 0, 0) != FALSE;
}

namespace {

bool postToAnchor(HWND dialog, int id, int anchorIndex, UINT message) {
    HWND link = GetDlgItem(dialog, id);
    const DialogControl *control = controlOf(link);
    if (!control || control->kind != DialogControlKind::Link || !findAnchor(control->pieces, anchorIndex))
        return false;
    return PostMessageW(link, message, static_cast<WPARAM>(anchorIndex), 0) != FALSE;
}

}  // namespace

bool offscreenClickLink(HWND dialog, int id, int anchorIndex) {
    return postToAnchor(dialog, id, anchorIndex, LAYER_LM_ACTIVATE);
}

bool offscreenPressEnterOnLink(HWND dialog, int id, int anchorIndex) {
    return postToAnchor(dialog, id, anchorIndex, LAYER_LM_RETURN);
}
