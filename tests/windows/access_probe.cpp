// A Windows console program that reads the main window as a screen reader
// does, through MSAA from another process. It prints UTF-8, one line per
// finding, fields split by tabs.
//   access_probe children CLASS ID...  "count N", then "ID<TAB>NAME<TAB>VALUE<TAB>ROLE<TAB>ACTION"
//                                      for each child id of the client area (a
//                                      cell's event id, negative, included),
//                                      ACTION its default action's name
//   access_probe table CLASS           the palette table as a walk down the tree
//                                      shows it: "table ROLE COUNT", "headers
//                                      NAME|NAME|...", "row INDEX NAME COUNT
//                                      FIRSTROLE", "cell NAME VALUE ROLE" for the
//                                      Blue row's 500, and "hit NAME" for what a
//                                      hit test in the middle of that cell finds
//   access_probe alert CLASS MS        waits up to MS milliseconds for the
//                                      program's next EVENT_SYSTEM_ALERT, after
//                                      printing "ready"; then "alert<TAB>NAME<TAB>TEXT"
//                                      of the object that raised it, TEXT its
//                                      first child's name, or "no alert"
//   access_probe do CLASS ID           runs the default action of a child of the
//                                      client area: "done 0xHRESULT"
//   access_probe texts CLASS FIRST LAST for the client area's children FIRST to
//                                      LAST: "ID<TAB>NAME<TAB>ROLE<TAB>STATE<TAB>HIT",
//                                      HIT the child a hit test in the middle of
//                                      its location finds (0: the client area)
// Each prints "none" without a window, "no object" when the window gives none.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "probe_output.h"

namespace {

const LONG TABLE_ID = 6;
// The Blue row is the table's seventh child (the header row comes first); its 500 is the seventh cell.
const LONG BLUE_ROW_ID = 7;
const LONG SHADE_500_ID = 7;

VARIANT childVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A text property of a child as UTF-8; "" when the child has none.
std::string textOf(IAccessible *accessible, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR *),
                   LONG id) {
    BSTR text = nullptr;
    HRESULT result = (accessible->*property)(childVariant(id), &text);
    std::string converted = result == S_OK ? utf8(text) : std::string();
    SysFreeString(text);
    return converted;
}

long roleOf(IAccessible *accessible, LONG id) {
    VARIANT role;
    VariantInit(&role);
    return accessible->get_accRole(childVariant(id), &role) == S_OK && role.vt == VT_I4 ? role.lVal : -1;
}

long countOf(IAccessible *accessible) {
    long count = -1;
    accessible->get_accChildCount(&count);
    return count;
}

// A child's own object, with a reference for the caller; null for a simple child.
IAccessible *childObject(IAccessible *parent, LONG id) {
    IDispatch *dispatch = nullptr;
    if (parent->get_accChild(childVariant(id), &dispatch) != S_OK || !dispatch)
        return nullptr;
    IAccessible *object = nullptr;
    dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&object));
    dispatch->Release();
    return object;
}

std::string childLine(IAccessible *accessible, LONG id) {
    std::string line = std::to_string(id) + "\t" + textOf(accessible, &IAccessible::get_accName, id);
    line += "\t" + textOf(accessible, &IAccessible::get_accValue, id);
    line += "\t" + std::to_string(roleOf(accessible, id));
    return line + "\t" + textOf(accessible, &IAccessible::get_accDefaultAction, id) + "\n";
}

void printChildren(IAccessible *client, int count, wchar_t **ids) {
    writeOut("count " + std::to_string(countOf(client)) + "\n");
    for (int i = 0; i < count; ++i)
        writeOut(childLine(client, static_cast<LONG>(wcstol(ids[i], nullptr, 10))));
}

// The name of what a hit test or focus answer stands for.
std::string answerName(IAccessible *asker, VARIANT answer) {
    if (answer.vt == VT_DISPATCH && answer.pdispVal) {
        IAccessible *object = nullptr;
        answer.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&object));
        answer.pdispVal->Release();
        std::string name = object ? textOf(object, &IAccessible::get_accName, CHILDID_SELF) : "";
        if (object)
            object->Release();
        return name;
    }
    return answer.vt == VT_I4 ? textOf(asker, &IAccessible::get_accName, answer.lVal) : "(nothing)";
}

void printTable(IAccessible *client) {
    IAccessible *table = childObject(client, TABLE_ID);
    if (!table) {
        writeOut("no table\n");
        return;
    }
    long rows = countOf(table);
    writeOut("table " + std::to_string(roleOf(table, CHILDID_SELF)) + " " + std::to_string(rows) + "\n");
    for (LONG id = 1; id <= rows; ++id) {
        IAccessible *row = childObject(table, id);
        if (!row)
            continue;
        if (id == 1) {
            std::string names;
            for (LONG column = 1; column <= countOf(row); ++column)
                names += (column > 1 ? "|" : "") + textOf(row, &IAccessible::get_accName, column);
            writeOut("headers " + names + "\n");
        } else {
            writeOut("row " + std::to_string(id - 2) + " " + textOf(row, &IAccessible::get_accName, CHILDID_SELF) +
                     " " + std::to_string(countOf(row)) + " " + std::to_string(roleOf(row, 1)) + "\n");
        }
        row->Release();
    }
    IAccessible *blue = childObject(table, BLUE_ROW_ID);
    IAccessible *cell = blue ? childObject(blue, SHADE_500_ID) : nullptr;
    if (cell) {
        writeOut("cell " + textOf(cell, &IAccessible::get_accName, CHILDID_SELF) + " " +
                 textOf(cell, &IAccessible::get_accValue, CHILDID_SELF) + " " +
                 std::to_string(roleOf(cell, CHILDID_SELF)) + "\n");
        long left = 0, top = 0, width = 0, height = 0;
        cell->accLocation(&left, &top, &width, &height, childVariant(CHILDID_SELF));
        VARIANT hit;
        VariantInit(&hit);
        client->accHitTest(left + width / 2, top + height / 2, &hit);
        writeOut("hit " + answerName(client, hit) + "\n");
        cell->Release();
    }
    if (blue)
        blue->Release();
    table->Release();
}

// The alert's name and its text child's, read when its event arrives; the hook
// runs in this thread's message loop.
std::string alertText;
bool alertSeen = false;

void CALLBACK onAlert(HWINEVENTHOOK, DWORD, HWND hwnd, LONG objectId, LONG childId, DWORD, DWORD) {
    IAccessible *source = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromEvent(hwnd, objectId, childId, &source, &child)) || !source)
        return;
    LONG id = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
    alertText = textOf(source, &IAccessible::get_accName, id);
    IAccessible *alert = id == CHILDID_SELF ? source : childObject(source, id);
    alertText += "\t" + (alert ? textOf(alert, &IAccessible::get_accName, 1) : std::string("(no object)"));
    if (alert && alert != source)
        alert->Release();
    alertSeen = true;
    source->Release();
}

void watchAlert(HWND window, DWORD milliseconds) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, onAlert, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    writeOut(hook ? "ready\n" : "no hook\n");
    DWORD deadline = GetTickCount() + milliseconds;
    while (hook && !alertSeen && static_cast<LONG>(deadline - GetTickCount()) > 0) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (hook)
        UnhookWinEvent(hook);
    writeOut(alertSeen ? "alert\t" + alertText + "\n" : "no alert\n");
}

void doDefaultAction(IAccessible *client, LONG id) {
    HRESULT result = client->accDoDefaultAction(childVariant(id));
    char line[64];
    snprintf(line, sizeof line, "done 0x%08lX\n", static_cast<unsigned long>(result));
    writeOut(line);
}

long stateOf(IAccessible *accessible, LONG id) {
    VARIANT state;
    VariantInit(&state);
    return accessible->get_accState(childVariant(id), &state) == S_OK && state.vt == VT_I4 ? state.lVal : -1;
}

// The child id a hit test at the middle of the child's location finds; -1 for none or an object.
long hitInMiddle(IAccessible *client, LONG id) {
    long left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, childVariant(id));
    VARIANT hit;
    VariantInit(&hit);
    if (client->accHitTest(left + width / 2, top + height / 2, &hit) != S_OK || hit.vt != VT_I4) {
        VariantClear(&hit);
        return -1;
    }
    return hit.lVal;
}

void printTexts(IAccessible *client, LONG first, LONG last) {
    for (LONG id = first; id <= last; ++id) {
        writeOut(std::to_string(id) + "\t" + textOf(client, &IAccessible::get_accName, id) + "\t" +
                 std::to_string(roleOf(client, id)) + "\t" + std::to_string(stateOf(client, id)) + "\t" +
                 std::to_string(hitInMiddle(client, id)) + "\n");
    }
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc < 3) {
        writeOut("usage: access_probe children|table|alert|do|texts CLASS ...\n");
        return 2;
    }
    CoInitialize(nullptr);
    HWND window = FindWindowW(argv[2], nullptr);
    IAccessible *client = nullptr;
    HRESULT found = window ? AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                        reinterpret_cast<void **>(&client))
                           : E_FAIL;
    int code = 0;
    if (!window) {
        writeOut("none\n");
    } else if (FAILED(found) || !client) {
        char line[64];
        snprintf(line, sizeof line, "no object 0x%08lX\n", static_cast<unsigned long>(found));
        writeOut(line);
        code = 1;
    } else if (wcscmp(argv[1], L"children") == 0) {
        printChildren(client, argc - 3, argv + 3);
    } else if (wcscmp(argv[1], L"table") == 0) {
        printTable(client);
    } else if (wcscmp(argv[1], L"alert") == 0 && argc > 3) {
        watchAlert(window, static_cast<DWORD>(wcstoul(argv[3], nullptr, 10)));
    } else if (wcscmp(argv[1], L"do") == 0 && argc > 3) {
        doDefaultAction(client, static_cast<LONG>(wcstol(argv[3], nullptr, 10)));
    } else if (wcscmp(argv[1], L"texts") == 0 && argc > 4) {
        printTexts(client, static_cast<LONG>(wcstol(argv[3], nullptr, 10)),
                   static_cast<LONG>(wcstol(argv[4], nullptr, 10)));
    } else {
        code = 2;
    }
    if (client)
        client->Release();
    CoUninitialize();
    return code;
}
