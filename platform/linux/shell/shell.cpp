// Opening links: ShellExecuteW hands a web address to the desktop's default
// handler through GIO. No shell and no program named by the caller is run.
//   [X] ShellExecuteW(owner, "open" or NULL (any case), address, NULL, NULL, show):
//       http and https addresses with a host, through g_app_info_launch_default_for_uri;
//       characters beyond ASCII are percent-encoded as UTF-8
//   [X] the display's launch context, so that the handler may come to the front where
//       the desktop prevents focus stealing: DESKTOP_STARTUP_ID on X11 (timed by the
//       user's last key or click, the one that chose the link), and on Wayland an
//       activation token in XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID
//   [X] results: 33 when handed over; SE_ERR_FNF (2) for no address, SE_ERR_NOASSOC (31)
//       for other verbs, refused addresses and a failed hand-over
//   [X] offscreen: the address is recorded for tests (offscreen/copycontrol.h), not opened
//   [ ] other schemes (file:, javascript:, mailto:, custom handlers), files and programs,
//       parameters (refused), the working directory and the show command (ignored)
#include <cwctype>
#include <string>

#include <gdk/gdk.h>
#include <gdk/gdkwayland.h>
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

// GLib before 2.76 puts a Wayland token in DESKTOP_STARTUP_ID alone, and only for
// handlers that declare StartupNotify; browsers read XDG_ACTIVATION_TOKEN there.
// The token is asked for here, from the program's window, for every handler.
void addActivationToken(GAppLaunchContext *context, GdkDisplay *display, const std::string &address) {
    if (!GDK_IS_WAYLAND_DISPLAY(display))
        return;
    gchar *scheme = g_uri_parse_scheme(address.c_str());
    GAppInfo *handler = scheme ? g_app_info_get_default_for_uri_scheme(scheme) : nullptr;
    g_free(scheme);
    char *token = handler ? g_app_launch_context_get_startup_notify_id(context, handler, nullptr) : nullptr;
    if (token) {
        g_app_launch_context_setenv(context, "XDG_ACTIVATION_TOKEN", token);
        g_app_launch_context_setenv(context, "DESKTOP_STARTUP_ID", token);
    }
    g_free(token);
    if (handler)
        g_object_unref(handler);
}

// The link is followed from a posted message, after GTK has finished with the
// click or key: no event time here, so GDK takes the user's last input time.
bool handOver(const std::string &address) {
    GdkDisplay *display = gdk_display_get_default();
    GAppLaunchContext *context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
    if (context)
        addActivationToken(context, display, address);
    GError *error = nullptr;
    gboolean launched = g_app_info_launch_default_for_uri(address.c_str(), context, &error);
    g_clear_error(&error);
    if (context)
        g_object_unref(context);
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
