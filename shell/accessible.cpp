// The client area's IAccessible: a flat list of children (shell/accesschildren.h)
// read by screen readers and magnifiers through MSAA, or through the Linux
// layer's bridge to ATK. The window keeps one object and a reference to it until
// WM_DESTROY; clients hold references of their own.
#include "shell/accessible.h"

#include <new>

#include "screen/element.h"
#include "screen/mainwindow.h"
#include "shell/accesschildren.h"
#include "shell/keyboard.h"
#include "shell/pointer.h"

namespace {

// The child a VARIANT names: element null means the client area itself.
struct ChildLookup {
    HRESULT status;
    ScreenElement *element;
};

ChildLookup lookUp(const MainWindow *window, const VARIANT &child) {
    if (!window)
        return {CO_E_OBJNOTCONNECTED, nullptr};
    if (child.vt != VT_I4)
        return {E_INVALIDARG, nullptr};
    if (child.lVal == CHILDID_SELF)
        return {S_OK, nullptr};
    ScreenElement *element = accessibleChild(*window, child.lVal);
    return {element ? S_OK : E_INVALIDARG, element};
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

// A text of a child, or of the client area, whose only text is its window's title.
template <typename Read>
HRESULT childText(const MainWindow *window, const VARIANT &child, BSTR *out, bool titleForSelf, Read read) {
    ChildLookup found = lookUp(window, child);
    if (FAILED(found.status))
        return found.status;
    WCHAR text[ACCESSIBLE_TEXT_CAPACITY] = {};
    if (found.element)
        return returnText(read(found.element, text), text, out);
    bool hasTitle = titleForSelf && GetWindowTextW(window->hwnd, text, ACCESSIBLE_TEXT_CAPACITY) > 0;
    return returnText(hasTitle, text, out);
}

HRESULT childRole(const MainWindow *window, const VARIANT &child, VARIANT *role) {
    ChildLookup found = lookUp(window, child);
    if (FAILED(found.status))
        return found.status;
    return returnNumber(found.element ? accessibleRole(found.element) : ROLE_SYSTEM_CLIENT, role);
}

HRESULT childState(const MainWindow *window, const VARIANT &child, VARIANT *state) {
    ChildLookup found = lookUp(window, child);
    if (FAILED(found.status))
        return found.status;
    return returnNumber(found.element ? accessibleState(*window, found.element) : STATE_SYSTEM_FOCUSABLE, state);
}

HRESULT focusedChild(const MainWindow *window, VARIANT *child) {
    if (!window)
        return CO_E_OBJNOTCONNECTED;
    if (!child)
        return E_POINTER;
    LONG id = accessibleChildId(*window, keyboardFocusElement(*window));
    if (id == CHILDID_SELF) {
        VariantInit(child);
        return S_FALSE;
    }
    return returnNumber(id, child);
}

HRESULT location(const MainWindow *window, long *left, long *top, long *width, long *height, const VARIANT &child) {
    ChildLookup found = lookUp(window, child);
    if (FAILED(found.status))
        return found.status;
    if (!left || !top || !width || !height)
        return E_POINTER;
    RECT box = {};
    if (found.element)
        box = found.element->rect;
    else
        GetClientRect(window->hwnd, &box);
    POINT corner = {box.left, box.top};
    ClientToScreen(window->hwnd, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
}

HRESULT hitChild(MainWindow *window, long x, long y, VARIANT *child) {
    if (!window)
        return CO_E_OBJNOTCONNECTED;
    if (!child)
        return E_POINTER;
    VariantInit(child);
    POINT point = {static_cast<LONG>(x), static_cast<LONG>(y)};
    RECT client = {};
    if (!ScreenToClient(window->hwnd, &point) || !GetClientRect(window->hwnd, &client) || !PtInRect(&client, point))
        return S_FALSE;
    int index = hitTest(*window, point.x, point.y);
    ScreenElement *element = index >= 0 ? window->elements.items[index] : nullptr;
    return returnNumber(accessibleChildId(*window, element), child);
}

int elementIndex(const MainWindow &window, const ScreenElement *element) {
    for (int i = 0; i < window.elementCount; ++i) {
        if (window.elements.items[i] == element)
            return i;
    }
    return -1;
}

// Exactly what a left click on the element posts, so the pick or command follows
// the same road, after this call has returned.
HRESULT doDefaultAction(MainWindow *window, const VARIANT &child) {
    ChildLookup found = lookUp(window, child);
    if (FAILED(found.status))
        return found.status;
    ScreenElement *element = found.element;
    if (!element || (element->kind != Button && element->kind != PaletteSwatch))
        return DISP_E_MEMBERNOTFOUND;
    if (window->introSpinner)
        return E_FAIL;
    int index = elementIndex(*window, element);
    PostMessageW(window->hwnd, WM_ELEMENT_CLICKED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(element));
    return S_OK;
}

HRESULT select(MainWindow *window, long flags, const VARIANT &child) {
    ChildLookup found = lookUp(window, child);
    if (FAILED(found.status))
        return found.status;
    if (flags != SELFLAG_TAKEFOCUS)
        return DISP_E_MEMBERNOTFOUND;
    if (!takesKeyboardFocus(*window, found.element))
        return E_INVALIDARG;
    moveKeyboardFocus(*window, found.element);
    return S_OK;
}

}  // namespace

// COM calls an object through its table of virtual methods, so this one record
// derives from IAccessible, the single exception to the program's plain records.
struct ClientAccessible final : IAccessible {
    ULONG references = 1;
    MainWindow *window = nullptr;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IAccessible)
            return E_NOINTERFACE;
        *object = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override {
        ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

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

    // The parent is the window's standard object, where the system provides one.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        if (!parent)
            return E_POINTER;
        *parent = nullptr;
        if (!window)
            return CO_E_OBJNOTCONNECTED;
        void *object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(window->hwnd, OBJID_WINDOW, IID_IDispatch, &object)))
            return S_FALSE;
        *parent = static_cast<IDispatch *>(object);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override {
        if (!window)
            return CO_E_OBJNOTCONNECTED;
        if (!count)
            return E_POINTER;
        *count = accessibleChildCount(*window);
        return S_OK;
    }
    // The children are simple elements with no object of their own.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        ChildLookup found = lookUp(window, child);
        if (FAILED(found.status))
            return found.status;
        return found.element ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        const MainWindow *owner = window;
        return childText(owner, child, name, true, [owner](const ScreenElement *element, WCHAR *text) {
            return accessibleName(*owner, element, text);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        return childText(window, child, value, false, accessibleValue);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override {
        const MainWindow *owner = window;
        return childText(owner, child, description, false, [owner](const ScreenElement *element, WCHAR *text) {
            return accessibleDescription(*owner, element, text);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        return childRole(window, child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        return childState(window, child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR *help) override { return returnText(false, nullptr, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *helpFile, VARIANT, long *topic) override {
        if (helpFile)
            *helpFile = nullptr;
        if (topic)
            *topic = -1;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR *shortcut) override {
        return returnText(false, nullptr, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override { return focusedChild(window, child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override {
        if (children)
            VariantInit(children);
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        return childText(window, child, action, false, accessibleDefaultAction);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return select(window, flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override {
        return location(window, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT *end) override {
        if (end)
            VariantInit(end);
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override {
        return hitChild(window, x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return doDefaultAction(window, child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }
};

LRESULT onGetObject(MainWindow &window, WPARAM wParam, LPARAM lParam) {
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return DefWindowProcW(window.hwnd, WM_GETOBJECT, wParam, lParam);
    if (!window.accessible) {
        window.accessible = new (std::nothrow) ClientAccessible{};
        if (!window.accessible)
            return DefWindowProcW(window.hwnd, WM_GETOBJECT, wParam, lParam);
        window.accessible->window = &window;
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
