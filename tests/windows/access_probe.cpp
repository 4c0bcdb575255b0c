// A Windows console program that reads the main window as a screen reader
// does, through MSAA from another process: AccessibleObjectFromWindow for the
// client area, then the child count and, for each child id given, its name,
// value and role. It prints UTF-8, one line per child, fields split by tabs.
//   access_probe CLASS ID...   "count N", then "ID<TAB>NAME<TAB>VALUE<TAB>ROLE"
//                              lines; "none" without a window, "no object"
//                              when the window gives none
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>

static void writeOut(const std::string &text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

static std::string utf8(const wchar_t *text) {
    if (!text)
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();
    return result;
}

// A text property of a child as UTF-8; "" when the child has none.
static std::string textOf(IAccessible *accessible, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR *),
                          VARIANT child) {
    BSTR text = nullptr;
    HRESULT result = (accessible->*property)(child, &text);
    std::string converted = result == S_OK ? utf8(text) : std::string();
    SysFreeString(text);
    return converted;
}

static std::string childLine(IAccessible *accessible, LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    std::string line = std::to_string(id) + "\t" + textOf(accessible, &IAccessible::get_accName, child);
    line += "\t" + textOf(accessible, &IAccessible::get_accValue, child);
    VARIANT role;
    VariantInit(&role);
    long roleNumber = accessible->get_accRole(child, &role) == S_OK && role.vt == VT_I4 ? role.lVal : -1;
    return line + "\t" + std::to_string(roleNumber) + "\n";
}

static int printChildren(const wchar_t *className, int count, wchar_t **ids) {
    HWND window = FindWindowW(className, nullptr);
    if (!window) {
        writeOut("none\n");
        return 0;
    }
    IAccessible *accessible = nullptr;
    HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                               reinterpret_cast<void **>(&accessible));
    if (FAILED(found) || !accessible) {
        char line[64];
        snprintf(line, sizeof line, "no object 0x%08lX\n", static_cast<unsigned long>(found));
        writeOut(line);
        return 1;
    }
    long children = 0;
    accessible->get_accChildCount(&children);
    writeOut("count " + std::to_string(children) + "\n");
    for (int i = 0; i < count; ++i)
        writeOut(childLine(accessible, static_cast<LONG>(wcstol(ids[i], nullptr, 10))));
    accessible->Release();
    return 0;
}

int wmain(int argc, wchar_t **argv) {
    if (argc < 2) {
        writeOut("usage: access_probe CLASS ID...\n");
        return 2;
    }
    CoInitialize(nullptr);
    int code = printChildren(argv[1], argc - 2, argv + 2);
    CoUninitialize();
    return code;
}
