#include <cstdint>
#include <ostream>
#include <string>

#include "screen_fixture.h"

namespace {

class ElementTest : public ::testing::Test {
protected:
    void TearDown() override { releaseMainWindow(window); }
    MainWindow window;
};

struct KindDefaultsCase {
    ElementKind kind;
    int32_t inert;
    TextInsets insets;
    uint32_t formatFlags;
};

void PrintTo(const KindDefaultsCase &c, std::ostream *os) { *os << "kind " << c.kind; }

std::string kindName(const ::testing::TestParamInfo<KindDefaultsCase> &info) {
    const char *const names[] = {"", "Panel", "Button", "PaletteSwatch", "SchemeSwatch", "ActionButton"};
    return names[info.param.kind];
}

class NewElementDefaults : public ElementTest, public ::testing::WithParamInterface<KindDefaultsCase> {};

TEST_P(NewElementDefaults, followTheKind) {
    const KindDefaultsCase &c = GetParam();
    ScreenElement *element = createElement(window, c.kind, L"x", 7);
    EXPECT_EQ(element->kind, c.kind);
    EXPECT_EQ(element->inert, c.inert);
    EXPECT_EQ(element->textInsets.left, c.insets.left);
    EXPECT_EQ(element->textInsets.top, c.insets.top);
    EXPECT_EQ(element->textInsets.right, c.insets.right);
    EXPECT_EQ(element->textInsets.bottom, c.insets.bottom);
    EXPECT_EQ(element->formatFlags, c.formatFlags);
    EXPECT_EQ(element->commandId, 7);
    EXPECT_EQ(element->backgroundColor, 0xFFFFFFFFu);
    EXPECT_EQ(element->textColor, 0u);
    EXPECT_EQ(element->font, nullptr);
    EXPECT_EQ(element->shadeIndex, -1);
    EXPECT_EQ(element->rowIndex, -1);
    EXPECT_EQ(element->selectionMark, 0);
    EXPECT_EQ(element->pressed, 0);
    EXPECT_EQ(element->visible, 1);
    EXPECT_EQ(element->x, 0);
    EXPECT_EQ(element->y, 0);
    EXPECT_EQ(element->width, 0);
    EXPECT_EQ(element->height, 0);
    EXPECT_EQ(element->rect.left, 0);
    EXPECT_EQ(element->rect.top, 0);
    EXPECT_EQ(element->rect.right, 0);
    EXPECT_EQ(element->rect.bottom, 0);
    EXPECT_EQ(textOf(element), L"x");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewElementDefaults,
                         ::testing::Values(KindDefaultsCase{Panel, 1, {0, 0, 0, 0}, 0x824},
                                           KindDefaultsCase{Button, 0, {2, 2, 2, 2}, 0x825},
                                           KindDefaultsCase{PaletteSwatch, 0, {0, 0, 0, 0}, 0x824},
                                           KindDefaultsCase{SchemeSwatch, 0, {2, 2, 2, 2}, 0x825},
                                           KindDefaultsCase{ActionButton, 1, {0, 0, 0, 0}, 0x824}),
                         kindName);

TEST_F(ElementTest, emptyTextIsStoredAsNone) {
    EXPECT_EQ(createElement(window, Panel, L"", 0)->text, nullptr);
    EXPECT_EQ(createElement(window, Panel, nullptr, 0)->text, nullptr);
}

TEST_F(ElementTest, textIsAnOwnCopyAndNoneReleasesIt) {
    WCHAR source[] = L"Primary";
    ScreenElement *element = createElement(window, Panel, source, 0);
    source[0] = L'X';
    EXPECT_NE(element->text, source);
    EXPECT_EQ(textOf(element), L"Primary");

    setElementText(element, L"Accent");
    EXPECT_EQ(textOf(element), L"Accent");
    setElementText(element, nullptr);
    EXPECT_EQ(element->text, nullptr);
    setElementText(element, L"Accent");
    setElementText(element, L"");
    EXPECT_EQ(element->text, nullptr);
}

TEST_F(ElementTest, hexTextIsRedGreenBlueInUpperCase) {
    struct {
        COLORREF color;
        const WCHAR *text;
    } cases[] = {{0xF39621, L"#2196F3"}, {0, L"#000000"}, {0x0000FF, L"#FF0000"}, {0xFFFFFF, L"#FFFFFF"}};
    ScreenElement *element = createElement(window, SchemeSwatch, nullptr, 0);
    for (const auto &c : cases) {
        setElementHexText(element, c.color);
        EXPECT_EQ(textOf(element), c.text);
    }
}

TEST_F(ElementTest, placeClampsNegativeSizesAndKeepsRectInStep) {
    ScreenElement *element = createElement(window, Panel, nullptr, 0);
    placeElement(element, 10, 20, -5, 30);
    EXPECT_EQ(element->width, 0);
    EXPECT_EQ(element->height, 30);
    EXPECT_EQ(element->rect.left, 10);
    EXPECT_EQ(element->rect.top, 20);
    EXPECT_EQ(element->rect.right, 10);
    EXPECT_EQ(element->rect.bottom, 50);

    placeElement(element, -40, -8, 25, -1);
    EXPECT_EQ(element->x, -40);
    EXPECT_EQ(element->y, -8);
    EXPECT_EQ(element->height, 0);
    EXPECT_EQ(element->rect.right, -15);
    EXPECT_EQ(element->rect.bottom, -8);
}

TEST_F(ElementTest, listDoublesItsCapacityAndKeepsCreationOrder) {
    const int32_t expectedCapacity[] = {2, 2, 4, 4, 8, 8, 8, 8, 16};
    ScreenElement *created[9];
    for (int i = 0; i < 9; ++i) {
        created[i] = createElement(window, Panel, nullptr, 0);
        EXPECT_EQ(window.elements.capacity, expectedCapacity[i]) << "after append " << i + 1;
        EXPECT_EQ(window.elementCount, i + 1);
    }
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(window.elements.items[i], created[i]);
}

// An array whose capacity cannot double within 32 bits refuses to grow, as a failed realloc would.
TEST_F(ElementTest, refusedGrowthStillReturnsTheElementUnlisted) {
    const int32_t hugeCapacity = INT32_MAX / 2 + 1;
    window.elements.items = new ScreenElement *[2];
    window.elements.count = hugeCapacity;
    window.elements.capacity = hugeCapacity;
    ScreenElement **block = window.elements.items;

    ScreenElement *element = createElement(window, Button, L"Random Color", 110);

    EXPECT_EQ(window.elements.items, block);
    EXPECT_EQ(window.elements.count, hugeCapacity);
    EXPECT_EQ(window.elements.capacity, hugeCapacity);
    EXPECT_EQ(window.elementCount, window.elements.count);
    EXPECT_EQ(textOf(element), L"Random Color");
    EXPECT_EQ(element->commandId, 110);
    delete[] element->text;
    delete element;
    delete[] block;
    window.elements = {};
}

}  // namespace
