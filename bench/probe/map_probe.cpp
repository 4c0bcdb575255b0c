// Starts a program and reports how long it takes until its first top-level
// window is mapped, and its private memory once it has settled.
//
// Usage: map_probe SETTLE_MS PROGRAM [ARGS...]
// Prints: mapped_ms=... private_kb=... dirty_kb=... (private = clean + dirty)
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct PrivateMemory {
    long clean = -1;
    long dirty = -1;
};

// Private_Clean counts file pages no other process maps at that moment, so it
// moves with what else runs; Private_Dirty does not.
static PrivateMemory privateMemory(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", static_cast<int>(pid));
    PrivateMemory memory;
    FILE *file = fopen(path, "r");
    if (!file)
        return memory;
    char line[256];
    while (fgets(line, sizeof line, file)) {
        long kb = 0;
        if (sscanf(line, "Private_Clean: %ld", &kb) == 1)
            memory.clean = kb;
        else if (sscanf(line, "Private_Dirty: %ld", &kb) == 1)
            memory.dirty = kb;
    }
    fclose(file);
    return memory;
}

static bool childExited(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

static Window waitForMap(Display *display, pid_t child) {
    while (true) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        if (childExited(child))
            return 0;
        usleep(200);
    }
}

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: map_probe SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    int settleMs = atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "map_probe: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    double start = nowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    Window window = waitForMap(display, child);
    double mapped = nowMs();
    if (!window) {
        fprintf(stderr, "map_probe: the program exited before mapping a window\n");
        return 1;
    }
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    PrivateMemory memory = privateMemory(child);
    printf("mapped_ms=%.1f private_kb=%ld dirty_kb=%ld\n", mapped - start, memory.clean + memory.dirty, memory.dirty);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
