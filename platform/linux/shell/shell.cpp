// Opening links: ShellExecuteW hands a web address to the desktop's default
// handler through GIO. No shell and no program named by the caller is run.
//   [X] ShellExecuteW(owner, "open" or NULL (any case), address, NULL, NULL, show):
//       http and https addresses with a host, through g_app_info_launch_default_for_uri;
//       characters beyond ASCII are percent-encoded as UTF-8
//   [X] results: 33 when handed over; SE_ERR_FNF (2) for no address, SE_ERR_NOASSOC (31)
//       for other verbs, refused addresses and a failed hand-over
//   [X] offscreen: the address is recorded for tests (offscreen/copycontrol.h), not opened
//   [ ] other schemes (file:, javascript:, mailto:, custom handlers), files and programs,
//       parameters (refused), the working directory and the show command (ignored)
#include <cwctype>
#include <string>

#include <gio/gio.h>

#include "platform/linux/backend.h"
#include "platform/linux/offscreen/copystate.h"
#include "platform/linux/kernel/textconvert.h"
#include "platform/win32.h"

namespace {

const INT_PTR SE_ERR_FNF = 2;
const INT_PTR SE_ERR_NOASSOC = 31;
// Any value above 32 means success.
const INT_PTR HANDED_OVER = 33;

HINSTANCE result(INT_PTR code) {
    return reinterpret_cast<HINSTANCE>(code);
}

bool isOpenVerb(LPCWSTR operation) {
    if (!operation)
        return true;
    const WCHAR open[] = L"open";
    size_t i = 0;
    for (; operation[i] && open[i]; i++) {
        if (std::towlower(static_cast<wint_t>(operation[i])) != static_cast<wint_t>(open[i]))
            return false;
    }
    return operation[i] == L'\0' && open[i] == L'\0';
}

bool hasBlankOrControl(const std::wstring &address) {
    for (WCHAR unit : address) {
        if (unit <= L' ' || unit == 0x7F)
            return true;
    }
    return false;
}

// The address as GIO gets it, or empty when it is not a web address.
std::string webAddress(const std::wstring &address) {
    if (address.empty() || hasBlankOrControl(address))
        return {};
    gchar *escaped = g_uri_escape_string(utf8FromWide(address).c_str(), "!#$%&'()*+,/:;=?@[]~", FALSE);
    GUri *uri = g_uri_parse(escaped, G_URI_FLAGS_NONE, nullptr);
    std::string accepted;
    if (uri) {
        const char *scheme = g_uri_get_scheme(uri);
        const char *host = g_uri_get_host(uri);
        bool web = scheme && (g_str_equal(scheme, "http") || g_str_equal(scheme, "https"));
        if (web && host && *host)
            accepted = escaped;
        g_uri_unref(uri);
    }
    g_free(escaped);
    return accepted;
}

bool handOver(const std::string &address) {
    GError *error = nullptr;
    gboolean launched = g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error);
    g_clear_error(&error);
    return launched != FALSE;
}

}  // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR, int) {
    if (!file || !*file)
        return result(SE_ERR_FNF);
    if (!isOpenVerb(operation) || (parameters && *parameters))
        return result(SE_ERR_NOASSOC);
    std::string address = webAddress(file);
    if (address.empty())
        return result(SE_ERR_NOASSOC);
    if (&backend() == &offscreenBackend) {
        recordOpenedAddress(wideFromUtf8(address.c_str(), address.size()));
        return result(HANDED_OVER);
    }
    return result(handOver(address) ? HANDED_OVER : SE_ERR_NOASSOC);
}
