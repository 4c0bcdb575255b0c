// The client area's accessible tree as a screen reader walks it: the children
// of the client area, the palette as a table of rows and cells, the scheme
// swatches as buttons, the texts the screen shows, their names, values, roles
// and actions in both languages, places, hit testing, navigation, focus, and
// objects that outlive the window.
#include <cstring>

#include "core/commands.h"
#include "shell/accessible_fixture.h"
#include "shell/keyboard.h"

namespace {

// The preview's action button is the one picture among the texts.
const LONG ACTION_BUTTON_ID = FIRST_TEXT_ID + 5;

TEST_F(AccessibleTest, clientAreaHoldsButtonsTheTableSwatchesTheAlertAndTheShownTexts) {
    EXPECT_EQ(childCount(client), CLIENT_CHILDREN);
    for (LONG id = 1; id <= CLIENT_CHILDREN; ++id) {
        SCOPED_TRACE(id);
        LONG expected = id < TABLE_ID || (id > TABLE_ID && id < ALERT_ID) ? ROLE_SYSTEM_PUSHBUTTON
                        : id == TABLE_ID                                  ? ROLE_SYSTEM_TABLE
                        : id == ALERT_ID                                  ? ROLE_SYSTEM_ALERT
                        : id == ACTION_BUTTON_ID                          ? ROLE_SYSTEM_GRAPHIC
                                                                          : ROLE_SYSTEM_STATICTEXT;
        EXPECT_EQ(role(client, id), expected);
        EXPECT_EQ(static_cast<bool>(child(client, id)), id == TABLE_ID || id == ALERT_ID)
            << "only the table and the alert are objects of their own";
    }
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

// The value is the colour in its spoken form (shell/spokentext.h).
const CellCase CELL_CASES[] = {
    {0, SHADE_NAME, L"Red", L"红色", L"# F, 4, 4, 3, 3, 6"},
    {BLUE_ROW, SHADE_400, L"Blue 400", L"蓝色 400", L"# 4, 2, A, 5, F, 5"},
    {BLUE_ROW, SHADE_500, L"Blue 500", L"蓝色 500", L"# 2, 1, 9, 6, F, 3"},
    {BLUE_ROW, SHADE_A700, L"Blue A700", L"蓝色 A700", L"# 2, 9, 6, 2, F, F"},
    {BLUE_GREY_ROW, SHADE_900, L"Blue Grey 900", L"蓝灰 900", L"# 2, 6, 3, 2, 3, 8"},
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
    EXPECT_EQ(name(client), L"绚格工具");
}

struct SwatchCase {
    const WCHAR *english;
    const WCHAR *chinese;
    const WCHAR *color;
};

// The start scheme's swatches, then the tint chips: the tint, the primary, the shade.
const SwatchCase SWATCH_CASES[SCHEME_SWATCHES] = {
    {L"Primary Shade", L"主要深色", L"# 2, 1, 9, 6, F, 3"}, {L"Primary Light", L"主要浅色", L"# B, B, D, E, F, B"},
    {L"Primary Dark", L"主要强调", L"# 1, 9, 7, 6, D, 2"},  {L"Primary Text", L"主要文本", L"# F, F, F, F, F, F"},
    {L"Accent Shade", L"重点深色", L"# 1, 8, F, F, F, F"},  {L"Accent Light", L"重点浅色", L"# 8, 4, F, F, F, F"},
    {L"Tint", L"浅色调", L"# A, 6, D, 5, F, A"},            {L"Primary", L"主要颜色", L"# 2, 1, 9, 6, F, 3"},
    {L"Shade", L"深色调", L"# A, B, D, 6, F, A"},
};

// Each swatch says what Enter on it copies: its caption and its colour, the
// colour once more as its value, and an action that copies.
TEST_F(AccessibleTest, schemeSwatchesAreButtonsNamedByCaptionAndColour) {
    for (int language : {CMD_LANG_ENGLISH, CMD_LANG_CHINESE}) {
        command(language);
        bool chinese = language == CMD_LANG_CHINESE;
        for (LONG i = 0; i < SCHEME_SWATCHES; ++i) {
            const SwatchCase &entry = SWATCH_CASES[i];
            SCOPED_TRACE(entry.english);
            LONG id = FIRST_SWATCH_ID + i;
            EXPECT_EQ(name(client, id), std::wstring(chinese ? entry.chinese : entry.english) + L" " + entry.color);
            EXPECT_EQ(value(client, id), entry.color);
            EXPECT_EQ(role(client, id), ROLE_SYSTEM_PUSHBUTTON);
            EXPECT_EQ(defaultAction(client, id), chinese ? L"复制" : L"Copy");
            EXPECT_NE(state(client, id) & STATE_SYSTEM_FOCUSABLE, 0);
        }
    }
}

// As Enter on the swatch: the colour is copied and confirmed, and the focus stays where it was.
TEST_F(AccessibleTest, aSwatchsActionCopiesItsColour) {
    const LONG accentLight = FIRST_SWATCH_ID + 5;
    ScreenElement *focused = keyboardFocusElement(mainWindow);
    ASSERT_EQ(client->accDoDefaultAction(childVariant(accentLight)), S_OK);
    offscreenRunUntilIdle();
    std::wstring pasted;
    ASSERT_TRUE(offscreenPastedText(&pasted));
    EXPECT_EQ(pasted, L"#84FFFF");
    EXPECT_EQ(name(client, ALERT_ID), L"Copied # 8, 4, F, F, F, F");
    EXPECT_EQ(keyboardFocusElement(mainWindow), focused);
}

struct ShownTextCase {
    LONG id;
    const WCHAR *english;
    const WCHAR *chinese;
};

// The banner's picture shows English words in either language.
const ShownTextCase SHOWN_TEXT_CASES[] = {
    {FIRST_BANNER_ID, L"Swatchery", L"Swatchery"},
    {FIRST_BANNER_ID + 1, L"Colour schemes from a fixed palette", L"Colour schemes from a fixed palette"},
    {FIRST_TEXT_ID + 1, L"Preview", L"预览"},
    {FIRST_TEXT_ID + 2, L"Title", L"标题"},
    {FIRST_TEXT_ID + 3, L"Swatchery", L"绚格"},
    {FIRST_TEXT_ID + 4, L"Description", L"描述"},
    {ACTION_BUTTON_ID, L"Action Button", L"操作按钮"},
    {FIRST_TEXT_ID + 6, L"Primary", L"主要颜色"},
    {FIRST_TEXT_ID + 7, L"Accent", L"重点颜色"},
    {FIRST_TEXT_ID + 8, L"Tint & Shades", L"Tint & Shades"},
};

// What the screen shows without taking input is there to be read: by its
// words, read-only, never a Tab stop, with the box its words take, so a point
// on the words finds them.
TEST_F(AccessibleTest, theShownTextsAreReadOnlyAndFoundWhereTheyShow) {
    for (int language : {CMD_LANG_ENGLISH, CMD_LANG_CHINESE}) {
        command(language);
        UpdateWindow(hwnd);
        for (const ShownTextCase &entry : SHOWN_TEXT_CASES) {
            SCOPED_TRACE(entry.english);
            EXPECT_EQ(name(client, entry.id), language == CMD_LANG_CHINESE ? entry.chinese : entry.english);
            EXPECT_EQ(state(client, entry.id), STATE_SYSTEM_READONLY);
            EXPECT_EQ(defaultAction(client, entry.id), L"");
            EXPECT_EQ(client->accDoDefaultAction(childVariant(entry.id)), DISP_E_MEMBERNOTFOUND);
            long left = 0, top = 0, width = 0, height = 0;
            ASSERT_EQ(client->accLocation(&left, &top, &width, &height, childVariant(entry.id)), S_OK);
            EXPECT_GT(width, 0);
            EXPECT_GT(height, 0);
            VARIANT hit;
            ASSERT_EQ(client->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
            EXPECT_EQ(hit.vt, VT_I4);
            EXPECT_EQ(hit.lVal, entry.id);
        }
    }
}

// The clock's box is its digits, inside its element; the title bar's text stops
// well before it; the banner's subtitle scales with the window's DPI.
TEST_F(AccessibleTest, textBoxesHoldTheirWordsOnly) {
    const LONG clock = FIRST_TEXT_ID;
    // Left, top, right, bottom in client coordinates.
    auto box = [&](LONG id) {
        long left = 0, top = 0, width = 0, height = 0;
        client->accLocation(&left, &top, &width, &height, childVariant(id));
        POINT corner = {static_cast<LONG>(left), static_cast<LONG>(top)};
        ScreenToClient(hwnd, &corner);
        return std::vector<long>{corner.x, corner.y, corner.x + width, corner.y + height};
    };
    EXPECT_EQ(name(client, clock), mainWindow.previewClock->text);
    std::vector<long> digits = box(clock);
    const RECT &clockElement = mainWindow.previewClock->rect;
    EXPECT_GE(digits[0], clockElement.left);
    EXPECT_LE(digits[2], clockElement.right);
    EXPECT_LT(digits[2] - digits[0], clockElement.right - clockElement.left);
    EXPECT_LT(box(FIRST_TEXT_ID + 1)[2], digits[0]);
    EXPECT_EQ(box(FIRST_BANNER_ID + 1), (std::vector<long>{88, 55, 357, 72}));

    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(192, 192), 0);
    offscreenRunUntilIdle();
    EXPECT_EQ(box(FIRST_BANNER_ID + 1), (std::vector<long>{176, 110, 714, 144}));
}

// The clock keeps clients' copies of its name fresh; a new minute is no confirmation.
TEST_F(AccessibleTest, aNewMinuteRenamesTheClockQuietly) {
    SYSTEMTIME time = {2024, 3, 5, 15, 14, 3, 0, 0};
    offscreenSetLocalTime(time);
    runUntil(offscreenClock() + 100);
    EXPECT_EQ(name(client, FIRST_TEXT_ID), L"14:03");
    offscreenClearWinEvents();
    time.wMinute = 4;
    offscreenSetLocalTime(time);
    runUntil(offscreenClock() + 100);
    EXPECT_EQ(name(client, FIRST_TEXT_ID), L"14:04");
    EXPECT_EQ(eventChildren(EVENT_OBJECT_NAMECHANGE), std::vector<LONG>{FIRST_TEXT_ID});
    EXPECT_TRUE(eventChildren(EVENT_SYSTEM_ALERT).empty());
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
    EXPECT_EQ(defaultAction(indigo700), L"Pick");
    ASSERT_EQ(indigo700->accDoDefaultAction(childVariant(CHILDID_SELF)), S_OK);
    offscreenRunUntilIdle();
    EXPECT_EQ(memcmp(&mainWindow.scheme, &clicked, sizeof(clicked)), 0);
    for (int shade = 0; shade < PALETTE_ROW_CELLS; ++shade)
        EXPECT_EQ(swatch(INDIGO_ROW, shade)->selectionMark, clickedMarks[shade]) << shade;

    EXPECT_EQ(defaultAction(client, 3), L"Press");
    ASSERT_EQ(client->accDoDefaultAction(childVariant(3)), S_OK);
    offscreenRunUntilIdle();
    EXPECT_EQ(mainWindow.language, CMD_LANG_CHINESE);
    EXPECT_EQ(defaultAction(indigo700), L"选取");
    EXPECT_EQ(defaultAction(client, 3), L"按下");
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
