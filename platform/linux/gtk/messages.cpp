// Waiting for messages on GTK: GetMessageW runs GTK's main loop while the
// queue is empty, and wakes up in time for the next timer.
//   [X] gtk_init_check at start-up; no display means no GTK backend; the
//       application id "swatchery" names the program to the display server
//   [X] GTK's command-line options (gtk_get_option_group), read with the
//       program's own before any display is opened
//   [X] GDK's OpenGL set aside while the display opens (the program draws with
//       Cairo alone), unless the user's environment says otherwise
//   [X] waiting: one blocking main-loop iteration, bounded by the next timer
//   [X] polling: one non-blocking iteration, so input keeps flowing while messages are busy
//   [X] nested waits of the layer's own (a menu's start, the clipboard's hand-over):
//       the main loop runs until a flag is set or a time limit passes; before a
//       menu or dialog takes the focus, until GTK's pending idle work is done
//   [X] SIGTERM, SIGINT and SIGHUP: WM_CLOSE posted to every window, last
//       created first, so the program ends through its own close path (exit
//       code 0, the exit routine runs); a second signal ends the process at once
//   [ ] messages from other threads (GTK's loop runs on the GUI thread only)
#include <csignal>

#include <glib-unix.h>

#include "platform/linux/backend.h"
#include "platform/linux/gtk/state.h"
#include "platform/linux/user/windowrecords.h"

namespace {

const char APPLICATION_ID[] = "swatchery";

const int CLOSING_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// Runs from the main loop, not in the signal handler, so it may post messages.
// The dialogs go first: their owner is the window whose end ends the program.
gboolean closeOnSignal(gpointer number) {
    static bool closing = false;
    int signalNumber = GPOINTER_TO_INT(number);
    if (closing) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return G_SOURCE_REMOVE;
    }
    closing = true;
    const auto &windows = windowLayer().windows;
    for (auto record = windows.rbegin(); record != windows.rend(); ++record)
        PostMessageW((*record)->handle, WM_CLOSE, 0, 0);
    if (windows.empty())
        PostQuitMessage(0);
    return G_SOURCE_CONTINUE;
}

// Opening an X display makes GDK load the system's OpenGL driver just to find
// GL-capable visuals: with Mesa's software driver that is about 11 MB of
// private memory, and nothing here draws with GL. GDK reads the variable once,
// as it starts (while GTK's options are read, or in gtk_init_check), so it is
// set for that moment only and programs started later (a browser for a link)
// do not inherit it.
bool setGlAside() {
    bool ours = g_getenv("GDK_GL") == nullptr;
    if (ours)
        g_setenv("GDK_GL", "disable", TRUE);
    return ours;
}

void takeGlBack(bool ours) {
    if (ours)
        g_unsetenv("GDK_GL");
}

bool initGtkWithoutGl(int *argc, char ***argv) {
    bool ours = setGlAside();
    bool opened = gtk_init_check(argc, argv);
    takeGlBack(ours);
    return opened;
}

const guint IDLE_WORK_LIMIT_MS = 200;

gboolean wakeUp(gpointer fired) {
    *static_cast<bool *>(fired) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

bool openGtkDisplay(int *argc, char ***argv) {
    if (!initGtkWithoutGl(argc, argv))
        return false;
    // One name for the desktop entry, X11's WM_CLASS and the Wayland app id,
    // whatever the binary was called.
    g_set_prgname(APPLICATION_ID);
    gdk_set_program_class(APPLICATION_ID);
    watchDesktopSettings();
    for (int signalNumber : CLOSING_SIGNALS)
        g_unix_signal_add(signalNumber, closeOnSignal, GINT_TO_POINTER(signalNumber));
    return true;
}

bool parseWithGtkOptions(GOptionContext *context, int *argc, char ***argv, GError **error) {
    g_option_context_add_group(context, gtk_get_option_group(FALSE));
    bool ours = setGlAside();
    bool parsed = g_option_context_parse(context, argc, argv, error);
    takeGlBack(ours);
    return parsed;
}

void gtkWaitForEvents(DWORD timeoutMs) {
    bool fired = false;
    guint timeout = timeoutMs == INFINITE_WAIT ? 0 : g_timeout_add(timeoutMs, wakeUp, &fired);
    g_main_context_iteration(nullptr, TRUE);
    if (timeout && !fired)
        g_source_remove(timeout);
}

void gtkPollEvents() {
    g_main_context_iteration(nullptr, FALSE);
}

void iterateUntil(const bool &done, guint limitMs) {
    bool expired = false;
    guint timeout = g_timeout_add(limitMs, wakeUp, &expired);
    while (!done && !expired)
        g_main_context_iteration(nullptr, TRUE);
    if (!expired)
        g_source_remove(timeout);
}

// GTK's accessibility reports a focus change from an idle callback, holding a
// weak pointer to the widget until then; when that widget's window loses the
// focus first (a menu or dialog opened right after the main window got it
// back), the report is forgotten but the weak pointer stays. On the client
// area, which lives as long as the program, they pile up: 16 bytes each time
// in an array that is reallocated, and moved, each time it grows. So the idle
// work GTK has pending runs first (our marker, at a lower priority, runs once
// none is left), and the report is delivered as well. Bounded, so that a main
// loop that is never idle cannot hold the window back.
void finishIdleWork() {
    bool reached = false;
    guint marker = g_idle_add_full(G_PRIORITY_LOW, wakeUp, &reached, nullptr);
    iterateUntil(reached, IDLE_WORK_LIMIT_MS);
    if (!reached)
        g_source_remove(marker);
}
