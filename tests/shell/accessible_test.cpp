// The client area's accessible tree as a screen reader walks it: the children
// of the client area, the palette as a table of rows and cells, their names,
// values and roles in both languages, places, hit testing, navigation, focus,
// and objects that outlive the window.
#include <cstring>

#include "core/commands.h"
#include "shell/accessible_fixture.h"
#include "shell/keyboard.h"

namespace {

TEST_F(AccessibleTest, clientAreaHoldsButtonsTheTableSwatchesAndTheAlert) {
    EXPECT_EQ(childCount(client), CLIENT_CHILDREN);
    for (LONG id = 1; id <= CLIENT_CHILDREN; ++id) {
        SCOPED_TRACE(id);
        LONG expected = id <= HEADER_BUTTONS ? ROLE_SYSTEM_PUSHBUTTON
                        : id == TABLE_ID     ? ROLE_SYSTEM_TABLE
                        : id == ALERT_ID     ? ROLE_SYSTEM_ALERT
                                             : ROLE_SYSTEM_STATICTEXT;
        EXPECT_EQ(role(client, id), expected);
        EXPECT_EQ(static_cast<bool>(child(client, id)), id == TABLE_ID) << "only the table is an object of its own";
    }
    EXPECT_EQ(name(client, FIRST_SWATCH_ID + SCHEME_SWATCHES - 1), L"Tint & Shades #ABD6FA");
    EXPECT_EQ(name(client, ALERT_ID), L"") << "nothing confirmed yet";
    IDispatch *none = nullptr;
    EXPECT_EQ(client->get_accChild(childVariant(CLIENT_CHILDREN + 1), &none), E_INVALIDARG);
    EXPECT_EQ(client->get_accChild(childVariant(cellEventId(PALETTE_FIRST_ROW_WITHOUT_ACCENTS, SHADE_A100)), &none),
              E_INVALIDARG)
        << "hidden accents do not exist";
}

// 19 rows of 15 columns; the three rows without accents hold eleven cells.
TEST_F(AccessibleTest, tableHasAHeaderRowThenOneRowPerHue) {
    Held grid = table();
    ASSERT_TRUE(grid);
    EXPECT_EQ(childCount(grid), PALETTE_ROW_COUNT + 1);
    Held headers = child(grid, 1);
    ASSERT_TRUE(headers);
    EXPECT_EQ(role(headers), ROLE_SYSTEM_ROW);
    EXPECT_EQ(childCount(headers), PALETTE_ROW_CELLS);
    const WCHAR *const captions[PALETTE_ROW_CELLS] = {L"",    L"50",  L"100", L"200",  L"300",  L"400",  L"500", L"600",
                                                      L"700", L"800", L"900", L"A100", L"A200", L"A400", L"A700"};
    for (LONG column = 0; column < PALETTE_ROW_CELLS; ++column) {
        EXPECT_EQ(role(headers, column + 1), ROLE_SYSTEM_COLUMNHEADER);
        EXPECT_EQ(name(headers, column + 1), captions[column]);
        EXPECT_NE(state(headers, column + 1) & STATE_SYSTEM_INVISIBLE, 0) << "not drawn";
    }
    for (int paletteRow = 0; paletteRow < PALETTE_ROW_COUNT; ++paletteRow) {
        SCOPED_TRACE(paletteRow);
        Held hue = row(paletteRow);
        ASSERT_TRUE(hue);
        EXPECT_EQ(role(hue), ROLE_SYSTEM_ROW);
        EXPECT_EQ(childCount(hue), paletteRow < PALETTE_FIRST_ROW_WITHOUT_ACCENTS ? 15 : 11);
        EXPECT_EQ(role(cell(paletteRow, SHADE_NAME)), ROLE_SYSTEM_ROWHEADER);
        EXPECT_EQ(role(cell(paletteRow, SHADE_500)), ROLE_SYSTEM_CELL);
    }
    EXPECT_EQ(name(row(BLUE_ROW)), L"Blue");
    EXPECT_EQ(name(grid), L"Palette");
}

struct CellCase {
    int row;
    int column;
    const WCHAR *english;
    const WCHAR *chinese;
    const WCHAR *value;
};

const CellCase CELL_CASES[] = {
    {0, SHADE_NAME, L"Red", L"红色", L"#F44336"},
    {BLUE_ROW, SHADE_400, L"Blue 400", L"蓝色 400", L"#42A5F5"},
    {BLUE_ROW, SHADE_500, L"Blue 500", L"蓝色 500", L"#2196F3"},
    {BLUE_ROW, SHADE_A700, L"Blue A700", L"蓝色 A700", L"#2962FF"},
    {BLUE_GREY_ROW, SHADE_900, L"Blue Grey 900", L"蓝灰 900", L"#263238"},
};

// A cell reached down the tree and the same cell named by its event id on the
// client area say the same, in either language.
TEST_F(AccessibleTest, cellsSayTheirNameAndColourInBothLanguages) {
    for (int language : {CMD_LANG_ENGLISH, CMD_LANG_CHINESE}) {
        command(language);
        for (const CellCase &entry : CELL_CASES) {
            SCOPED_TRACE(entry.english);
            Held found = cell(entry.row, entry.column);
            ASSERT_TRUE(found);
            const WCHAR *expected = language == CMD_LANG_CHINESE ? entry.chinese : entry.english;
            EXPECT_EQ(name(found), expected);
            EXPECT_EQ(value(found), entry.value);
            EXPECT_EQ(name(client, cellEventId(entry.row, entry.column)), expected);
            EXPECT_EQ(value(client, cellEventId(entry.row, entry.column)), entry.value);
        }
    }
    EXPECT_EQ(name(client, TABLE_ID), L"色板");
    std::vector<LONG> renamed = eventChildren(EVENT_OBJECT_NAMECHANGE);
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), TABLE_ID), renamed.end()) << "clients hear the table renamed";
    EXPECT_EQ(name(client, FIRST_SWATCH_ID), L"主要深色 #2196F3");
    EXPECT_EQ(value(client, FIRST_SWATCH_ID), L"#2196F3");
    EXPECT_EQ(name(client), L"绚格工具");
}

// Events name a cell by its event id: the client area must hand out the very
// object a client reached by walking down, or the event seems to come from elsewhere.
TEST_F(AccessibleTest, anEventIdGivesTheSameObjectAsTheWalkDown) {
    Held walked = cell(BLUE_ROW, SHADE_500);
    Held byId = child(client, cellEventId(BLUE_ROW, SHADE_500));
    ASSERT_TRUE(walked);
    ASSERT_TRUE(byId);
    void *first = nullptr;
    void *second = nullptr;
    walked->QueryInterface(IID_IUnknown, &first);
    byId->QueryInterface(IID_IUnknown, &second);
    EXPECT_EQ(first, second);
    static_cast<IUnknown *>(first)->Release();
    static_cast<IUnknown *>(second)->Release();

    IDispatch *parent = nullptr;
    ASSERT_EQ(walked->get_accParent(&parent), S_OK);
    void *parentAccessible = nullptr;
    parent->QueryInterface(IID_IAccessible, &parentAccessible);
    parent->Release();
    EXPECT_EQ(name(Held(static_cast<IAccessible *>(parentAccessible))), L"Blue");
}

TEST_F(AccessibleTest, pickMarksCellsSelectedWithTheirSchemeRole) {
    LONG indigo700 = cellEventId(INDIGO_ROW, SHADE_500 + 2);
    LONG indigo400 = cellEventId(INDIGO_ROW, SHADE_400);
    LONG indigo900 = cellEventId(INDIGO_ROW, SHADE_900);
    EXPECT_EQ(state(client, indigo700) & STATE_SYSTEM_SELECTED, 0);
    click(INDIGO_700_POINT);

    EXPECT_NE(state(client, indigo700) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_NE(state(client, indigo400) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(state(client, cellEventId(INDIGO_ROW, SHADE_500)) & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(description(client, indigo700), L"Primary Shade");
    EXPECT_EQ(description(client, indigo400), L"Primary Light");
    EXPECT_EQ(description(client, indigo900), L"Primary Dark");
    EXPECT_EQ(description(client, cellEventId(INDIGO_ROW, SHADE_500)), L"");
    EXPECT_EQ(eventChildren(EVENT_OBJECT_SELECTIONADD), (std::vector<LONG>{indigo400, indigo700, indigo900}));

    // Indigo 500 is a step lighter: 400 loses its mark, 700 turns from primary to dark companion.
    offscreenClearWinEvents();
    click(INDIGO_500_POINT);
    EXPECT_EQ(description(client, indigo700), L"Primary Dark");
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

    Held indigo700 = cell(INDIGO_ROW, SHADE_500 + 2);
    EXPECT_EQ(readText([&](BSTR *text) { return indigo700->get_accDefaultAction(childVariant(CHILDID_SELF), text); }),
              L"Pick");
    ASSERT_EQ(indigo700->accDoDefaultAction(childVariant(CHILDID_SELF)), S_OK);
    offscreenRunUntilIdle();
    EXPECT_EQ(memcmp(&mainWindow.scheme, &clicked, sizeof(clicked)), 0);
    for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade)
        EXPECT_EQ(swatch(INDIGO_ROW, shade)->selectionMark, clickedMarks[shade]) << shade;

    ASSERT_EQ(client->accDoDefaultAction(childVariant(3)), S_OK);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.language, CMD_LANG_CHINESE);
    EXPECT_EQ(client->accDoDefaultAction(childVariant(FIRST_SWATCH_ID)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(client->accDoDefaultAction(childVariant(TABLE_ID)), DISP_E_MEMBERNOTFOUND);
}

// Magnifiers follow these boxes; a point resolves to the deepest thing under it.
TEST_F(AccessibleTest, locationsFollowAResizeAndHitTestsReachTheCell) {
    offscreenResize(hwnd, 1000, 760);
    offscreenRunUntilIdle();
    UpdateWindow(hwnd);
    Held blue500 = cell(BLUE_ROW, SHADE_500);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(blue500->accLocation(&left, &top, &width, &height, childVariant(CHILDID_SELF)), S_OK);
    POINT corner = {swatch(BLUE_ROW, SHADE_500)->rect.left, swatch(BLUE_ROW, SHADE_500)->rect.top};
    ClientToScreen(hwnd, &corner);
    EXPECT_EQ(left, corner.x);
    EXPECT_EQ(top, corner.y);
    EXPECT_EQ(width, swatch(BLUE_ROW, SHADE_500)->rect.right - swatch(BLUE_ROW, SHADE_500)->rect.left);

    long tableLeft = 0, tableTop = 0, tableWidth = 0, tableHeight = 0;
    Held grid = table();
    ASSERT_EQ(grid->accLocation(&tableLeft, &tableTop, &tableWidth, &tableHeight, childVariant(CHILDID_SELF)), S_OK);
    EXPECT_LE(tableLeft, left);
    EXPECT_GE(tableTop + tableHeight, top + height);

    long x = left + width / 2, y = top + height / 2;
    for (const Held *asker : {&client, &grid}) {
        VARIANT hit;
        ASSERT_EQ((*asker)->accHitTest(x, y, &hit), S_OK);
        EXPECT_EQ(hit.vt, VT_DISPATCH) << "the cell itself, not its row";
        EXPECT_EQ(answerName(*asker, hit), L"Blue 500");
    }
    POINT banner = BANNER_POINT;
    ClientToScreen(hwnd, &banner);
    VARIANT hit;
    ASSERT_EQ(client->accHitTest(banner.x, banner.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    EXPECT_EQ(grid->accHitTest(banner.x, banner.y, &hit), S_FALSE) << "outside the table";
    EXPECT_EQ(client->accHitTest(corner.x - 2000, corner.y, &hit), S_FALSE) << "outside the client area";
    EXPECT_EQ(hit.vt, VT_EMPTY);
}

struct NavigationCase {
    int row;
    int column;
    long direction;
    const WCHAR *expected;
};

const NavigationCase NAVIGATION_CASES[] = {
    {BLUE_ROW, SHADE_500, NAVDIR_RIGHT, L"Blue 600"},
    {BLUE_ROW, SHADE_500, NAVDIR_LEFT, L"Blue 400"},
    {BLUE_ROW, SHADE_500, NAVDIR_UP, L"Indigo 500"},
    {BLUE_ROW, SHADE_500, NAVDIR_DOWN, L"Light Blue 500"},
    {BLUE_ROW, SHADE_500, NAVDIR_NEXT, L"Blue 600"},
    {BLUE_ROW, SHADE_NAME, NAVDIR_LEFT, L"(nothing)"},
    {BLUE_ROW, SHADE_NAME, NAVDIR_PREVIOUS, L"(nothing)"},
    {0, SHADE_500, NAVDIR_UP, L"(nothing)"},
    {BLUE_GREY_ROW, SHADE_900, NAVDIR_RIGHT, L"(nothing)"},
    {PALETTE_FIRST_ROW_WITHOUT_ACCENTS - 1, SHADE_A100, NAVDIR_DOWN, L"(nothing)"},
};

TEST_F(AccessibleTest, navigationGoesFromCellToCell) {
    for (const NavigationCase &entry : NAVIGATION_CASES) {
        SCOPED_TRACE(entry.direction);
        SCOPED_TRACE(entry.column);
        Held from = cell(entry.row, entry.column);
        VARIANT end;
        from->accNavigate(entry.direction, childVariant(CHILDID_SELF), &end);
        EXPECT_EQ(answerName(from, end), entry.expected);
    }
    VARIANT end;
    ASSERT_EQ(client->accNavigate(NAVDIR_NEXT, childVariant(HEADER_BUTTONS), &end), S_OK);
    ASSERT_EQ(end.vt, VT_DISPATCH) << "the table follows the last button";
    EXPECT_EQ(end.pdispVal, static_cast<IDispatch *>(table().object));
    VariantClear(&end);
    ASSERT_EQ(client->accNavigate(NAVDIR_FIRSTCHILD, childVariant(CHILDID_SELF), &end), S_OK);
    EXPECT_EQ(answerName(client, end), L"Random Color");
    EXPECT_EQ(client->accNavigate(NAVDIR_FIRSTCHILD, childVariant(1), &end), E_INVALIDARG);
}

TEST_F(AccessibleTest, focusFollowsTheKeyboardBothWays) {
    moveKeyboardFocus(mainWindow, swatch(BLUE_ROW, SHADE_500));
    auto focusOf = [](const Held &asker) {
        VARIANT focused;
        EXPECT_EQ(asker->get_accFocus(&focused), S_OK);
        EXPECT_EQ(focused.vt, VT_DISPATCH) << "the cell itself";
        return answerName(asker, focused);
    };
    EXPECT_EQ(focusOf(client), L"Blue 500");
    EXPECT_EQ(focusOf(table()), L"Blue 500");
    EXPECT_EQ(focusOf(row(BLUE_ROW)), L"Blue 500");
    Held blue500 = cell(BLUE_ROW, SHADE_500);
    VARIANT itself;
    ASSERT_EQ(blue500->get_accFocus(&itself), S_OK);
    EXPECT_EQ(itself.vt, VT_I4);
    EXPECT_EQ(itself.lVal, CHILDID_SELF);
    EXPECT_NE(state(blue500) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS), std::vector<LONG>{cellEventId(BLUE_ROW, SHADE_500)});

    offscreenKey(hwnd, VK_RIGHT, 0);
    offscreenRunUntilIdle();
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS),
              (std::vector<LONG>{cellEventId(BLUE_ROW, SHADE_500), cellEventId(BLUE_ROW, SHADE_500 + 1)}));

    ASSERT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(2)), S_OK);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.copyButton);
    VARIANT focused;
    ASSERT_EQ(client->get_accFocus(&focused), S_OK);
    EXPECT_EQ(focused.vt, VT_I4);
    EXPECT_EQ(focused.lVal, 2);
    EXPECT_EQ(table()->get_accFocus(&focused), S_FALSE) << "the focus is not in the table";
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS).back(), 2);

    ASSERT_EQ(blue500->accSelect(SELFLAG_TAKEFOCUS, childVariant(CHILDID_SELF)), S_OK);
    EXPECT_EQ(keyboardFocusElement(mainWindow), swatch(BLUE_ROW, SHADE_500));
    EXPECT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(TABLE_ID)), E_INVALIDARG);

    // The scheme swatches stay outside the table, and their focus works the same way.
    ASSERT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(FIRST_SWATCH_ID)), S_OK);
    EXPECT_EQ(keyboardFocusElement(mainWindow), mainWindow.primarySwatch);
    EXPECT_NE(state(client, FIRST_SWATCH_ID) & STATE_SYSTEM_FOCUSED, 0);
    ASSERT_EQ(client->get_accFocus(&focused), S_OK);
    EXPECT_EQ(focused.vt, VT_I4);
    EXPECT_EQ(focused.lVal, FIRST_SWATCH_ID);
    EXPECT_EQ(eventChildren(EVENT_OBJECT_FOCUS).back(), FIRST_SWATCH_ID);
}

TEST_F(AccessibleTest, clientsKeepObjectsThatOutliveTheWindow) {
    Held kept = cell(BLUE_ROW, SHADE_500);
    client->AddRef();
    Held keptClient(client.object);
    DestroyWindow(hwnd);
    long count = 0;
    EXPECT_EQ(keptClient->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    BSTR text = nullptr;
    EXPECT_EQ(kept->get_accName(childVariant(CHILDID_SELF), &text), CO_E_OBJNOTCONNECTED);
    IDispatch *parent = nullptr;
    EXPECT_EQ(kept->get_accParent(&parent), CO_E_OBJNOTCONNECTED);
}

}  // namespace
