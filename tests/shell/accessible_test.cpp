// The client area's IAccessible as a screen reader reaches it: through
// AccessibleObjectFromWindow, by child ids, with the events NotifyWinEvent reports.
#include <string>
#include <vector>

#include "core/commands.h"
#include "shell/accessible.h"
#include "shell/keyboard.h"
#include "shell/program_fixture.h"

namespace {

const LONG HEADER_BUTTONS = 5;
// 16 rows with a name cell, ten shades and four accents, three rows without accents.
const LONG PALETTE_CELLS = 16 * 15 + 3 * 11;
const LONG SCHEME_SWATCHES = 9;
const int BLUE_ROW = 5;

// Rows before the three without accents all have fifteen cells.
LONG cellId(int row, int shade) {
    return HEADER_BUTTONS + row * PALETTE_ROW_CELLS + shade + 1;
}

VARIANT childVariant(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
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

class AccessibleTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        finishIntro();
        void *object = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object), S_OK);
        accessible = static_cast<IAccessible *>(object);
        offscreenClearWinEvents();
    }

    void TearDown() override {
        if (accessible)
            accessible->Release();
        disconnectAccessible(mainWindow);
        ProgramTest::TearDown();
    }

    std::wstring name(LONG id) {
        return readText([&](BSTR *text) { return accessible->get_accName(childVariant(id), text); });
    }
    std::wstring value(LONG id) {
        return readText([&](BSTR *text) { return accessible->get_accValue(childVariant(id), text); });
    }
    std::wstring description(LONG id) {
        return readText([&](BSTR *text) { return accessible->get_accDescription(childVariant(id), text); });
    }
    std::wstring defaultAction(LONG id) {
        return readText([&](BSTR *text) { return accessible->get_accDefaultAction(childVariant(id), text); });
    }
    LONG numberOf(HRESULT (IAccessible::*read)(VARIANT, VARIANT *), LONG id) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ((accessible->*read)(childVariant(id), &result), S_OK);
        EXPECT_EQ(result.vt, VT_I4);
        return result.lVal;
    }
    LONG role(LONG id) { return numberOf(&IAccessible::get_accRole, id); }
    LONG state(LONG id) { return numberOf(&IAccessible::get_accState, id); }
    RECT location(LONG id) {
        long left = 0, top = 0, width = 0, height = 0;
        EXPECT_EQ(accessible->accLocation(&left, &top, &width, &height, childVariant(id)), S_OK);
        return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + width),
                    static_cast<LONG>(top + height)};
    }
    LONG hit(LONG x, LONG y) {
        VARIANT child;
        VariantInit(&child);
        EXPECT_EQ(accessible->accHitTest(x, y, &child), S_OK);
        return child.vt == VT_I4 ? child.lVal : -1;
    }
    std::vector<LONG> eventChildren(DWORD event) {
        std::vector<LONG> children;
        for (const OffscreenWinEvent &record : offscreenWinEvents()) {
            if (record.event == event && record.hwnd == hwnd && record.objectId == OBJID_CLIENT)
                children.push_back(record.childId);
        }
        return children;
    }
    void switchLanguage(int command) {
        SendMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(command), 0);
        offscreenRunUntilIdle();
    }

    IAccessible *accessible = nullptr;
};

TEST_F(AccessibleTest, countsButtonsVisibleCellsAndSchemeSwatches) {
    long count = 0;
    ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, HEADER_BUTTONS + PALETTE_CELLS + SCHEME_SWATCHES);
    EXPECT_EQ(name(count), L"Tint & Shades #ABD6FA");
    EXPECT_EQ(name(count + 1), L"");
    EXPECT_EQ(name(-3), L"");
}

struct NameCase {
    LONG id;
    const WCHAR *english;
    const WCHAR *chinese;
    const WCHAR *value;
    LONG role;
};

const NameCase NAME_CASES[] = {
    {1, L"Random Color", L"随机配色", L"", ROLE_SYSTEM_PUSHBUTTON},
    {3, L"简体中文", L"简体中文", L"", ROLE_SYSTEM_PUSHBUTTON},
    {5, L"About", L"关于", L"", ROLE_SYSTEM_PUSHBUTTON},
    {cellId(0, SHADE_NAME), L"Red", L"红色", L"#F44336", ROLE_SYSTEM_CELL},
    {cellId(BLUE_ROW, SHADE_400), L"Blue 400", L"蓝色 400", L"#42A5F5", ROLE_SYSTEM_CELL},
    {cellId(BLUE_ROW, SHADE_500), L"Blue 500", L"蓝色 500", L"#2196F3", ROLE_SYSTEM_CELL},
    {cellId(BLUE_ROW, SHADE_A700), L"Blue A700", L"蓝色 A700", L"#2962FF", ROLE_SYSTEM_CELL},
    // The rows without accents have eleven cells: Blue Grey 900 is the last cell.
    {HEADER_BUTTONS + PALETTE_CELLS, L"Blue Grey 900", L"蓝灰 900", L"#263238", ROLE_SYSTEM_CELL},
    {HEADER_BUTTONS + PALETTE_CELLS + 1, L"Primary Shade #2196F3", L"主要深色 #2196F3", L"#2196F3",
     ROLE_SYSTEM_STATICTEXT},
    {HEADER_BUTTONS + PALETTE_CELLS + 6, L"Accent Light #84FFFF", L"重点浅色 #84FFFF", L"#84FFFF",
     ROLE_SYSTEM_STATICTEXT},
};

TEST_F(AccessibleTest, namesValuesAndRolesInBothLanguages) {
    for (const NameCase &entry : NAME_CASES) {
        SCOPED_TRACE(entry.id);
        EXPECT_EQ(name(entry.id), entry.english);
        EXPECT_EQ(value(entry.id), entry.value);
        EXPECT_EQ(role(entry.id), entry.role);
    }
    switchLanguage(CMD_LANG_CHINESE);
    for (const NameCase &entry : NAME_CASES) {
        SCOPED_TRACE(entry.id);
        EXPECT_EQ(name(entry.id), entry.chinese);
        EXPECT_EQ(value(entry.id), entry.value);
    }
    EXPECT_EQ(name(CHILDID_SELF), L"绚格工具");
    EXPECT_EQ(role(CHILDID_SELF), ROLE_SYSTEM_CLIENT);
}

TEST_F(AccessibleTest, languageSwitchRenamesEveryChild) {
    switchLanguage(CMD_LANG_CHINESE);
    std::vector<LONG> renamed = eventChildren(EVENT_OBJECT_NAMECHANGE);
    ASSERT_EQ(renamed.size(), static_cast<size_t>(HEADER_BUTTONS + PALETTE_CELLS + SCHEME_SWATCHES));
    EXPECT_EQ(renamed.front(), 1);
    EXPECT_EQ(renamed.back(), HEADER_BUTTONS + PALETTE_CELLS + SCHEME_SWATCHES);
}

TEST_F(AccessibleTest, pickMarksCellsSelectedWithTheirSchemeRole) {
    LONG indigo700 = cellId(INDIGO_ROW, SHADE_500 + 2);
    LONG indigo400 = cellId(INDIGO_ROW, SHADE_400);
    LONG indigo900 = cellId(INDIGO_ROW, SHADE_900);
    EXPECT_EQ(state(indigo700) & STATE_SYSTEM_SELECTED, 0);
    click(INDIGO_700_POINT);

    EXPECT_NE(state(indigo700) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_NE(state(indigo400) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(state(cellId(INDIGO_ROW, SHADE_500)) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(description(indigo700), L"Primary Shade");
    EXPECT_EQ(description(indigo400), L"Primary Light");
    EXPECT_EQ(description(indigo900), L"Primary Dark");
    EXPECT_EQ(description(cellId(INDIGO_ROW, SHADE_500)), L"");
    EXPECT_EQ(eventChildren(EVENT_OBJECT_SELECTIONADD), (std::vector<LONG>{indigo400, indigo700, indigo900}));

    // Indigo 500 is a step lighter: 400 loses its mark, 700 turns from primary to dark companion.
    offscreenClearWinEvents();
    click(INDIGO_500_POINT);
    EXPECT_EQ(description(indigo700), L"Primary Dark");
    EXPECT_EQ(eventChildren(EVENT_OBJECT_SELECTIONREMOVE), (std::vector<LONG>{indigo400, indigo900}));
    EXPECT_EQ(eventChildren(EVENT_OBJECT_DESCRIPTIONCHANGE), (std::vector<LONG>{indigo700}));
    EXPECT_EQ(eventChildren(EVENT_OBJECT_VALUECHANGE).size(), static_cast<size_t>(SCHEME_SWATCHES));
}

TEST_F(AccessibleTest, defaultActionPicksExactlyAsAClick) {
    click(INDIGO_700_POINT);
    ColorScheme clicked = mainWindow.scheme;
    std::vector<int> clickedMarks;
    for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade)
        clickedMarks.push_back(swatch(INDIGO_ROW, shade)->selectionMark);
    click(INDIGO_500_POINT);

    EXPECT_EQ(defaultAction(cellId(INDIGO_ROW, SHADE_500 + 2)), L"Pick");
    ASSERT_EQ(accessible->accDoDefaultAction(childVariant(cellId(INDIGO_ROW, SHADE_500 + 2))), S_OK);
    offscreenRunUntilIdle();
    EXPECT_EQ(memcmp(&mainWindow.scheme, &clicked, sizeof(clicked)), 0);
    for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade)
        EXPECT_EQ(swatch(INDIGO_ROW, shade)->selectionMark, clickedMarks[shade]) << shade;

    EXPECT_EQ(defaultAction(3), L"Press");
    ASSERT_EQ(accessible->accDoDefaultAction(childVariant(3)), S_OK);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.language, CMD_LANG_CHINESE);
    EXPECT_EQ(accessible->accDoDefaultAction(childVariant(HEADER_BUTTONS + PALETTE_CELLS + 1)), DISP_E_MEMBERNOTFOUND);
}

TEST_F(AccessibleTest, locationsFollowAResizeAndHitTestBack) {
    LONG blue500 = cellId(BLUE_ROW, SHADE_500);
    RECT before = location(blue500);
    offscreenResize(hwnd, 1000, 760);
    offscreenRunUntilIdle();
    UpdateWindow(hwnd);
    RECT after = location(blue500);
    EXPECT_GT(after.right - after.left, before.right - before.left);

    POINT corner = {swatch(BLUE_ROW, SHADE_500)->rect.left, swatch(BLUE_ROW, SHADE_500)->rect.top};
    ClientToScreen(hwnd, &corner);
    EXPECT_EQ(after.left, corner.x);
    EXPECT_EQ(after.top, corner.y);
    EXPECT_EQ(hit((after.left + after.right) / 2, (after.top + after.bottom) / 2), blue500);
    RECT client = location(CHILDID_SELF);
    EXPECT_EQ(client.right - client.left, 1000 - 16);
    EXPECT_EQ(hit(client.left + BANNER_POINT.x, client.top + BANNER_POINT.y), CHILDID_SELF);
    VARIANT outside;
    EXPECT_EQ(accessible->accHitTest(client.left - 5, client.top - 5, &outside), S_FALSE);
    EXPECT_EQ(outside.vt, VT_EMPTY);
}

TEST_F(AccessibleTest, focusFollowsTheKeyboardBothWays) {
    LONG blue500 = cellId(BLUE_ROW, SHADE_500);
    moveKeyboardFocus(mainWindow, swatch(BLUE_ROW, SHADE_500));
    VARIANT focused;
    ASSERT_EQ(accessible->get_accFocus(&focused), S_OK);
    EXPECT_EQ(focused.vt, VT_I4);
    EXPECT_EQ(focused.lVal, blue500);
    EXPECT_NE(state(blue500) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_NE(state(blue500) & STATE_SYSTEM_FOCUSABLE, 0);
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS), std::vector<LONG>{blue500});

    offscreenKey(hwnd, VK_RIGHT, 0);
    offscreenRunUntilIdle();
    ASSERT_EQ(accessible->get_accFocus(&focused), S_OK);
    EXPECT_EQ(focused.lVal, blue500 + 1);
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS), (std::vector<LONG>{blue500, blue500 + 1}));

    ASSERT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, childVariant(2)), S_OK);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.copyButton);
    EXPECT_EQ(state(blue500 + 1) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS), (std::vector<LONG>{blue500, blue500 + 1, 2}));
    LONG primarySwatch = HEADER_BUTTONS + PALETTE_CELLS + 1;
    ASSERT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, childVariant(primarySwatch)), S_OK);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.primarySwatch);
    EXPECT_NE(state(primarySwatch) & STATE_SYSTEM_FOCUSED, 0);
}

TEST_F(AccessibleTest, clientsKeepAnObjectThatOutlivesTheWindow) {
    IAccessible *kept = nullptr;
    ASSERT_EQ(accessible->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&kept)), S_OK);
    DestroyWindow(hwnd);
    long count = 0;
    EXPECT_EQ(kept->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    BSTR text = nullptr;
    EXPECT_EQ(kept->get_accName(childVariant(1), &text), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(kept->Release(), 1u);
    EXPECT_EQ(accessible->Release(), 0u);
    accessible = nullptr;
}

}  // namespace
