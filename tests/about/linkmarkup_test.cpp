// Link control markup: which parts become anchors, with what address, and
// what stays plain text exactly as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/linux/comctl/linkmarkup.h"

namespace {

// One expected piece of parsed markup. Plain runs carry an empty url and id, as every plain piece
// in the cases below shows.
struct Piece {
    const wchar_t *text;
    bool anchor;
    const wchar_t *url;
    const wchar_t *id;
};

// A named case: the markup given to parseLinkMarkup and the pieces it must yield, in order.
struct MarkupCase {
    const char *name;
    const wchar_t *markup;
    std::vector<Piece> pieces;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const MarkupCase &markupCase, std::ostream *out) {
    *out << markupCase.name;
}

class LinkMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(LinkMarkupTest, splitsIntoPlainRunsAndAnchors) {
    std::vector<LinkPiece> pieces = parseLinkMarkup(GetParam().markup);
    const std::vector<Piece> &expected = GetParam().pieces;
    // Sizes are asserted first so the loop below never indexes past either vector.
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].text, expected[i].text) << "piece " << i;
        EXPECT_EQ(pieces[i].anchor, expected[i].anchor) << "piece " << i;
        EXPECT_EQ(pieces[i].url, expected[i].url) << "piece " << i;
        EXPECT_EQ(pieces[i].id, expected[i].id) << "piece " << i;
    }
}

// The address shared by both anchors of the labelAndTwoAnchors case.
const wchar_t *const SITE = L"https://www.cairographics.org/";

// Well-formed anchors are split out whatever the case of the tag, the quote style, the order of id
// and href, or the blanks around "=". Malformed ones (unclosed, unquoted, an unknown attribute,
// other tags) stay as plain text exactly as written. A broken anchor is text up to where the next
// good anchor begins, and empty markup gives no pieces at all.
INSTANTIATE_TEST_SUITE_P(
    Markup, LinkMarkupTest,
    ::testing::Values(
        MarkupCase{"plainText", L"Swatchery V1.0", {{L"Swatchery V1.0", false, L"", L""}}},
        MarkupCase{"emptyText", L"", {}},
        MarkupCase{"labelAndTwoAnchors",
                   L"Artwork drawn with <a href=\"https://www.cairographics.org/\">Cairo</a> "
                   L"<a href=\"https://www.cairographics.org/\">cairographics.org</a>",
                   {{L"Artwork drawn with ", false, L"", L""},
                    {L"Cairo", true, SITE, L""},
                    {L" ", false, L"", L""},
                    {L"cairographics.org", true, SITE, L""}}},
        MarkupCase{"upperCaseTagsAndSingleQuotes", L"<A HREF='x.org'>X</A>", {{L"X", true, L"x.org", L""}}},
        MarkupCase{"idBeforeHrefWithBlanks", L"<a  id = \"k\"\thref=\"y.org\" >Y</a>.",
                   {{L"Y", true, L"y.org", L"k"}, {L".", false, L"", L""}}},
        MarkupCase{"anchorWithoutAddress", L"<a>Z</a>", {{L"Z", true, L"", L""}}},
        MarkupCase{"emptyAnchorText", L"a<a href=\"e.org\"></a>b",
                   {{L"a", false, L"", L""}, {L"", true, L"e.org", L""}, {L"b", false, L"", L""}}},
        MarkupCase{"unclosedAnchorStaysText", L"see <a href=\"x.org\">X",
                   {{L"see <a href=\"x.org\">X", false, L"", L""}}},
        MarkupCase{"unquotedAddressStaysText", L"<a href=x.org>X</a>", {{L"<a href=x.org>X</a>", false, L"", L""}}},
        MarkupCase{"unknownAttributeStaysText", L"<a target=\"_blank\">X</a>",
                   {{L"<a target=\"_blank\">X</a>", false, L"", L""}}},
        MarkupCase{"otherTagsAndComparisonsStayText", L"1 < 2 <abbr>X</abbr> </a>",
                   {{L"1 < 2 <abbr>X</abbr> </a>", false, L"", L""}}},
        MarkupCase{"brokenAnchorBeforeGoodOne", L"<a href=\"x>bad <a href=\"g.org\">good</a>",
                   {{L"<a href=\"x>bad ", false, L"", L""}, {L"good", true, L"g.org", L""}}}),
    [](const ::testing::TestParamInfo<MarkupCase> &info) { return std::string(info.param.name); });

TEST(LinkMarkup, shownTextDropsTheTagsAndAnchorsCountFromZero) {
    std::vector<LinkPiece> pieces =
        parseLinkMarkup(L"Written for <a href=\"https://a.example/\">Win32</a> <a href=\"https://b.example/\">b</a>");
    // The shown text joins the piece texts without their tags: "Written for " + "Win32" + " " +
    // "b".
    EXPECT_EQ(shownLinkText(pieces), L"Written for Win32 b");
    // findAnchor counts only anchor pieces, from zero, so index 1 is the second anchor even with
    // plain pieces between them. Indexes past the last anchor, and negative ones, give nullptr.
    ASSERT_NE(findAnchor(pieces, 0), nullptr);
    EXPECT_EQ(findAnchor(pieces, 0)->url, L"https://a.example/");
    ASSERT_NE(findAnchor(pieces, 1), nullptr);
    EXPECT_EQ(findAnchor(pieces, 1)->url, L"https://b.example/");
    EXPECT_EQ(findAnchor(pieces, 2), nullptr);
    EXPECT_EQ(findAnchor(pieces, -1), nullptr);
}

}  // namespace
