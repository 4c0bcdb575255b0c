// COM strings and variants, and the Active Accessibility calls a server and its
// clients make, in-process: an object reference is the interface pointer itself.
// The strings and variants are oleaut32's, NotifyWinEvent is user32's and the
// rest oleacc's; they stay in one file, the COM side of accessibility.
//   [X] SysAllocString, SysFreeString, SysStringLen: length-prefixed wide strings
//   [X] VariantInit, VariantClear: VT_EMPTY, VT_I4, VT_BSTR, VT_DISPATCH, VT_UNKNOWN
//   [X] IID_IUnknown, IID_IDispatch, IID_IAccessible and GUID comparison
//   [X] LresultFromObject: a new reference to the interface asked for, as the LRESULT
//   [X] ObjectFromLresult: the interface asked for; the LRESULT's reference is used up
//   [X] AccessibleObjectFromWindow OBJID_CLIENT, through WM_GETOBJECT
//   [ ] AccessibleObjectFromWindow for other objects (no standard window object here)
//   [X] NotifyWinEvent: handed to the backend (ATK signals, or a test record)
//   [ ] marshalling to other processes, type libraries, IDispatch::Invoke
#include <cstdlib>
#include <cstring>

#include "platform/linux/backend.h"
#include "platform/linux/user/windowrecords.h"

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

bool operator==(const GUID &a, const GUID &b) {
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           memcmp(a.Data4, b.Data4, sizeof(a.Data4)) == 0;
}

namespace {

// A BSTR points just past a 32-bit count of its bytes, the terminator excluded.
const size_t PREFIX_BYTES = sizeof(UINT32);

UINT32 *prefixOf(BSTR text) {
    return reinterpret_cast<UINT32 *>(reinterpret_cast<char *>(text) - PREFIX_BYTES);
}

}  // namespace

BSTR SysAllocString(const OLECHAR *text) {
    if (!text)
        return nullptr;
    size_t length = wcslen(text);
    if (length > (UINT32_MAX - PREFIX_BYTES) / sizeof(OLECHAR) - 1)
        return nullptr;
    char *block = static_cast<char *>(malloc(PREFIX_BYTES + (length + 1) * sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    UINT32 bytes = static_cast<UINT32>(length * sizeof(OLECHAR));
    memcpy(block, &bytes, PREFIX_BYTES);
    BSTR copy = reinterpret_cast<BSTR>(block + PREFIX_BYTES);
    memcpy(copy, text, (length + 1) * sizeof(OLECHAR));
    return copy;
}

void SysFreeString(BSTR text) {
    if (text)
        free(prefixOf(text));
}

UINT SysStringLen(BSTR text) {
    return text ? *prefixOf(text) / sizeof(OLECHAR) : 0;
}

void VariantInit(VARIANT *variant) {
    if (!variant)
        return;
    memset(variant, 0, sizeof(*variant));
    variant->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT *variant) {
    if (!variant)
        return E_INVALIDARG;
    if (variant->vt == VT_BSTR)
        SysFreeString(variant->bstrVal);
    else if ((variant->vt == VT_DISPATCH || variant->vt == VT_UNKNOWN) && variant->punkVal)
        variant->punkVal->Release();
    VariantInit(variant);
    return S_OK;
}

LRESULT WINAPI LresultFromObject(REFIID riid, WPARAM, LPUNKNOWN object) {
    if (!object)
        return E_INVALIDARG;
    void *reference = nullptr;
    HRESULT result = object->QueryInterface(riid, &reference);
    if (FAILED(result))
        return result;
    if (!reference)
        return E_UNEXPECTED;
    return reinterpret_cast<LRESULT>(reference);
}

// The LRESULT holds one reference of the interface its server was asked for; the
// caller gets a reference of its own and that one is released, so each LRESULT
// serves one call, as on Windows.
HRESULT WINAPI ObjectFromLresult(LRESULT result, REFIID riid, WPARAM, void **object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (result <= 0)
        return E_INVALIDARG;
    IUnknown *reference = reinterpret_cast<IUnknown *>(result);
    HRESULT found = reference->QueryInterface(riid, object);
    reference->Release();
    return found;
}

HRESULT WINAPI AccessibleObjectFromWindow(HWND hwnd, DWORD objectId, REFIID riid, void **object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!findWindow(hwnd))
        return E_INVALIDARG;
    if (static_cast<LONG>(objectId) != OBJID_CLIENT)
        return E_FAIL;
    LRESULT result = SendMessageW(hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(static_cast<LONG>(objectId)));
    if (result <= 0)
        return E_FAIL;
    return ObjectFromLresult(result, riid, 0, object);
}

void WINAPI NotifyWinEvent(DWORD event, HWND hwnd, LONG objectId, LONG childId) {
    WindowRecord *window = findWindow(hwnd);
    if (window && backend().winEvent)
        backend().winEvent(window, event, objectId, childId);
}
