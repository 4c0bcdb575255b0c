// The layer's COM pieces: strings, variants, and the reference an LRESULT carries
// from a server's WM_GETOBJECT to its client.
#include <gtest/gtest.h>

#include "platform/linux/offscreen/control.h"
#include "platform/win32.h"

namespace {

// Counts its references; answers IUnknown and IDispatch only.
struct CountedObject final : IDispatch {
    ULONG references = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override {
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDispatch)
            return E_NOINTERFACE;
        *object = static_cast<IDispatch *>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                     UINT *) override {
        return E_NOTIMPL;
    }
};

TEST(ComStrings, allocateCopiesAndCountsCharacters) {
    const WCHAR source[] = L"蓝色 500";
    BSTR copy = SysAllocString(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(SysStringLen(copy), 6u);
    EXPECT_STREQ(copy, source);
    SysFreeString(copy);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}

TEST(ComVariants, clearFreesStringsAndReleasesObjects) {
    VARIANT text;
    VariantInit(&text);
    EXPECT_EQ(text.vt, VT_EMPTY);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"#2196F3");
    EXPECT_EQ(VariantClear(&text), S_OK);
    EXPECT_EQ(text.vt, VT_EMPTY);

    CountedObject object;
    VARIANT dispatch;
    VariantInit(&dispatch);
    dispatch.vt = VT_DISPATCH;
    dispatch.pdispVal = &object;
    object.AddRef();
    EXPECT_EQ(VariantClear(&dispatch), S_OK);
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(ComObjectReferences, eachLresultCarriesOneReferenceForOneClient) {
    CountedObject object;
    LRESULT reference = LresultFromObject(IID_IDispatch, 0, &object);
    ASSERT_GT(reference, 0);
    EXPECT_EQ(object.references, 2u);

    void *received = nullptr;
    ASSERT_EQ(ObjectFromLresult(reference, IID_IUnknown, 0, &received), S_OK);
    EXPECT_EQ(received, static_cast<IUnknown *>(&object));
    EXPECT_EQ(object.references, 2u);
    static_cast<IUnknown *>(received)->Release();
    EXPECT_EQ(object.references, 1u);

    EXPECT_EQ(LresultFromObject(IID_IAccessible, 0, &object), static_cast<LRESULT>(E_NOINTERFACE));
    EXPECT_EQ(LresultFromObject(IID_IDispatch, 0, nullptr), static_cast<LRESULT>(E_INVALIDARG));
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(ObjectFromLresult(static_cast<LRESULT>(E_FAIL), IID_IUnknown, 0, &received), E_INVALIDARG);
    EXPECT_EQ(received, nullptr);
}

LRESULT CALLBACK silentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A window that does not answer WM_GETOBJECT has no object; events go to the record.
TEST(ComWindows, windowWithoutObjectAndEventRecord) {
    offscreenReset();
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = silentProcedure;
    windowClass.lpszClassName = L"ComTest";
    ASSERT_NE(RegisterClassExW(&windowClass), 0);
    HWND hwnd = CreateWindowExW(0, L"ComTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
    void *object = reinterpret_cast<void *>(1);
    EXPECT_EQ(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object), E_FAIL);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(AccessibleObjectFromWindow(nullptr, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object),
              E_INVALIDARG);

    NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, 7);
    NotifyWinEvent(EVENT_OBJECT_FOCUS, nullptr, OBJID_CLIENT, 8);
    ASSERT_EQ(offscreenWinEvents().size(), 1u);
    EXPECT_EQ(offscreenWinEvents()[0].childId, 7);
    offscreenReset();
    EXPECT_TRUE(offscreenWinEvents().empty());
}

}  // namespace
