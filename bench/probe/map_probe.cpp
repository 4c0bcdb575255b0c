// Starts a program and reports how long it takes until its first top-level
// window is mapped, and its private memory once it has settled.
//
// Usage: map_probe SETTLE_MS PROGRAM [ARGS...]
// Prints: mapped_ms=... private_kb=...
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static long privateKb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", static_cast<int>(pid));
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long total = 0;
    while (fgets(line, sizeof line, file)) {
        long kb = 0;
        if (strncmp(line, "Private_", 8) == 0 && sscanf(strchr(line, ':') + 1, "%ld", &kb) == 1)
            total += kb;
    }
    fclose(file);
    return total;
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
    long memory = privateKb(child);
    printf("mapped_ms=%.1f private_kb=%ld\n", mapped - start, memory);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
