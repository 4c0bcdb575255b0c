// Modal dialogs from the program's templates, with the dialog manager's
// default behaviour; the backend's dialog service shows them.
//   [X] DialogBoxParamW with a template id: WM_INITDIALOG (wParam the first tab
//       stop, lParam the init value; TRUE puts the focus there), then a nested
//       loop until EndDialog, whose result it returns; -1 without a template or a
//       dialog service, 0 for an owner that is no window
//   [X] the nested loop dispatches every other window's timers and paints; the
//       owner gets no mouse or key input, no close request and no focus meanwhile (disabled);
//       WM_QUIT ends the dialog and is posted again for the outer loop
//   [X] keys: Escape sends WM_COMMAND IDCANCEL, Enter the default button's id
//       (BN_CLICKED with the button in lParam); the close button: WM_CLOSE, which
//       the default handling turns into IDCANCEL
//   [X] controls: a button sends WM_COMMAND (id, BN_CLICKED) with its handle; a link
//       control's anchor sends WM_NOTIFY NM_CLICK when clicked and NM_RETURN for Enter
//       while it has the focus (comctl/linknotify.cpp), unless the control has
//       LWS_IGNORERETURN: then Enter is the dialog's, for the default button
//   [X] STM_SETIMAGE and STM_GETIMAGE IMAGE_BITMAP on an SS_BITMAP picture: the control
//       deletes the bitmap it loaded from the template when it goes, unless STM_SETIMAGE
//       has replaced it; what STM_SETIMAGE gives or hands back, the sender deletes; the
//       picture takes the new bitmap's size
//   [ ] other image types
//   [X] SetWindowPos on a dialog (outer rectangle, screen coordinates) and on its controls
//       (their boxes, in the dialog's client coordinates), SWP_NOMOVE and SWP_NOSIZE
//   [ ] WM_WINDOWPOSCHANGING, WM_SIZE and WM_MOVE for dialogs and their controls
//   [X] EndDialog (also from outside a dispatched message), GetDlgItem, SetDlgItemTextW
//       (through WM_SETTEXT, so the control shows the new text; a link control reads
//       its markup again)
//   [X] SetWindowLongW and GetWindowLongW GWL_STYLE on any window record: the style
//       is stored and read back
//   [ ] WS_VISIBLE through SetWindowLongW (visibility follows ShowWindow only), a
//       changed style does not change the native window; other GWL_ indices (0)
//   [ ] modeless dialogs, DWLP_MSGRESULT, DM_GETDEFID, WM_NEXTDLGCTL, mnemonics
#include "platform/linux/user/dialogs.h"
#include "platform/linux/user/windowrecords.h"
#include "resources/linux/dialogs.h"

namespace {

enum {
    LAYER_WM_NULL = 0x0000,
    LAYER_WM_KEYFIRST = 0x0100,
    LAYER_WM_KEYLAST = 0x0109,
    LAYER_WM_MOUSEFIRST = 0x0200,
    LAYER_WM_MOUSELAST = 0x020E,
};

DialogControl *firstTabStop(DialogRecord &dialog) {
    for (DialogControl &control : dialog.controls) {
        const WindowRecord *window = findWindow(control.handle);
        if (window && window->visible && (window->style & WS_TABSTOP))
            return &control;
    }
    return nullptr;
}

void sendButtonCommand(HWND dialog, int id, HWND button) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, LAYER_BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Enter without a control that takes it: the default button's command.
void pressDefaultButton(const DialogRecord &dialog) {
    HWND hwnd = dialog.handle;
    for (const DialogControl &control : dialog.controls) {
        if (control.defaultButton) {
            sendButtonCommand(hwnd, control.id, control.handle);
            return;
        }
    }
    sendButtonCommand(hwnd, IDOK, GetDlgItem(hwnd, IDOK));
}

// Escape and Enter on the dialog or a control, as the dialog manager reads them.
bool takeDialogKey(DialogRecord &dialog, const MSG &msg) {
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_ESCAPE && msg.wParam != VK_RETURN))
        return false;
    DialogRecord *target = nullptr;
    if (msg.hwnd != dialog.handle && !(findDialogControl(msg.hwnd, &target) && target == &dialog))
        return false;
    HWND hwnd = dialog.handle;
    if (msg.wParam == VK_ESCAPE)
        sendButtonCommand(hwnd, IDCANCEL, GetDlgItem(hwnd, IDCANCEL));
    else
        pressDefaultButton(dialog);
    return true;
}

// The owner is disabled while the dialog runs: its input goes nowhere.
bool blockedByModality(const DialogRecord &dialog, const MSG &msg) {
    if (!dialog.owner || msg.hwnd != dialog.owner)
        return false;
    return (msg.message >= LAYER_WM_KEYFIRST && msg.message <= LAYER_WM_KEYLAST) ||
           (msg.message >= LAYER_WM_MOUSEFIRST && msg.message <= LAYER_WM_MOUSELAST) ||
           msg.message == WM_SYSCOMMAND || msg.message == WM_SETFOCUS;
}

void runModalLoop(HWND hwnd) {
    for (;;) {
        DialogRecord *dialog = findDialog(hwnd);
        if (!dialog || dialog->ended || !findWindow(hwnd))
            return;
        MSG msg = {};
        BOOL result = GetMessageW(&msg, nullptr, 0, 0);
        if (result == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (result == -1)
            return;
        if ((dialog = findDialog(hwnd)) && (takeDialogKey(*dialog, msg) || blockedByModality(*dialog, msg)))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

LRESULT onControlText(HWND hwnd, LPARAM text) {
    LRESULT result = DefWindowProcW(hwnd, WM_SETTEXT, 0, text);
    DialogRecord *dialog = nullptr;
    DialogControl *control = findDialogControl(hwnd, &dialog);
    const WindowRecord *window = findWindow(hwnd);
    if (!control || !window)
        return result;
    if (control->kind == DialogControlKind::Link)
        control->pieces = parseLinkMarkup(window->title);
    if (const DialogBackend *native = backend().dialogs)
        native->controlChanged(dialog, control);
    return result;
}

// A picture takes any bitmap, or none, and hands back the one it held; from
// then on deleting either is the sender's business, the one loaded from the
// template included, as the static control documents.
LRESULT setPictureImage(DialogRecord *dialog, DialogControl *control, WPARAM type, LPARAM image) {
    if (!control || control->kind != DialogControlKind::Picture || type != IMAGE_BITMAP)
        return 0;
    HBITMAP previous = control->bitmap;
    control->bitmap = reinterpret_cast<HBITMAP>(image);
    control->ownsBitmap = false;
    fitPictureToBitmap(*dialog, *control);
    if (const DialogBackend *native = backend().dialogs) {
        native->controlChanged(dialog, control);
        native->placementChanged(dialog);
    }
    return reinterpret_cast<LRESULT>(previous);
}

// Where SWP_NOMOVE and SWP_NOSIZE leave a rectangle: its corner at (x, y), its size width x height.
RECT placed(const RECT &now, int x, int y, int width, int height, UINT flags) {
    RECT result = now;
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&result, x - now.left, y - now.top);
    if (!(flags & SWP_NOSIZE)) {
        result.right = result.left + width;
        result.bottom = result.top + height;
    }
    return result;
}

// The dialog's outer rectangle changes; its controls' records keep their
// boxes in its client area.
void placeDialog(DialogRecord &dialog, int x, int y, int width, int height, UINT flags) {
    WindowRecord *window = findWindow(dialog.handle);
    if (!window)
        return;
    window->outer = placed(window->outer, x, y, width, height, flags);
    dialog.clientWidth = clientWidth(*window);
    dialog.clientHeight = clientHeight(*window);
    for (DialogControl &control : dialog.controls)
        setControlBox(dialog, control, control.box);
}

LRESULT pictureImage(const DialogControl *control, WPARAM type) {
    if (!control || control->kind != DialogControlKind::Picture || type != IMAGE_BITMAP)
        return 0;
    return reinterpret_cast<LRESULT>(control->bitmap);
}

}  // namespace

DialogLayer &dialogLayer() {
    static DialogLayer layer;
    return layer;
}

DialogRecord *findDialog(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    for (auto &dialog : dialogLayer().open)
        if (dialog->handle == hwnd)
            return dialog.get();
    return nullptr;
}

DialogControl *findDialogControl(HWND hwnd, DialogRecord **owner) {
    if (!hwnd)
        return nullptr;
    for (auto &dialog : dialogLayer().open) {
        for (DialogControl &control : dialog->controls) {
            if (control.handle == hwnd) {
                if (owner)
                    *owner = dialog.get();
                return &control;
            }
        }
    }
    return nullptr;
}

LRESULT CALLBACK dialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord *dialog = findDialog(hwnd);
    DLGPROC procedure = dialog ? dialog->procedure : nullptr;
    if (procedure) {
        INT_PTR handled = procedure(hwnd, message, wParam, lParam);
        if (handled || message == WM_INITDIALOG)
            return handled;
    }
    switch (message) {
    case WM_CLOSE:
        sendButtonCommand(hwnd, IDCANCEL, GetDlgItem(hwnd, IDCANCEL));
        return 0;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        const DialogBackend *native = backend().dialogs;
        if ((dialog = findDialog(hwnd)) && native)
            native->captionChanged(dialog);
        return result;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK dialogControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord *dialog = nullptr;
    DialogControl *control = findDialogControl(hwnd, &dialog);
    switch (message) {
    case LAYER_BM_CLICK:
        if (control && control->kind == DialogControlKind::Button)
            sendButtonCommand(dialog->handle, control->id, hwnd);
        return 0;
    case LAYER_LM_ACTIVATE:
        if (control && control->kind == DialogControlKind::Link)
            notifyLink(dialog->handle, hwnd, control->id, control->pieces, static_cast<int>(wParam), NM_CLICK);
        return 0;
    case LAYER_LM_RETURN:
        if (!control || control->kind != DialogControlKind::Link)
            return 0;
        if (GetWindowLongW(hwnd, GWL_STYLE) & LWS_IGNORERETURN)
            pressDefaultButton(*dialog);
        else
            notifyLink(dialog->handle, hwnd, control->id, control->pieces, static_cast<int>(wParam), NM_RETURN);
        return 0;
    case WM_SETTEXT:
        return onControlText(hwnd, lParam);
    case STM_SETIMAGE:
        return setPictureImage(dialog, control, wParam, lParam);
    case STM_GETIMAGE:
        return pictureImage(control, wParam);
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

INT_PTR DialogBoxParamW(HINSTANCE, LPCWSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
    const DialogBackend *native = backend().dialogs;
    unsigned id = static_cast<unsigned>(reinterpret_cast<uintptr_t>(templateName));
    const DialogTemplate *source = IS_INTRESOURCE(templateName) ? findResourceDialog(id) : nullptr;
    if (!native || !source)
        return -1;
    if (owner && !findWindow(owner))
        return 0;
    DialogRecord *dialog = buildDialog(*source, owner, dialogProc);
    if (!dialog)
        return -1;
    HWND hwnd = dialog->handle;
    native->createDialog(dialog);
    DialogControl *focus = firstTabStop(*dialog);
    HWND focusHandle = focus ? focus->handle : nullptr;
    LRESULT setFocus = SendMessageW(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(focusHandle), initParam);
    if ((dialog = findDialog(hwnd)) && !dialog->ended && findWindow(hwnd)) {
        DialogControl *control = setFocus ? findDialogControl(focusHandle, nullptr) : nullptr;
        native->showDialog(dialog, control);
        runModalLoop(hwnd);
    }
    return tearDownDialog(hwnd);
}

BOOL EndDialog(HWND hwnd, INT_PTR result) {
    DialogRecord *dialog = findDialog(hwnd);
    if (!dialog)
        return FALSE;
    dialog->ended = true;
    dialog->result = result;
    // Wakes the dialog's loop when this ran outside a message it dispatched.
    PostMessageW(hwnd, LAYER_WM_NULL, 0, 0);
    return TRUE;
}

HWND GetDlgItem(HWND hwnd, int id) {
    DialogRecord *dialog = findDialog(hwnd);
    if (!dialog)
        return nullptr;
    for (const DialogControl &control : dialog->controls)
        if (control.id == id && findWindow(control.handle))
            return control.handle;
    return nullptr;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowTextW(control, text) : FALSE;
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
    WindowRecord *window = findWindow(hwnd);
    if (!window || index != GWL_STYLE)
        return 0;
    LONG previous = GetWindowLongW(hwnd, index);
    window->style = static_cast<DWORD>(value) & ~static_cast<DWORD>(WS_VISIBLE);
    return previous;
}

LONG GetWindowLongW(HWND hwnd, int index) {
    const WindowRecord *window = findWindow(hwnd);
    if (!window || index != GWL_STYLE)
        return 0;
    return static_cast<LONG>(window->style | (window->visible ? static_cast<DWORD>(WS_VISIBLE) : 0));
}

bool placeDialogWindow(HWND hwnd, int x, int y, int width, int height, UINT flags) {
    DialogRecord *dialog = findDialog(hwnd);
    DialogControl *control = dialog ? nullptr : findDialogControl(hwnd, &dialog);
    if (!dialog)
        return false;
    if (control)
        setControlBox(*dialog, *control, placed(control->box, x, y, width, height, flags));
    else
        placeDialog(*dialog, x, y, width, height, flags);
    if (const DialogBackend *native = backend().dialogs)
        native->placementChanged(dialog);
    return true;
}
