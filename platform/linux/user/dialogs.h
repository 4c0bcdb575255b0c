// Inside the Linux layer only: modal dialogs built from the templates of
// resources/linux/dialogs.h. The dialog and each of its controls are window
// records of their own (so SetWindowTextW, GetWindowTextW, the message queue
// and the input path work on them as on any window) with no native window of
// the window backend; the backend's dialog service shows them instead.
#pragma once

#include <memory>
#include <vector>

#include "platform/linux/comctl/linkmarkup.h"
#include "platform/win32.h"

enum class DialogControlKind { Text, Button, Picture, Link };

// Messages a control's procedure takes from the backends: a button pressed
// (BM_CLICK's number), an anchor of a link control clicked, and Enter pressed on
// a link control's focused anchor (wParam: the anchor's index), in the
// class-private range where Windows keeps the link control's own messages.
enum {
    LAYER_BM_CLICK = 0x00F5,
    LAYER_LM_ACTIVATE = 0x0400 + 0x03F0,
    LAYER_LM_RETURN = 0x0400 + 0x03F1,
    LAYER_BN_CLICKED = 0,
};

struct DialogControl {
    HWND handle = nullptr;
    int id = 0;
    DialogControlKind kind = DialogControlKind::Text;
    // Pixels in the dialog's client area.
    RECT box = {};
    bool defaultButton = false;
    // Picture: the bitmap, shown at its own size. The control deletes it with
    // the dialog only while it holds the one it loaded from the template.
    HBITMAP bitmap = nullptr;
    bool ownsBitmap = false;
    // Link: the pieces of its markup, parsed again whenever the text changes.
    std::vector<LinkPiece> pieces;
    // The backend's own record.
    void *native = nullptr;
};

struct DialogRecord {
    HWND handle = nullptr;
    HWND owner = nullptr;
    DLGPROC procedure = nullptr;
    // The pixel height of the template's font at the dialog's DPI.
    int fontHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    // In template order, which is also the tab order; never added to or removed from once built.
    std::vector<DialogControl> controls;
    bool ended = false;
    INT_PTR result = 0;
    // The backend's own record.
    void *native = nullptr;
};

// What a backend provides for dialogs (gtk/dialogs.cpp, offscreen/dialogs.cpp).
struct DialogBackend {
    // The native dialog and its controls, built hidden from the records.
    void (*createDialog)(DialogRecord *dialog);
    // Shown modal over its owner; focus on the control given, if any.
    void (*showDialog)(DialogRecord *dialog, DialogControl *focus);
    void (*destroyDialog)(DialogRecord *dialog);
    void (*captionChanged)(DialogRecord *dialog);
    // A control's text (the window record's title) changed.
    void (*controlChanged)(DialogRecord *dialog, DialogControl *control);
    // The dialog's place or client size, or a control's box, changed.
    void (*placementChanged)(DialogRecord *dialog);
};

extern const DialogBackend gtkDialogBackend;
extern const DialogBackend offscreenDialogBackend;

// The open dialogs, innermost last (dialogs.cpp).
struct DialogLayer {
    std::vector<std::unique_ptr<DialogRecord>> open;
};
DialogLayer &dialogLayer();

// An open dialog by its handle, and the control (with its dialog) by the control's handle.
DialogRecord *findDialog(HWND dialog);
DialogControl *findDialogControl(HWND control, DialogRecord **dialog);

// Building and tearing down (dialogbuild.cpp). buildDialog makes the records of
// a template, placed and sized in pixels; null when a control's class is unknown.
struct DialogTemplate;
DialogRecord *buildDialog(const DialogTemplate &source, HWND owner, DLGPROC procedure);
// Destroys the records of a dialog and forgets it; returns its result.
INT_PTR tearDownDialog(HWND dialog);
// A control's new box (pixels of the dialog's client area), its window record
// following; a picture's box takes the size of its bitmap, as the control sizes itself.
void setControlBox(const DialogRecord &dialog, DialogControl &control, const RECT &box);
void fitPictureToBitmap(const DialogRecord &dialog, DialogControl &control);

// SetWindowPos on a dialog or one of its controls (dialogs.cpp): false when
// hwnd is neither. A dialog moves and sizes as a top-level window, its
// controls' records with it; a control as a child, in its dialog's client
// coordinates.
bool placeDialogWindow(HWND hwnd, int x, int y, int width, int height, UINT flags);

// The procedures of the dialog and control records (dialogs.cpp).
LRESULT CALLBACK dialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK dialogControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
