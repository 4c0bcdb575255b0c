// Offscreen waiting: nothing arrives by itself, so waiting means moving the
// test clock to the next due timer or scheduled test action.
//   [X] GetMessageW with an empty queue moves the clock to the next timer or test action
//   [X] nothing left to wait for, or a wait past the clock limit (an hour of test time
//       unless a test sets another): a message on stderr and abort(), never a hang
//   [ ] input that arrives by itself: tests inject it through control.h
#include <cstdio>
#include <cstdlib>

#include "platform/linux/backend.h"
#include "platform/linux/offscreen/state.h"

namespace {

[[noreturn]] void cannotWait(const char *why) {
    std::fprintf(stderr, "offscreen: GetMessageW cannot wait: %s\n", why);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

void offscreenWaitForEvents(DWORD timeoutMs) {
    OffscreenState &state = offscreenState();
    bool timerDue = timeoutMs != INFINITE_WAIT;
    bool actionWaiting = !state.schedule.empty();
    if (!timerDue && !actionWaiting)
        cannotWait("nothing is posted, no window needs painting, no timer runs and no test action is scheduled");
    DWORD target = state.clock + timeoutMs;
    if (actionWaiting) {
        DWORD action = state.schedule.begin()->first;
        if (!timerDue || static_cast<LONG>(action - target) < 0)
            target = action;
    }
    if (static_cast<LONG>(target - state.clock) < 0)
        target = state.clock;
    if (static_cast<LONG>(target - state.clockLimit) > 0)
        cannotWait("the next timer or test action lies beyond the test clock limit (a loop that never ends?)");
    advanceOffscreenClock(target);
}

void offscreenPollEvents() {
    runDueOffscreenActions();
}
