// Global memory blocks, as the clipboard passes them around.
//   [X] GlobalAlloc: GMEM_FIXED and GMEM_MOVEABLE (never actually moved), GMEM_ZEROINIT
//       (every block starts zeroed); GMEM_DDESHARE is accepted and means nothing here
//   [X] GlobalLock/GlobalUnlock with a lock count, GlobalSize, GlobalFree
//   [ ] GlobalReAlloc, GlobalFlags, discardable blocks
#include <cstdlib>
#include <cstring>

#include "platform/win32.h"

namespace {

// The handle is the block's memory itself, so a GMEM_FIXED handle can be used
// as a pointer, as on Windows; the header sits in front of it.
struct BlockHeader {
    uint32_t magic;
    uint32_t locks;
    SIZE_T size;
    // Keeps the memory behind the header aligned for any type.
    alignas(std::max_align_t) unsigned char memory[1];
};

const uint32_t BLOCK_MAGIC = 0x474D454Du;

BlockHeader *headerOf(HGLOBAL handle) {
    if (!handle)
        return nullptr;
    auto *header = reinterpret_cast<BlockHeader *>(static_cast<unsigned char *>(handle) -
                                                   offsetof(BlockHeader, memory));
    return header->magic == BLOCK_MAGIC ? header : nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    if (bytes > SIZE_MAX - sizeof(BlockHeader))
        return nullptr;
    auto *header = static_cast<BlockHeader *>(std::calloc(1, sizeof(BlockHeader) + bytes));
    if (!header)
        return nullptr;
    header->magic = BLOCK_MAGIC;
    header->size = bytes;
    return header->memory;
}

LPVOID GlobalLock(HGLOBAL memory) {
    BlockHeader *header = headerOf(memory);
    if (!header)
        return nullptr;
    ++header->locks;
    return header->memory;
}

BOOL GlobalUnlock(HGLOBAL memory) {
    BlockHeader *header = headerOf(memory);
    if (!header || header->locks == 0)
        return FALSE;
    --header->locks;
    return header->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    BlockHeader *header = headerOf(memory);
    if (!header)
        return memory;
    header->magic = 0;
    std::free(header);
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL memory) {
    BlockHeader *header = headerOf(memory);
    return header ? header->size : 0;
}
