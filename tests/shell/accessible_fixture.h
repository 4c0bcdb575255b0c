// The program after its intro with the client area's IAccessible in hand, and
// helpers that read objects and their children as an MSAA client does.
#pragma once

#include <string>
#include <vector>

#include "platform/linux/offscreen/copycontrol.h"
#include "shell/accessible.h"
#include "shell/program_fixture.h"

// The client area's children.
const LONG HEADER_BUTTONS = 5;
const LONG TABLE_ID = 6;
const LONG FIRST_SWATCH_ID = 7;
const LONG SCHEME_SWATCHES = 9;
const LONG ALERT_ID = 16;
// The banner's title and subtitle, then the texts of elements that take no input.
const LONG FIRST_BANNER_ID = 17;
const LONG FIRST_TEXT_ID = 19;
const LONG SHOWN_TEXTS = 9;
const LONG CLIENT_CHILDREN = 27;

inline VARIANT childVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The id focus and selection events give a cell.
inline LONG cellEventId(int row, int column) {
    return -(row * PALETTE_ROW_CELLS + column + 1);
}

// Reads a text property and frees its string; a missing text reads as "".
template <typename Read>
std::wstring readText(Read read) {
    BSTR text = nullptr;
    HRESULT result = read(&text);
    std::wstring copy = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return copy;
}

// An object reference that releases itself.
struct Held {
    IAccessible *object = nullptr;
    Held() = default;
    explicit Held(IAccessible *taken) : object(taken) {}
    Held(Held &&other) noexcept : object(other.object) { other.object = nullptr; }
    Held &operator=(Held &&other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Held() {
        if (object)
            object->Release();
    }
    IAccessible *operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }
};

class AccessibleTest : public ProgramTest {
protected:
    void beforeStart() override { offscreenResetCopyServices(); }

    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
        void *object = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object), S_OK);
        client = Held(static_cast<IAccessible *>(object));
        offscreenClearWinEvents();
    }

    void TearDown() override {
        client = Held();
        disconnectAccessible(mainWindow);
        ProgramTest::TearDown();
    }

    // A child's own object; empty for a simple child or none.
    static Held child(const Held &parent, LONG id) {
        IDispatch *dispatch = nullptr;
        if (parent->get_accChild(childVariant(id), &dispatch) != S_OK || !dispatch)
            return Held();
        void *found = nullptr;
        dispatch->QueryInterface(IID_IAccessible, &found);
        dispatch->Release();
        return Held(static_cast<IAccessible *>(found));
    }

    Held table() { return child(client, TABLE_ID); }
    // The table's first child is the row of column headers.
    Held row(int paletteRow) { return child(table(), paletteRow + 2); }
    // The cell in the column, reached as a client walks down the tree.
    Held cell(int paletteRow, int column) { return child(row(paletteRow), column + 1); }

    static std::wstring name(const Held &object, LONG id = CHILDID_SELF) {
        return readText([&](BSTR *text) { return object->get_accName(childVariant(id), text); });
    }
    static std::wstring value(const Held &object, LONG id = CHILDID_SELF) {
        return readText([&](BSTR *text) { return object->get_accValue(childVariant(id), text); });
    }
    static std::wstring description(const Held &object, LONG id = CHILDID_SELF) {
        return readText([&](BSTR *text) { return object->get_accDescription(childVariant(id), text); });
    }
    static LONG numberOf(const Held &object, HRESULT (IAccessible::*read)(VARIANT, VARIANT *), LONG id) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ((object.object->*read)(childVariant(id), &result), S_OK);
        EXPECT_EQ(result.vt, VT_I4);
        return result.lVal;
    }
    static std::wstring defaultAction(const Held &object, LONG id = CHILDID_SELF) {
        return readText([&](BSTR *text) { return object->get_accDefaultAction(childVariant(id), text); });
    }
    static LONG role(const Held &object, LONG id = CHILDID_SELF) { return numberOf(object, &IAccessible::get_accRole, id); }
    static LONG state(const Held &object, LONG id = CHILDID_SELF) { return numberOf(object, &IAccessible::get_accState, id); }
    static LONG childCount(const Held &object) {
        long count = -1;
        EXPECT_EQ(object->get_accChildCount(&count), S_OK);
        return count;
    }
    // The name of what a VARIANT answer stands for: an object's own, or a simple child's of asker.
    static std::wstring answerName(const Held &asker, VARIANT answer) {
        if (answer.vt == VT_DISPATCH) {
            void *found = nullptr;
            answer.pdispVal->QueryInterface(IID_IAccessible, &found);
            VariantClear(&answer);
            return name(Held(static_cast<IAccessible *>(found)));
        }
        return answer.vt == VT_I4 ? name(asker, answer.lVal) : L"(nothing)";
    }

    // A command of a button or menu, carried out.
    void command(int id) {
        SendMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
        offscreenRunUntilIdle();
    }

    Held client;
};
