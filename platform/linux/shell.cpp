// Opening documents and links: not provided yet; ShellExecuteW reports that
// nothing is associated with the address and opens nothing.
//   [ ] ShellExecuteW (returns SE_ERR_NOASSOC, 31)
#include "platform/win32.h"

namespace {

const INT_PTR SE_ERR_NOASSOC = 31;

}  // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, int) {
    return reinterpret_cast<HINSTANCE>(SE_ERR_NOASSOC);
}
