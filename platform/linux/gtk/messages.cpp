// Waiting for messages on GTK: GetMessageW runs GTK's main loop while the
// queue is empty, and wakes up in time for the next timer.
//   [X] gtk_init_check at start-up; no display means no GTK backend
//   [X] waiting: one blocking main-loop iteration, bounded by the next timer
//   [X] polling: one non-blocking iteration, so input keeps flowing while messages are busy
//   [ ] messages from other threads (GTK's loop runs on the GUI thread only)
#include "platform/linux/backend.h"
#include "platform/linux/gtk/state.h"

namespace {

gboolean wakeUp(gpointer fired) {
    *static_cast<bool *>(fired) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

bool openGtkDisplay(int *argc, char ***argv) {
    return gtk_init_check(argc, argv) != FALSE;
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
