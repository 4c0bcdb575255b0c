// The client area's IAccessible and the objects of its table, rows and cells,
// read by screen readers and magnifiers through MSAA, or through the Linux
// layer's bridge to ATK. The window keeps the client area's object and a
// reference to it until WM_DESTROY; clients hold references of their own.
// Every object answers for itself and its simple children; what they say
// comes from the tree of shell/accesschildren.h.
#include "shell/accessible.h"

#include <cstdlib>
#include <new>

#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "shell/accesschildren.h"
#include "shell/copymenu.h"
#include "shell/keyboard.h"
#include "shell/pointer.h"

namespace {

// One slot per node that can be an object of its own: the alert, the table, the
// header row, the hue rows and the cells. The client area is the root itself.
enum {
    SLOT_ALERT = 0,
    SLOT_TABLE = 1,
    SLOT_HEADER_ROW = 2,
    SLOT_FIRST_ROW = 3,
    SLOT_FIRST_CELL = SLOT_FIRST_ROW + PALETTE_ROW_COUNT,
    SLOT_COUNT = SLOT_FIRST_CELL + PALETTE_ROW_COUNT * PALETTE_ROW_CELLS,
};

int slotOf(const AccessibleNode &node) {
    switch (node.kind) {
    case ACCESSIBLE_ALERT:
        return SLOT_ALERT;
    case ACCESSIBLE_TABLE:
        return SLOT_TABLE;
    case ACCESSIBLE_HEADER_ROW:
        return SLOT_HEADER_ROW;
    case ACCESSIBLE_ROW:
        return node.row >= 0 && node.row < PALETTE_ROW_COUNT ? SLOT_FIRST_ROW + node.row : -1;
    case ACCESSIBLE_CELL:
        return node.row >= 0 && node.row < PALETTE_ROW_COUNT ? SLOT_FIRST_CELL + node.row * PALETTE_ROW_CELLS + node.column
                                                             : -1;
    default:
        return -1;
    }
}

}  // namespace

// COM calls an object through its table of virtual methods, so this one record
// derives from IAccessible, the single exception to the program's plain records.
// The root (the client area's object) knows the window, null once it has let
// go, and remembers the objects made for its nodes while anyone holds them, so
// a node keeps one identity; each of them holds a reference to the root.
struct AccessibleObject final : IAccessible {
    ULONG references = 1;
    AccessibleObject *root = nullptr;
    AccessibleNode node = {};
    MainWindow *window = nullptr;
    AccessibleObject **made = nullptr;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override;

    // No type information: MSAA clients call the methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                     UINT *) override {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR *help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *helpFile, VARIANT, long *topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR *shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }
};

namespace {

// The node a VARIANT names on an object.
struct Target {
    HRESULT status;
    AccessibleNode node;
};

Target targetOf(const AccessibleObject *object, const VARIANT &child) {
    const MainWindow *window = object->root->window;
    if (!window)
        return {CO_E_OBJNOTCONNECTED, {}};
    if (child.vt != VT_I4)
        return {E_INVALIDARG, {}};
    if (child.lVal == CHILDID_SELF)
        return {S_OK, object->node};
    AccessibleNode found = accessibleChild(*window, object->node, child.lVal);
    return {found.kind != ACCESSIBLE_NONE ? S_OK : E_INVALIDARG, found};
}

// The object of a node, made when nobody holds one, with a reference for the caller.
AccessibleObject *objectOf(AccessibleObject *root, const AccessibleNode &node) {
    int slot = slotOf(node);
    if (node.kind == ACCESSIBLE_CLIENT || slot < 0) {
        root->AddRef();
        return root;
    }
    if (AccessibleObject *kept = root->made[slot]) {
        kept->AddRef();
        return kept;
    }
    AccessibleObject *made = new (std::nothrow) AccessibleObject{};
    if (!made)
        return nullptr;
    made->root = root;
    made->node = node;
    root->AddRef();
    root->made[slot] = made;
    return made;
}

HRESULT returnText(bool found, const WCHAR *text, BSTR *out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!found)
        return S_FALSE;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT returnNumber(LONG number, VARIANT *out) {
    if (!out)
        return E_POINTER;
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

HRESULT returnNothing(VARIANT *out) {
    if (!out)
        return E_POINTER;
    VariantInit(out);
    return S_FALSE;
}

// A node as the answer of one object: itself, a simple child by its id, or an object.
HRESULT returnNode(AccessibleObject *asker, const AccessibleNode &found, VARIANT *out) {
    if (!out)
        return E_POINTER;
    VariantInit(out);
    if (found.kind == ACCESSIBLE_NONE)
        return S_FALSE;
    const MainWindow &window = *asker->root->window;
    if (sameNode(found, asker->node))
        return returnNumber(CHILDID_SELF, out);
    if (!isAccessibleObject(found)) {
        if (!sameNode(accessibleParent(found), asker->node))
            return returnNode(asker, accessibleParent(found), out);
        return returnNumber(accessibleIdInParent(window, found), out);
    }
    AccessibleObject *object = objectOf(asker->root, found);
    if (!object)
        return E_OUTOFMEMORY;
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
    return S_OK;
}

// A text of the node a VARIANT names.
template <typename Read>
HRESULT nodeText(const AccessibleObject *object, const VARIANT &child, BSTR *out, Read read) {
    Target found = targetOf(object, child);
    if (FAILED(found.status))
        return found.status;
    WCHAR text[ACCESSIBLE_TEXT_CAPACITY] = {};
    return returnText(read(*object->root->window, found.node, text), text, out);
}

bool pressable(const AccessibleNode &node) {
    return node.kind == ACCESSIBLE_CELL || node.kind == ACCESSIBLE_ELEMENT;
}

}  // namespace

HRESULT AccessibleObject::QueryInterface(REFIID riid, void **object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IAccessible)
        return E_NOINTERFACE;
    *object = static_cast<IAccessible *>(this);
    AddRef();
    return S_OK;
}

ULONG AccessibleObject::Release() {
    ULONG left = --references;
    if (left != 0)
        return left;
    if (root != this) {
        root->made[slotOf(node)] = nullptr;
        root->Release();
    } else {
        free(made);
    }
    delete this;
    return 0;
}

// The client area's parent is the window's standard object, where the system provides one.
HRESULT AccessibleObject::get_accParent(IDispatch **parent) {
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!root->window)
        return CO_E_OBJNOTCONNECTED;
    if (node.kind != ACCESSIBLE_CLIENT) {
        *parent = objectOf(root, accessibleParent(node));
        return *parent ? S_OK : E_OUTOFMEMORY;
    }
    void *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(root->window->hwnd, OBJID_WINDOW, IID_IDispatch, &object)))
        return S_FALSE;
    *parent = static_cast<IDispatch *>(object);
    return S_OK;
}

HRESULT AccessibleObject::get_accChildCount(long *count) {
    if (!root->window)
        return CO_E_OBJNOTCONNECTED;
    if (!count)
        return E_POINTER;
    *count = accessibleChildCount(*root->window, node);
    return S_OK;
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch **object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    Target found = targetOf(this, child);
    if (FAILED(found.status))
        return found.status;
    if (child.lVal == CHILDID_SELF)
        return E_INVALIDARG;
    if (!isAccessibleObject(found.node))
        return S_FALSE;
    *object = objectOf(root, found.node);
    return *object ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR *name) {
    return nodeText(this, child, name, accessibleName);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR *value) {
    return nodeText(this, child, value,
                    [](const MainWindow &, const AccessibleNode &target, WCHAR *text) { return accessibleValue(target, text); });
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR *description) {
    return nodeText(this, child, description, accessibleDescription);
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR *action) {
    return nodeText(this, child, action, accessibleDefaultAction);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT *role) {
    Target found = targetOf(this, child);
    return FAILED(found.status) ? found.status : returnNumber(accessibleRole(found.node), role);
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT *state) {
    Target found = targetOf(this, child);
    return FAILED(found.status) ? found.status : returnNumber(accessibleState(*root->window, found.node), state);
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR *help) {
    return returnText(false, nullptr, help);
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR *helpFile, VARIANT, long *topic) {
    if (helpFile)
        *helpFile = nullptr;
    if (topic)
        *topic = -1;
    return S_FALSE;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR *shortcut) {
    return returnText(false, nullptr, shortcut);
}

// The focused cell or button, or the object on the way to it.
HRESULT AccessibleObject::get_accFocus(VARIANT *child) {
    if (!root->window)
        return CO_E_OBJNOTCONNECTED;
    AccessibleNode focus = accessibleFocusNode(*root->window);
    if (focus.kind == ACCESSIBLE_NONE || !accessibleContains(node, focus))
        return returnNothing(child);
    return returnNode(this, focus, child);
}

HRESULT AccessibleObject::get_accSelection(VARIANT *children) {
    if (children)
        VariantInit(children);
    return DISP_E_MEMBERNOTFOUND;
}

// A cell or button: exactly what a left click on the element posts, so the pick
// or command follows the same road, after this call has returned. A scheme
// swatch: its colour copied as Enter on it copies it.
HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
    Target found = targetOf(this, child);
    if (FAILED(found.status))
        return found.status;
    if (!pressable(found.node))
        return DISP_E_MEMBERNOTFOUND;
    MainWindow *owner = root->window;
    if (owner->introSpinner)
        return E_FAIL;
    ScreenElement *element = found.node.element;
    if (element->kind == SchemeSwatch)
        copySwatchColor(*owner, element);
    else
        postElementClick(*owner, element);
    return S_OK;
}

HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
    Target found = targetOf(this, child);
    if (FAILED(found.status))
        return found.status;
    if (flags != SELFLAG_TAKEFOCUS)
        return DISP_E_MEMBERNOTFOUND;
    if (!takesKeyboardFocus(*root->window, found.node.element))
        return E_INVALIDARG;
    moveKeyboardFocus(*root->window, found.node.element);
    return S_OK;
}

HRESULT AccessibleObject::accLocation(long *left, long *top, long *width, long *height, VARIANT child) {
    Target found = targetOf(this, child);
    if (FAILED(found.status))
        return found.status;
    if (!left || !top || !width || !height)
        return E_POINTER;
    RECT box = accessibleBox(*root->window, found.node);
    POINT corner = {box.left, box.top};
    ClientToScreen(root->window->hwnd, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
}

HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT *end) {
    Target found = targetOf(this, start);
    if (FAILED(found.status)) {
        returnNothing(end);
        return found.status;
    }
    bool intoChildren = direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
    if (intoChildren && start.lVal != CHILDID_SELF) {
        returnNothing(end);
        return E_INVALIDARG;
    }
    return returnNode(this, accessibleNavigate(*root->window, found.node, direction), end);
}

// The deepest node under the point, when it lies in this object.
HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT *child) {
    if (!root->window)
        return CO_E_OBJNOTCONNECTED;
    if (!child)
        return E_POINTER;
    MainWindow &owner = *root->window;
    POINT point = {static_cast<LONG>(x), static_cast<LONG>(y)};
    RECT client = {};
    if (!ScreenToClient(owner.hwnd, &point) || !GetClientRect(owner.hwnd, &client) || !PtInRect(&client, point))
        return returnNothing(child);
    AccessibleNode hit = accessibleNodeAt(owner, point);
    if (!accessibleContains(node, hit))
        return returnNothing(child);
    return returnNode(this, hit, child);
}

LRESULT onGetObject(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return DefWindowProcW(window.hwnd, WM_GETOBJECT, wParam, lParam);
    if (!window.accessible) {
        AccessibleObject *root = new (std::nothrow) AccessibleObject{};
        AccessibleObject **made = static_cast<AccessibleObject **>(calloc(SLOT_COUNT, sizeof(AccessibleObject *)));
        if (!root || !made) {
            delete root;
            free(made);
            return DefWindowProcW(window.hwnd, WM_GETOBJECT, wParam, lParam);
        }
        root->root = root;
        root->node = clientNode();
        root->window = &window;
        root->made = made;
        window.accessible = root;
    }
    return LresultFromObject(IID_IAccessible, wParam, window.accessible);
}

void disconnectAccessible(MainWindow &window) {
    if (!window.accessible)
        return;
    window.accessible->window = nullptr;
    window.accessible->Release();
    window.accessible = nullptr;
}
