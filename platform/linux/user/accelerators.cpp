// Accelerator tables: the program's table 109 lives here, as data, because
// the layer is its only reader (resources/swatchery.rc holds the same table
// for the Windows build).
//   [X] LoadAcceleratorsW by integer id
//   [X] TranslateAcceleratorW for character entries (no FVIRTKEY): WM_CHAR without FALT,
//       WM_SYSCHAR (Alt held) with FALT; sends WM_COMMAND with the command in the low
//       word and 1 in the high word, and reports the message as consumed
//   [ ] virtual-key entries (FVIRTKEY with FSHIFT, FCONTROL), tables named by string,
//       CreateAcceleratorTableW, DestroyAcceleratorTable, WM_SYSCOMMAND entries
#include "platform/win32.h"

namespace {

struct AcceleratorEntry {
    BYTE flags;
    WCHAR key;
    WORD command;
};

struct AcceleratorTable {
    WORD id;
    const AcceleratorEntry *entries;
    int count;
};

// Table 109: Alt with "?" or "/" opens the About dialog (command 104). Both are
// characters, not keys, so they work on any keyboard layout that types them.
const AcceleratorEntry programAccelerators[] = {
    {FALT, L'?', 104},
    {FALT, L'/', 104},
};

const AcceleratorTable acceleratorTables[] = {
    {109, programAccelerators, static_cast<int>(sizeof programAccelerators / sizeof programAccelerators[0])},
};

const AcceleratorTable *tableOfHandle(HACCEL accelerators) {
    for (const AcceleratorTable &table : acceleratorTables)
        if (reinterpret_cast<HACCEL>(const_cast<AcceleratorTable *>(&table)) == accelerators)
            return &table;
    return nullptr;
}

bool entryMatches(const AcceleratorEntry &entry, const MSG &msg) {
    if (entry.flags & FVIRTKEY)
        return false;
    bool wantsAlt = (entry.flags & FALT) != 0;
    UINT expected = wantsAlt ? WM_SYSCHAR : WM_CHAR;
    return msg.message == expected && msg.wParam == static_cast<WPARAM>(entry.key);
}

}  // namespace

HACCEL LoadAcceleratorsW(HINSTANCE, LPCWSTR name) {
    if (!IS_INTRESOURCE(name))
        return nullptr;
    WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    for (const AcceleratorTable &table : acceleratorTables)
        if (table.id == id)
            return reinterpret_cast<HACCEL>(const_cast<AcceleratorTable *>(&table));
    return nullptr;
}

int TranslateAcceleratorW(HWND hwnd, HACCEL accelerators, LPMSG msg) {
    const AcceleratorTable *table = tableOfHandle(accelerators);
    if (!table || !msg || !hwnd)
        return 0;
    for (int i = 0; i < table->count; ++i) {
        if (entryMatches(table->entries[i], *msg)) {
            SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(table->entries[i].command, 1), 0);
            return 1;
        }
    }
    return 0;
}
