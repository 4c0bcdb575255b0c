// A minimal clipboard manager for the end-to-end tests. It owns the
// CLIPBOARD_MANAGER selection, answers a program's SAVE_TARGETS request by
// copying the clipboard's text there and then, and serves that text once the
// program that owned the clipboard has gone. It saves nothing on its own, so
// text that outlives a program shows that the program asked for it to be kept.
//
// Prints "ready" once it is the manager and "saved N bytes" for every request.
// With --stall it takes SAVE_TARGETS requests and never answers them ("stalled"),
// which keeps a program in its exit routine.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

// 200 tries at 10 ms each let fetchText wait about two seconds for the owner's answer.
const int FETCH_TRIES = 200;
const useconds_t POLL_US = 10000;

// saved turns true after the first successful save. owning is true while the keeper holds
// CLIPBOARD. stall is set from --stall.
struct Keeper {
    Display *display = nullptr;
    Window window = 0;
    Atom manager = 0;
    Atom clipboard = 0;
    Atom saveTargets = 0;
    Atom targets = 0;
    Atom utf8 = 0;
    Atom incoming = 0;
    std::string text;
    bool saved = false;
    bool owning = false;
    bool stall = false;
};

void intern(Keeper &keeper) {
    Display *display = keeper.display;
    keeper.manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    keeper.clipboard = XInternAtom(display, "CLIPBOARD", False);
    keeper.saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
    keeper.targets = XInternAtom(display, "TARGETS", False);
    keeper.utf8 = XInternAtom(display, "UTF8_STRING", False);
    // A private property on the keeper's own window receives the fetched text.
    keeper.incoming = XInternAtom(display, "SWATCHERY_KEEPER_TEXT", False);
}

// Asks the clipboard's owner for its text and waits for the answer.
bool fetchText(Keeper &keeper, Time time) {
    // The request's own time is passed on. The text is requested as UTF8_STRING into the private
    // property, so the answer arrives as a SelectionNotify on the keeper's window.
    XConvertSelection(keeper.display, keeper.clipboard, keeper.utf8, keeper.incoming, keeper.window, time);
    XFlush(keeper.display);
    XEvent event;
    for (int tries = 0; tries < FETCH_TRIES; tries++) {
        // Only SelectionNotify on this window is taken from the queue; other events stay for the
        // main loop.
        if (XCheckTypedWindowEvent(keeper.display, keeper.window, SelectionNotify, &event)) {
            // A property of None means the owner refused the conversion.
            if (event.xselection.property == None)
                return false;
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char *data = nullptr;
            // Deleting the property on read leaves it free for the next fetch. Only 8-bit
            // UTF8_STRING data is accepted, and the stored text is items bytes long.
            XGetWindowProperty(keeper.display, keeper.window, keeper.incoming, 0, LONG_MAX / 4, True,
                               AnyPropertyType, &type, &format, &items, &after, &data);
            bool fetched = type == keeper.utf8 && format == 8 && data;
            if (fetched)
                keeper.text.assign(reinterpret_cast<char *>(data), items);
            if (data)
                XFree(data);
            return fetched;
        }
        usleep(POLL_US);
    }
    return false;
}

// Answers any selection request. A property of None tells the requestor the request was refused.
void reply(Keeper &keeper, const XSelectionRequestEvent &request, Atom property) {
    XSelectionEvent answer = {};
    answer.type = SelectionNotify;
    answer.display = keeper.display;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.property = property;
    answer.time = request.time;
    XSendEvent(keeper.display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent *>(&answer));
    XFlush(keeper.display);
}

Atom replyProperty(const XSelectionRequestEvent &request) {
    // Requestors that give no property get the answer in a property named after the target.
    return request.property != None ? request.property : request.target;
}

void answerManagerRequest(Keeper &keeper, const XSelectionRequestEvent &request) {
    Atom property = replyProperty(request);
    if (request.target == keeper.targets) {
        // The manager offers only TARGETS and SAVE_TARGETS.
        Atom offered[] = {keeper.targets, keeper.saveTargets};
        XChangeProperty(keeper.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char *>(offered), 2);
        reply(keeper, request, property);
        return;
    }
    // A stalled SAVE_TARGETS gets no answer at all, so the requesting program keeps waiting.
    if (request.target == keeper.saveTargets && keeper.stall) {
        std::printf("stalled\n");
        std::fflush(stdout);
        return;
    }
    // Any other target, or a save whose fetch failed, is refused.
    if (request.target != keeper.saveTargets || !fetchText(keeper, request.time)) {
        reply(keeper, request, None);
        return;
    }
    keeper.saved = true;
    std::printf("saved %zu bytes\n", keeper.text.size());
    std::fflush(stdout);
    // An empty ATOM list is written before replying with that property, so the requestor sees
    // success rather than None.
    XChangeProperty(keeper.display, request.requestor, property, XA_ATOM, 32, PropModeReplace, nullptr, 0);
    reply(keeper, request, property);
}

// The saved bytes are served as both UTF8_STRING and STRING without conversion.
void serveClipboard(Keeper &keeper, const XSelectionRequestEvent &request) {
    Atom property = replyProperty(request);
    if (request.target == keeper.targets) {
        Atom offered[] = {keeper.targets, keeper.utf8, XA_STRING};
        XChangeProperty(keeper.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char *>(offered), 3);
    } else if (request.target == keeper.utf8 || request.target == XA_STRING) {
        XChangeProperty(keeper.display, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(keeper.text.data()),
                        static_cast<int>(keeper.text.size()));
    } else {
        property = None;
    }
    reply(keeper, request, property);
}

void handle(Keeper &keeper, const XEvent &event) {
    // Another program took CLIPBOARD, so the keeper stops serving it.
    if (event.type == SelectionClear && event.xselectionclear.selection == keeper.clipboard) {
        keeper.owning = false;
        return;
    }
    if (event.type != SelectionRequest)
        return;
    const XSelectionRequestEvent &request = event.xselectionrequest;
    if (request.selection == keeper.manager)
        answerManagerRequest(keeper, request);
    else if (request.selection == keeper.clipboard && keeper.owning)
        serveClipboard(keeper, request);
    else
        reply(keeper, request, None);
}

// The saved text becomes the clipboard's once nobody else owns it.
void takeOverWhenOrphaned(Keeper &keeper) {
    // Takes over only after a save, while not already owning, and only once CLIPBOARD has no
    // owner.
    if (!keeper.saved || keeper.owning || XGetSelectionOwner(keeper.display, keeper.clipboard) != None)
        return;
    XSetSelectionOwner(keeper.display, keeper.clipboard, keeper.window, CurrentTime);
    // XSetSelectionOwner reports no result, so ownership is read back to confirm it.
    keeper.owning = XGetSelectionOwner(keeper.display, keeper.clipboard) == keeper.window;
    if (keeper.owning) {
        std::printf("took over the clipboard\n");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char **argv) {
    Keeper keeper;
    // --stall counts only as the first argument.
    keeper.stall = argc > 1 && std::string(argv[1]) == "--stall";
    keeper.display = XOpenDisplay(nullptr);
    if (!keeper.display) {
        std::fprintf(stderr, "clipboard_keeper: no display\n");
        return 1;
    }
    keeper.window = XCreateSimpleWindow(keeper.display, DefaultRootWindow(keeper.display), 0, 0, 1, 1, 0, 0, 0);
    intern(keeper);
    // The keeper exits with 1 if another program already holds CLIPBOARD_MANAGER.
    XSetSelectionOwner(keeper.display, keeper.manager, keeper.window, CurrentTime);
    if (XGetSelectionOwner(keeper.display, keeper.manager) != keeper.window) {
        std::fprintf(stderr, "clipboard_keeper: another clipboard manager runs\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Each pass drains pending events, tries the takeover, then sleeps 10 ms. The loop has no
    // exit.
    for (;;) {
        while (XPending(keeper.display)) {
            XEvent event;
            XNextEvent(keeper.display, &event);
            handle(keeper, event);
        }
        takeOverWhenOrphaned(keeper);
        usleep(POLL_US);
    }
}
