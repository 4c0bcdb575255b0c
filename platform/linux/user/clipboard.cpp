// The clipboard: the layer holds the blocks the program hands over and shares
// their text with other programs through the backend when it closes the clipboard.
//   [X] OpenClipboard (owner NULL or a window; fails while open for another owner,
//       or while another program holds it), CloseClipboard (fails when not open)
//   [X] EmptyClipboard: frees every block the clipboard holds
//   [X] SetClipboardData(CF_UNICODETEXT, HGLOBAL): the clipboard owns the block from
//       then on and frees it when emptied; a block of the same format is replaced.
//       The text ends at its first zero unit or at the block's end; other programs
//       receive it as UTF-8
//   [X] the blocks it holds at the end of the process are freed then, after the
//       backend's shutdown has handed their text over
//   [X] GetClipboardData(CF_UNICODETEXT): the block set, or another program's text
//       in a block the clipboard owns
//   [ ] other formats (CF_TEXT, bitmaps, registered formats) and delayed rendering
//       (a null block): SetClipboardData refuses them, GetClipboardData finds none
//   [ ] clipboard viewers, WM_RENDERFORMAT and WM_DESTROYCLIPBOARD, sequence numbers
#include "platform/linux/user/clipboard.h"

#include <algorithm>
#include <utility>

#include "platform/linux/user/windowrecords.h"

namespace {

struct ClipboardLayer {
    bool open = false;
    HWND owner = nullptr;
    // Emptied or set since it was opened: other programs learn of it at closing.
    bool changed = false;
    // The blocks it owns, by format, in the order they were set.
    std::vector<std::pair<UINT, HANDLE>> blocks;

    // The process is ending and the backend's shutdown has already handed the
    // text over, so nothing needs the blocks any more.
    ~ClipboardLayer() {
        for (auto &entry : blocks)
            GlobalFree(entry.second);
    }
};

ClipboardLayer &clipboardLayer() {
    static ClipboardLayer layer;
    return layer;
}

const ClipboardBackend *clipboardBackend() {
    return backend().clipboard;
}

void freeBlocks(ClipboardLayer &layer) {
    for (auto &entry : layer.blocks)
        GlobalFree(entry.second);
    layer.blocks.clear();
}

auto findBlock(ClipboardLayer &layer, UINT format) {
    return std::find_if(layer.blocks.begin(), layer.blocks.end(),
                        [format](const auto &entry) { return entry.first == format; });
}

// The block's text up to its first zero unit or its end.
std::wstring textOfBlock(HANDLE block) {
    size_t units = GlobalSize(block) / sizeof(WCHAR);
    const auto *text = static_cast<const WCHAR *>(GlobalLock(block));
    if (!text)
        return {};
    std::wstring result(text, std::find(text, text + units, L'\0'));
    GlobalUnlock(block);
    return result;
}

HANDLE blockOfText(const std::wstring &text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(WCHAR));
    auto *units = static_cast<WCHAR *>(GlobalLock(block));
    if (!units) {
        GlobalFree(block);
        return nullptr;
    }
    std::copy(text.begin(), text.end(), units);
    GlobalUnlock(block);
    return block;
}

void publishBlocks(const ClipboardLayer &layer, const ClipboardBackend &shared) {
    for (const auto &entry : layer.blocks) {
        if (entry.first == CF_UNICODETEXT) {
            std::wstring text = textOfBlock(entry.second);
            shared.publish(&text);
            return;
        }
    }
    shared.publish(nullptr);
}

}  // namespace

std::vector<UINT> clipboardFormats() {
    std::vector<UINT> formats;
    for (const auto &entry : clipboardLayer().blocks)
        formats.push_back(entry.first);
    return formats;
}

HANDLE clipboardBlock(UINT format) {
    ClipboardLayer &layer = clipboardLayer();
    auto found = findBlock(layer, format);
    return found == layer.blocks.end() ? nullptr : found->second;
}

void resetClipboard() {
    ClipboardLayer &layer = clipboardLayer();
    freeBlocks(layer);
    layer = ClipboardLayer{};
}

BOOL OpenClipboard(HWND owner) {
    ClipboardLayer &layer = clipboardLayer();
    const ClipboardBackend *shared = clipboardBackend();
    if (layer.open)
        return layer.owner == owner ? TRUE : FALSE;
    if (!shared || (owner && !findWindow(owner)) || !shared->canOpen())
        return FALSE;
    // Another program has put something else there meanwhile: the old blocks are gone.
    if (!layer.blocks.empty() && !shared->stillOwned())
        freeBlocks(layer);
    layer.open = true;
    layer.owner = owner;
    layer.changed = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    ClipboardLayer &layer = clipboardLayer();
    if (!layer.open)
        return FALSE;
    freeBlocks(layer);
    layer.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    ClipboardLayer &layer = clipboardLayer();
    if (!layer.open || format != CF_UNICODETEXT || GlobalSize(data) == 0)
        return nullptr;
    auto found = findBlock(layer, format);
    if (found != layer.blocks.end()) {
        if (found->second != data)
            GlobalFree(found->second);
        found->second = data;
    } else {
        layer.blocks.emplace_back(format, data);
    }
    layer.changed = true;
    return data;
}

HANDLE GetClipboardData(UINT format) {
    ClipboardLayer &layer = clipboardLayer();
    const ClipboardBackend *shared = clipboardBackend();
    if (!layer.open)
        return nullptr;
    if (HANDLE block = clipboardBlock(format))
        return block;
    std::wstring text;
    if (format != CF_UNICODETEXT || layer.changed || !layer.blocks.empty() || !shared || !shared->readText(&text))
        return nullptr;
    HANDLE block = blockOfText(text);
    if (block)
        layer.blocks.emplace_back(format, block);
    return block;
}

BOOL CloseClipboard() {
    ClipboardLayer &layer = clipboardLayer();
    if (!layer.open)
        return FALSE;
    const ClipboardBackend *shared = clipboardBackend();
    if (layer.changed && shared)
        publishBlocks(layer, *shared);
    layer.open = false;
    layer.owner = nullptr;
    layer.changed = false;
    return TRUE;
}
