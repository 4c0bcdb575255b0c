// The string table: the window title and the window class name.
#include "resources/linux/tables.h"
#include "resources/resource.h"

namespace {

struct StringEntry {
    unsigned id;
    const wchar_t *text;
};

constexpr StringEntry strings[] = {
    {IDS_APP_TITLE, L"Swatchery"},
    {IDC_HUEMILL, L"HUEMILL"},
};

} // namespace

const wchar_t *findResourceString(unsigned id) {
    for (const StringEntry &entry : strings)
        if (entry.id == id)
            return entry.text;
    return nullptr;
}
