// Link control markup: <a href="..." id="...">text</a> anchors in plain text.
//   [X] tags and attribute names in any case, values in double or single quotes,
//       attributes in any order, blanks between them
//   [X] an anchor without href has an empty address
//   [X] anything that is not a complete anchor (no closing tag, an unquoted or
//       unknown attribute) is shown as written
//   [ ] nested anchors, character entities
#include "platform/linux/comctl/linkmarkup.h"

#include <cwctype>

namespace {

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

bool startsWithNoCase(std::wstring_view text, size_t at, std::wstring_view prefix) {
    if (text.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<wchar_t>(towlower(text[at + i])) != prefix[i])
            return false;
    return true;
}

size_t skipBlanks(std::wstring_view text, size_t at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// One name="value" pair at `at`; false when it is not one.
bool readAttribute(std::wstring_view text, size_t *at, std::wstring *name, std::wstring *value) {
    size_t i = *at;
    size_t nameStart = i;
    while (i < text.size() && iswalpha(text[i]))
        ++i;
    if (i == nameStart)
        return false;
    name->clear();
    for (size_t k = nameStart; k < i; ++k)
        name->push_back(static_cast<wchar_t>(towlower(text[k])));
    i = skipBlanks(text, i);
    if (i >= text.size() || text[i] != L'=')
        return false;
    i = skipBlanks(text, i + 1);
    if (i >= text.size() || (text[i] != L'"' && text[i] != L'\''))
        return false;
    size_t close = text.find(text[i], i + 1);
    if (close == std::wstring_view::npos)
        return false;
    *value = std::wstring(text.substr(i + 1, close - i - 1));
    *at = close + 1;
    return true;
}

// The opening tag at `at` ("<a", attributes, ">"): sets `end` past it.
bool readOpeningTag(std::wstring_view text, size_t at, size_t *end, LinkPiece *anchor) {
    if (!startsWithNoCase(text, at, L"<a"))
        return false;
    size_t i = at + 2;
    if (i >= text.size() || (text[i] != L'>' && !isBlank(text[i])))
        return false;
    for (;;) {
        i = skipBlanks(text, i);
        if (i >= text.size())
            return false;
        if (text[i] == L'>') {
            *end = i + 1;
            return true;
        }
        std::wstring name, value;
        if (!readAttribute(text, &i, &name, &value))
            return false;
        if (name == L"href")
            anchor->url = value;
        else if (name == L"id")
            anchor->id = value;
        else
            return false;
    }
}

void appendPlain(std::vector<LinkPiece> &pieces, std::wstring_view text) {
    if (text.empty())
        return;
    if (!pieces.empty() && !pieces.back().anchor)
        pieces.back().text.append(text);
    else
        pieces.push_back(LinkPiece{std::wstring(text), false, L"", L""});
}

}  // namespace

std::vector<LinkPiece> parseLinkMarkup(std::wstring_view markup) {
    std::vector<LinkPiece> pieces;
    size_t plainStart = 0;
    size_t at = 0;
    while ((at = markup.find(L'<', at)) != std::wstring_view::npos) {
        LinkPiece anchor;
        anchor.anchor = true;
        size_t textStart = 0;
        size_t close = std::wstring_view::npos;
        if (readOpeningTag(markup, at, &textStart, &anchor)) {
            close = textStart;
            while ((close = markup.find(L'<', close)) != std::wstring_view::npos &&
                   !startsWithNoCase(markup, close, L"</a>"))
                ++close;
        }
        if (close == std::wstring_view::npos) {
            ++at;
            continue;
        }
        appendPlain(pieces, markup.substr(plainStart, at - plainStart));
        anchor.text = std::wstring(markup.substr(textStart, close - textStart));
        pieces.push_back(anchor);
        at = plainStart = close + 4;
    }
    appendPlain(pieces, markup.substr(plainStart));
    return pieces;
}

std::wstring shownLinkText(const std::vector<LinkPiece> &pieces) {
    std::wstring shown;
    for (const LinkPiece &piece : pieces)
        shown += piece.text;
    return shown;
}

const LinkPiece *findAnchor(const std::vector<LinkPiece> &pieces, int index) {
    for (const LinkPiece &piece : pieces)
        if (piece.anchor && index-- == 0)
            return &piece;
    return nullptr;
}
