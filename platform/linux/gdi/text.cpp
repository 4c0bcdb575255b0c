// DrawTextW on Pango. Each line is one PangoLayout, placed by the font's
// whole-pixel cell (ascent + descent) the way GDI places it. Laid-out lines
// are cached per font, text and layout-changing flags, so a full redraw of
// hundreds of short captions shapes nothing again; a font's lines go with it. DrawTextW is user32's; it
// stays in gdi/, with the fonts and the layout cache it draws through.
//   [X] DT_LEFT, DT_CENTER, DT_RIGHT; DT_TOP, DT_VCENTER and DT_BOTTOM with
//       DT_SINGLELINE (the cell height centred in the rectangle)
//   [X] DT_SINGLELINE; without it, lines break at CR LF, CR and LF
//   [X] DT_NOPREFIX; without it "&&" draws "&", "&x" draws x underlined and a
//       lone trailing "&" is dropped
//   [X] DT_END_ELLIPSIS: each line cut with "…" so that it fits the width
//   [X] DT_CALCRECT: right and bottom set to the text's extent, nothing drawn;
//       the extent does not depend on alignment or ellipsis flags
//   [X] count -1 for zero-terminated text; text clipped to the rectangle;
//       TRANSPARENT draws no box, OPAQUE fills each line's cell
//   [X] returns the text height, or with DT_VCENTER and DT_BOTTOM the offset
//       from the rectangle's top to the bottom of the text
//   [ ] DT_WORDBREAK, DT_EXPANDTABS, DT_NOCLIP, DT_PATH_ELLIPSIS,
//       DT_WORD_ELLIPSIS, DT_HIDEPREFIX, DT_RTLREADING (ignored)
#include <algorithm>
#include <iterator>

#include "platform/linux/gdi/gdistate.h"

namespace {

// Enough for every caption of a screen in both languages with room to spare.
const size_t textCacheCapacity = 1024;

struct Utf8Line {
    std::string bytes;
    std::vector<std::pair<unsigned, unsigned>> underlined;  // byte ranges of prefixed characters
};

void appendUtf8(std::string &out, wchar_t character) {
    auto code = static_cast<uint32_t>(character);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

Utf8Line convertLine(std::wstring_view line, bool prefixes) {
    Utf8Line result;
    for (size_t i = 0; i < line.size(); ++i) {
        if (!prefixes || line[i] != L'&') {
            appendUtf8(result.bytes, line[i]);
            continue;
        }
        if (++i == line.size())
            break;
        auto start = static_cast<unsigned>(result.bytes.size());
        appendUtf8(result.bytes, line[i]);
        if (line[i] != L'&')
            result.underlined.emplace_back(start, static_cast<unsigned>(result.bytes.size()));
    }
    return result;
}

std::vector<std::wstring_view> splitLines(std::wstring_view text, bool singleLine) {
    std::vector<std::wstring_view> lines;
    if (singleLine) {
        lines.push_back(text);
        return lines;
    }
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r' && text[i] != L'\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

PangoAttrList *attributesOf(const GdiFont *font, const Utf8Line &line) {
    if (!font->logFont.lfUnderline && !font->logFont.lfStrikeOut && line.underlined.empty())
        return nullptr;
    PangoAttrList *attributes = pango_attr_list_new();
    if (font->logFont.lfUnderline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font->logFont.lfStrikeOut)
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    for (auto [start, end] : line.underlined) {
        PangoAttribute *underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        underline->start_index = start;
        underline->end_index = end;
        pango_attr_list_insert(attributes, underline);
    }
    return attributes;
}

TextLine layoutLine(const GdiFont *font, const Utf8Line &line, int ellipsisWidth) {
    TextLine result;
    result.layout = pango_layout_new(gdiState().pango);
    pango_layout_set_font_description(result.layout, font->description);
    pango_layout_set_single_paragraph_mode(result.layout, TRUE);
    if (PangoAttrList *attributes = attributesOf(font, line)) {
        pango_layout_set_attributes(result.layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(result.layout, line.bytes.data(), static_cast<int>(line.bytes.size()));
    if (ellipsisWidth >= 0) {
        pango_layout_set_width(result.layout, ellipsisWidth * PANGO_SCALE);
        pango_layout_set_ellipsize(result.layout, PANGO_ELLIPSIZE_END);
    }
    result.line = pango_layout_get_line_readonly(result.layout, 0);
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(result.line, &result.ink, &logical);
    result.width = logical.width;
    return result;
}

std::vector<TextLine> layoutLines(const GdiFont *font, std::wstring_view text, unsigned flags, int ellipsisWidth) {
    std::vector<TextLine> lines;
    for (std::wstring_view line : splitLines(text, flags & DT_SINGLELINE))
        lines.push_back(layoutLine(font, convertLine(line, !(flags & DT_NOPREFIX)), ellipsisWidth));
    return lines;
}

std::list<TextEntry>::iterator forgetText(GdiState &state, std::list<TextEntry>::iterator entry) {
    state.textIndex.erase(TextKey{entry->fontId, entry->flags, entry->ellipsisWidth, entry->text});
    for (TextLine &line : entry->lines)
        g_object_unref(line.layout);
    return state.textCache.erase(entry);
}

int lineLeft(const RECT &rect, int width, UINT format) {
    if (format & DT_CENTER)
        return rect.left + (rect.right - rect.left - width) / 2;
    if (format & DT_RIGHT)
        return rect.right - width;
    return rect.left;
}

bool inkInside(const TextLine &line, int left, int baseline, const RECT &rect) {
    return left + line.ink.x >= rect.left && left + line.ink.x + line.ink.width <= rect.right &&
           baseline + line.ink.y >= rect.top && baseline + line.ink.y + line.ink.height <= rect.bottom;
}

// Clipping costs; most captions lie well inside their rectangles and need none.
bool needsClip(const GdiDc *dc, const std::vector<TextLine> &lines, const RECT &rect, int top, UINT format) {
    const GdiFont *font = dc->font;
    int cell = font->ascent + font->descent;
    bool opaque = dc->backgroundMode == OPAQUE;
    for (size_t i = 0; i < lines.size(); ++i) {
        int left = lineLeft(rect, lines[i].width, format);
        int lineTop = top + static_cast<int>(i) * cell;
        if (!inkInside(lines[i], left, lineTop + font->ascent, rect))
            return true;
        if (opaque && (left < rect.left || left + lines[i].width > rect.right || lineTop < rect.top ||
                       lineTop + cell > rect.bottom))
            return true;
    }
    return false;
}

void drawLines(GdiDc *dc, const std::vector<TextLine> &lines, const RECT &rect, int top, UINT format) {
    // An empty or inverted rectangle clips everything away.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    cairo_t *cairo = beginDrawing(dc, CAIRO_OPERATOR_OVER, CAIRO_ANTIALIAS_NONE);
    if (!cairo)
        return;
    int cell = dc->font->ascent + dc->font->descent;
    bool clip = needsClip(dc, lines, rect, top, format);
    if (clip) {
        cairo_rectangle(cairo, rect.left, rect.top, static_cast<double>(rect.right) - rect.left,
                        static_cast<double>(rect.bottom) - rect.top);
        cairo_clip(cairo);
    }
    if (dc->backgroundMode == OPAQUE) {
        setSourceColor(cairo, dc->backgroundColor);
        for (size_t i = 0; i < lines.size(); ++i)
            cairo_rectangle(cairo, lineLeft(rect, lines[i].width, format), top + static_cast<double>(i) * cell,
                            lines[i].width, cell);
        cairo_fill(cairo);
    }
    setSourceColor(cairo, dc->textColor);
    for (size_t i = 0; i < lines.size(); ++i) {
        double baseline = top + static_cast<double>(i) * cell + dc->font->ascent;
        cairo_move_to(cairo, lineLeft(rect, lines[i].width, format), baseline);
        pango_cairo_show_layout_line(cairo, lines[i].line);
    }
    if (clip)
        cairo_reset_clip(cairo);
}

}  // namespace

size_t TextKeyHash::operator()(const TextKey &key) const {
    size_t hash = std::hash<std::wstring_view>{}(key.text);
    hash ^= static_cast<size_t>(key.fontId) * 0x9E3779B97F4A7C15ULL;
    hash ^= key.flags + (static_cast<size_t>(key.ellipsisWidth) << 20);
    return hash;
}

const std::vector<TextLine> &layoutText(GdiFont *font, std::wstring_view text, unsigned flags, int ellipsisWidth) {
    GdiState &state = gdiState();
    flags &= DT_SINGLELINE | DT_NOPREFIX;
    auto found = state.textIndex.find(TextKey{font->id, flags, ellipsisWidth, text});
    if (found != state.textIndex.end()) {
        state.textCache.splice(state.textCache.begin(), state.textCache, found->second);
        return found->second->lines;
    }
    if (state.textCache.size() >= textCacheCapacity)
        forgetText(state, std::prev(state.textCache.end()));
    state.textCache.push_front(TextEntry{font->id, flags, ellipsisWidth, std::wstring(text), {}});
    TextEntry &entry = state.textCache.front();
    entry.lines = layoutLines(font, entry.text, flags, ellipsisWidth);
    state.textIndex.emplace(TextKey{entry.fontId, entry.flags, entry.ellipsisWidth, entry.text},
                            state.textCache.begin());
    return entry.lines;
}

// Font ids are never given again, so a deleted font's lines could only wait to
// be pushed out, and push out the lines of the fonts still in use (a dialog
// measures its template font, made anew for each dialog).
void forgetFontText(unsigned fontId) {
    GdiState &state = gdiState();
    for (auto entry = state.textCache.begin(); entry != state.textCache.end();)
        entry = entry->fontId == fontId ? forgetText(state, entry) : std::next(entry);
}

void drawTextAt(GdiDc *dc, int x, int y, std::wstring_view text, bool mayFillBox) {
    const TextLine &line = layoutText(dc->font, text, DT_SINGLELINE | DT_NOPREFIX, -1).front();
    cairo_t *cairo = beginDrawing(dc, CAIRO_OPERATOR_OVER, CAIRO_ANTIALIAS_NONE);
    if (!cairo)
        return;
    if (mayFillBox && dc->backgroundMode == OPAQUE) {
        setSourceColor(cairo, dc->backgroundColor);
        cairo_rectangle(cairo, x, y, line.width, dc->font->ascent + dc->font->descent);
        cairo_fill(cairo);
    }
    setSourceColor(cairo, dc->textColor);
    cairo_move_to(cairo, x, y + dc->font->ascent);
    pango_cairo_show_layout_line(cairo, line.line);
}

int DrawTextW(HDC handle, LPCWSTR text, int count, LPRECT rect, UINT format) {
    GdiDc *dc = lookupDc(handle);
    if (!dc || !text || !rect)
        return 0;
    std::wstring_view view = count < 0 ? std::wstring_view(text) : std::wstring_view(text, static_cast<size_t>(count));
    if (view.empty()) {
        if (format & DT_CALCRECT) {
            rect->right = rect->left;
            rect->bottom = rect->top;
        }
        return 0;
    }
    GdiFont *font = dc->font;
    int cell = font->ascent + font->descent;
    bool measuring = format & DT_CALCRECT;
    int ellipsisWidth = -1;
    if ((format & DT_END_ELLIPSIS) && !measuring)
        ellipsisWidth = std::max(0, static_cast<int>(rect->right - rect->left));
    const std::vector<TextLine> &lines = layoutText(font, view, format, ellipsisWidth);
    int height = static_cast<int>(lines.size()) * cell;
    if (measuring) {
        int width = 0;
        for (const TextLine &line : lines)
            width = std::max(width, line.width);
        rect->right = rect->left + width;
        rect->bottom = rect->top + height;
        return height;
    }
    int top = rect->top;
    bool placedVertically = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    if (placedVertically)
        top = format & DT_VCENTER ? rect->top + (rect->bottom - rect->top - cell) / 2 : rect->bottom - cell;
    drawLines(dc, lines, *rect, top, format);
    return placedVertically ? top + height - rect->top : height;
}
