// Dialog records from a template: dialog units to pixels through the
// template font, placement, and the window records of the dialog and its
// controls; and their teardown.
//   [X] dialog base units as Windows measures them: the average width of the 52
//       Latin letters and the cell height of the template font (its points at
//       the dialog's DPI, face, weight, italic, character set through
//       CreateFontIndirectW); x units times the width / 4 and y units times the
//       height / 8, rounded
//   [X] the dialog's DPI is its owner's (the system DPI without owner), so at a
//       larger text size the whole dialog grows as on Windows
//   [X] the template's box is the client area; the window adds the frame metrics
//   [X] DS_CENTER: centred in the work area; otherwise the template position
//       counts from the owner's client origin (from the screen's without owner)
//   [X] controls "Static" (text; SS_BITMAP: a bitmap resource at its own pixel
//       size, as the control sizes itself), "Button" (BS_DEFPUSHBUTTON marks the
//       default), "SysLink" (text in link markup)
//   [X] teardown: the dialog's WM_DESTROY comes while its controls still exist; messages
//       still posted to the dialog or its controls go with them; a picture's bitmap goes
//       only while the control holds the one it loaded (dialogs.cpp: STM_SETIMAGE)
//   [ ] other control classes (the dialog is not made), dialog menus and classes,
//       templates in memory, WM_SETFONT to the controls
#include <cairo.h>

#include <cwchar>

#include "platform/linux/user/dialogs.h"
#include "platform/linux/gdi/surfaces.h"
#include "platform/linux/user/windowrecords.h"
#include "resources/linux/dialogs.h"

namespace {

const wchar_t *const LETTERS = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const int POINTS_PER_INCH = 72;
// Handles are numbers, as windows.cpp hands them out.
const uintptr_t HANDLE_STEP = 4;
const DWORD BUTTON_TYPE_MASK = 0x0000000F;
const DWORD STATIC_TYPE_MASK = 0x0000001F;

struct BaseUnits {
    int x;
    int y;
};

LOGFONTW templateFont(const DialogTemplate &source, int dpi) {
    LOGFONTW font = {};
    font.lfHeight = -MulDiv(source.pointSize, dpi, POINTS_PER_INCH);
    font.lfWeight = source.weight;
    font.lfItalic = source.italic ? 1 : 0;
    font.lfCharSet = static_cast<BYTE>(source.charSet);
    wcsncpy(font.lfFaceName, source.face, LF_FACESIZE - 1);
    return font;
}

BaseUnits measureBaseUnits(const LOGFONTW &description) {
    HFONT font = CreateFontIndirectW(&description);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT extent = {0, 0, 0, 0};
    DrawTextW(dc, LETTERS, 52, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    BaseUnits units = {(extent.right - extent.left) / 26 + 1, extent.bottom - extent.top};
    units.x /= 2;
    // A font that measures nothing still gives a usable dialog: the system font's units.
    if (units.x <= 0 || units.y <= 0)
        units = {8, 16};
    return units;
}

RECT pixelBox(const BaseUnits &units, int x, int y, int width, int height) {
    int left = MulDiv(x, units.x, 4);
    int top = MulDiv(y, units.y, 8);
    return {left, top, left + MulDiv(width, units.x, 4), top + MulDiv(height, units.y, 8)};
}

// The outer rectangle whose client area is `client` (screen coordinates).
RECT outerAround(const RECT &client, const FrameMetrics &frame) {
    return {client.left - frame.left, client.top - frame.top, client.right + frame.right, client.bottom + frame.bottom};
}

POINT dialogPosition(const DialogTemplate &source, const BaseUnits &units, HWND owner, int outerWidth,
                     int outerHeight) {
    if (source.style & DS_CENTER) {
        RECT work = {};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        return {work.left + (work.right - work.left - outerWidth) / 2,
                work.top + (work.bottom - work.top - outerHeight) / 2};
    }
    POINT origin = {0, 0};
    if (const WindowRecord *ownerWindow = findWindow(owner))
        origin = frameClientOrigin(*ownerWindow);
    return {origin.x + MulDiv(source.x, units.x, 4), origin.y + MulDiv(source.y, units.y, 8)};
}

HWND addRecord(const RECT &outer, int dpi, DWORD style, const wchar_t *text, WNDPROC procedure) {
    WindowLayer &layer = windowLayer();
    auto record = std::make_unique<WindowRecord>();
    record->handle = reinterpret_cast<HWND>(layer.nextHandle);
    layer.nextHandle += HANDLE_STEP;
    record->procedure = procedure;
    record->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    record->visible = (style & WS_VISIBLE) != 0;
    record->title = text ? text : L"";
    record->outer = outer;
    record->dpi = dpi;
    HWND hwnd = record->handle;
    layer.windows.push_back(std::move(record));
    return hwnd;
}

bool kindOf(const DialogItemTemplate &item, DialogControlKind *kind) {
    if (wcscasecmp(item.className, L"Static") == 0) {
        *kind = (item.style & STATIC_TYPE_MASK) == SS_BITMAP ? DialogControlKind::Picture : DialogControlKind::Text;
        return true;
    }
    if (wcscasecmp(item.className, L"Button") == 0) {
        *kind = DialogControlKind::Button;
        return true;
    }
    if (wcscasecmp(item.className, L"SysLink") == 0) {
        *kind = DialogControlKind::Link;
        return true;
    }
    return false;
}

// A picture control takes the size of its bitmap.
RECT pictureBox(const DialogControl &control) {
    RECT box = control.box;
    if (cairo_surface_t *surface = surfaceOfBitmap(control.bitmap)) {
        box.right = box.left + cairo_image_surface_get_width(surface);
        box.bottom = box.top + cairo_image_surface_get_height(surface);
    }
    return box;
}

void loadPicture(DialogControl &control, unsigned bitmapId) {
    control.bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(bitmapId));
    control.ownsBitmap = control.bitmap != nullptr;
    control.box = pictureBox(control);
}

// A control's window record: its box on the screen, with the frame metrics around it.
RECT controlOuter(const POINT &clientOrigin, const RECT &box, int dpi) {
    RECT onScreen = box;
    OffsetRect(&onScreen, clientOrigin.x, clientOrigin.y);
    return outerAround(onScreen, frameForDpi(dpi));
}

DialogControl makeControl(const DialogItemTemplate &item, DialogControlKind kind, const BaseUnits &units,
                          const POINT &clientOrigin, int dpi) {
    DialogControl control;
    control.id = item.id;
    control.kind = kind;
    control.box = pixelBox(units, item.x, item.y, item.width, item.height);
    control.defaultButton = kind == DialogControlKind::Button && (item.style & BUTTON_TYPE_MASK) == BS_DEFPUSHBUTTON;
    if (kind == DialogControlKind::Picture)
        loadPicture(control, item.bitmapId);
    if (kind == DialogControlKind::Link)
        control.pieces = parseLinkMarkup(item.text);
    control.handle = addRecord(controlOuter(clientOrigin, control.box, dpi), dpi, item.style, item.text, dialogControlProc);
    return control;
}

// Messages still posted to the dialog or its controls go with them.
void forgetPostedMessages(const DialogRecord &dialog) {
    auto &posted = windowLayer().posted;
    for (auto it = posted.begin(); it != posted.end();) {
        HWND target = it->message.hwnd;
        bool ours = target == dialog.handle;
        for (const DialogControl &control : dialog.controls)
            ours = ours || target == control.handle;
        it = ours ? posted.erase(it) : it + 1;
    }
}

}  // namespace

DialogRecord *buildDialog(const DialogTemplate &source, HWND owner, DLGPROC procedure) {
    std::vector<DialogControlKind> kinds(static_cast<size_t>(source.itemCount));
    for (int i = 0; i < source.itemCount; ++i)
        if (!kindOf(source.items[i], &kinds[static_cast<size_t>(i)]))
            return nullptr;
    const WindowRecord *ownerWindow = findWindow(owner);
    const int dpi = ownerWindow ? ownerWindow->dpi : systemDpi();
    const LOGFONTW font = templateFont(source, dpi);
    BaseUnits units = measureBaseUnits(font);
    auto dialog = std::make_unique<DialogRecord>();
    dialog->owner = owner;
    dialog->procedure = procedure;
    dialog->fontHeight = -font.lfHeight;
    dialog->clientWidth = MulDiv(source.width, units.x, 4);
    dialog->clientHeight = MulDiv(source.height, units.y, 8);
    const FrameMetrics frame = frameForDpi(dpi);
    POINT place = dialogPosition(source, units, owner, dialog->clientWidth + frame.width(),
                                 dialog->clientHeight + frame.height());
    RECT outer = {place.x, place.y, place.x + dialog->clientWidth + frame.width(),
                  place.y + dialog->clientHeight + frame.height()};
    dialog->handle =
        addRecord(outer, dpi, source.style & ~static_cast<DWORD>(WS_VISIBLE), source.caption, dialogWindowProc);
    POINT clientOrigin = {outer.left + frame.left, outer.top + frame.top};
    dialog->controls.reserve(static_cast<size_t>(source.itemCount));
    for (int i = 0; i < source.itemCount; ++i)
        dialog->controls.push_back(
            makeControl(source.items[i], kinds[static_cast<size_t>(i)], units, clientOrigin, dpi));
    dialogLayer().open.push_back(std::move(dialog));
    return dialogLayer().open.back().get();
}

// As on Windows, the dialog procedure sees WM_DESTROY while the controls still
// exist, so it can take back what it gave them; the record goes last.
INT_PTR tearDownDialog(HWND hwnd) {
    DialogRecord *dialog = findDialog(hwnd);
    if (!dialog)
        return 0;
    if (const DialogBackend *native = backend().dialogs)
        native->destroyDialog(dialog);
    DestroyWindow(hwnd);
    if (!(dialog = findDialog(hwnd)))
        return 0;
    forgetPostedMessages(*dialog);
    std::vector<DialogControl> controls = std::move(dialog->controls);
    dialog->controls.clear();
    for (DialogControl &control : controls) {
        DestroyWindow(control.handle);
        if (control.bitmap && control.ownsBitmap)
            DeleteObject(control.bitmap);
    }
    INT_PTR result = 0;
    auto &open = dialogLayer().open;
    for (auto it = open.begin(); it != open.end(); ++it) {
        if ((*it)->handle == hwnd) {
            result = (*it)->result;
            open.erase(it);
            break;
        }
    }
    return result;
}

void setControlBox(const DialogRecord &dialog, DialogControl &control, const RECT &box) {
    control.box = box;
    const WindowRecord *dialogWindow = findWindow(dialog.handle);
    WindowRecord *window = findWindow(control.handle);
    if (!dialogWindow || !window)
        return;
    window->outer = controlOuter(frameClientOrigin(*dialogWindow), box, window->dpi);
}

void fitPictureToBitmap(const DialogRecord &dialog, DialogControl &control) {
    setControlBox(dialog, control, pictureBox(control));
}
