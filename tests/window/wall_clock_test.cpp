// The GTK backend's wall clock (GetLocalTime) with the clock set by
// libfaketime: run with it preloaded, FAKETIME_TIMESTAMP_FILE naming a file
// this test rewrites, FAKETIME_NO_CACHE=1, FAKETIME_FMT=%s and TZ=UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <glib.h>

#include "platform/linux/backend.h"

namespace {

SYSTEMTIME wallClockAt(const char *fakeTime) {
    std::ofstream(std::getenv("FAKETIME_TIMESTAMP_FILE")) << fakeTime << "\n";
    SYSTEMTIME now = {};
    gtkBackend.localTime(&now);
    return now;
}

// GLib's dates end with the year 9999 and complain on every read past it;
// the clock reads on past it, without a word, and a clock beyond what the
// C library can break down keeps the last time it read.
TEST(WallClock, readsOnPastTheYear9999AndKeepsItsLastTimeBeyondReach) {
    ASSERT_NE(std::getenv("FAKETIME_TIMESTAMP_FILE"), nullptr) << "run under libfaketime";
    g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    const struct {
        const char *fakeTime;
        SYSTEMTIME expected;  // the milliseconds are not compared
    } cases[] = {
        {"1717229700", {2024, 6, 6, 1, 8, 15, 0, 0}},
        {"253402300799", {9999, 12, 5, 31, 23, 59, 59, 0}},
        {"253402343640", {10000, 1, 6, 1, 11, 54, 0, 0}},
        {"+300000000000000000", {10000, 1, 6, 1, 11, 54, 0, 0}},
    };
    for (const auto &c : cases) {
        SYSTEMTIME now = wallClockAt(c.fakeTime);
        const SYSTEMTIME &e = c.expected;
        EXPECT_EQ(now.wYear, e.wYear) << c.fakeTime;
        EXPECT_EQ(now.wMonth, e.wMonth) << c.fakeTime;
        EXPECT_EQ(now.wDayOfWeek, e.wDayOfWeek) << c.fakeTime;
        EXPECT_EQ(now.wDay, e.wDay) << c.fakeTime;
        EXPECT_EQ(now.wHour, e.wHour) << c.fakeTime;
        EXPECT_EQ(now.wMinute, e.wMinute) << c.fakeTime;
        EXPECT_EQ(now.wSecond, e.wSecond) << c.fakeTime;
    }
}

}  // namespace
