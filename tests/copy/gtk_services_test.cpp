// Menus, clipboard and link opening on the GTK backend in a real X server:
// the menu's nested loop, keys that pick or dismiss, the clipboard as other
// programs see it, and links handed to a desktop handler without a shell, with
// the display's startup id.
// Run under xvfb-run with SWATCHERY_PLATFORM=gtk; main() registers a test
// handler for web addresses before GLib reads the desktop settings.
#include <gdk/gdk.h>
#include <gio/gio.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/backend.h"
#include "platform/win32.h"
#include "shell/copymenu.h"

namespace {

const UINT_PTR TICK_TIMER = 7;
const UINT TICK_MS = 20;

std::string handlerFolder;

struct OwnerLog {
    int ticks = 0;
    std::vector<WPARAM> commands;
    // A timer tick that destroys the window or asks the program to quit.
    bool destroyOnTick = false;
    bool quitOnTick = false;
    bool destroyed = false;
};

OwnerLog ownerLog;

LRESULT CALLBACK ownerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == TICK_TIMER) {
        ownerLog.ticks++;
        if (ownerLog.destroyOnTick && ownerLog.ticks == 5)
            DestroyWindow(hwnd);
        if (ownerLog.quitOnTick && ownerLog.ticks == 5)
            PostQuitMessage(3);
        return 0;
    }
    if (message == WM_COMMAND)
        ownerLog.commands.push_back(wParam);
    if (message == WM_DESTROY)
        ownerLog.destroyed = true;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Runs a command in another process while this one goes on serving its windows and clipboard.
std::string runAside(std::vector<const char *> argv) {
    argv.push_back(nullptr);
    GSubprocess *process = g_subprocess_newv(argv.data(), G_SUBPROCESS_FLAGS_STDOUT_PIPE, nullptr);
    if (!process)
        return "<could not start>";
    struct Wait {
        bool done = false;
        GAsyncResult *result = nullptr;
    } wait;
    g_subprocess_communicate_async(
        process, nullptr, nullptr,
        [](GObject *, GAsyncResult *result, gpointer data) {
            auto *w = static_cast<Wait *>(data);
            w->result = G_ASYNC_RESULT(g_object_ref(result));
            w->done = true;
        },
        &wait);
    while (!wait.done)
        g_main_context_iteration(nullptr, TRUE);
    GBytes *out = nullptr;
    g_subprocess_communicate_finish(process, wait.result, &out, nullptr, nullptr);
    std::string text;
    if (out) {
        gsize size = 0;
        const char *data = static_cast<const char *>(g_bytes_get_data(out, &size));
        text.assign(data ? data : "", size);
        g_bytes_unref(out);
    }
    g_object_unref(wait.result);
    g_object_unref(process);
    return text;
}

// Another program copies text: xclip in the foreground, serving it until it loses the clipboard.
GSubprocess *otherProgramCopies(const std::string &text) {
    const char *argv[] = {"xclip", "-i", "-quiet", "-selection", "clipboard", nullptr};
    GSubprocess *process = g_subprocess_newv(argv, static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE |
                                                                                G_SUBPROCESS_FLAGS_STDERR_SILENCE),
                                             nullptr);
    if (!process)
        return nullptr;
    GOutputStream *input = g_subprocess_get_stdin_pipe(process);
    g_output_stream_write_all(input, text.data(), text.size(), nullptr, nullptr, nullptr);
    g_output_stream_close(input, nullptr, nullptr);
    // This program goes on answering while xclip takes the clipboard over, as a running program does.
    GdkDisplay *display = gdk_display_get_default();
    for (int tries = 0; tries < 100 && gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD); tries++) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(20000);
    }
    return process;
}

// xdotool types into whatever has the grab once the menu is up.
void typeKeysSoon(std::vector<const char *> keys) {
    std::vector<const char *> argv = {"xdotool", "sleep", "0.4", "key"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    argv.push_back(nullptr);
    GSubprocess *process = g_subprocess_newv(argv.data(), G_SUBPROCESS_FLAGS_NONE, nullptr);
    if (process)
        g_object_unref(process);
}

void pumpFor(int milliseconds) {
    gint64 end = g_get_monotonic_time() + milliseconds * 1000;
    MSG msg = {};
    while (g_get_monotonic_time() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        g_usleep(5000);
    }
}

class GtkServicesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_STREQ(backend().name, "gtk") << "needs a display and SWATCHERY_PLATFORM=gtk";
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = ownerProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"MenuOwner";
        RegisterClassExW(&windowClass);
    }

    void SetUp() override {
        ownerLog = OwnerLog{};
        owner = CreateWindowExW(0, L"MenuOwner", L"Owner", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner, nullptr);
        ShowWindow(owner, SW_SHOW);
        pumpFor(300);
        SetTimer(owner, TICK_TIMER, TICK_MS, nullptr);
        menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 114, L"Copy For &HTML");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, 113, L"Copy All Color");
    }

    void TearDown() override {
        DestroyMenu(menu);
        if (!ownerLog.destroyed)
            DestroyWindow(owner);
        MSG msg = {};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    BOOL track(UINT flags) { return TrackPopupMenu(menu, flags, 200, 200, 0, owner, nullptr); }

    HWND owner = nullptr;
    HMENU menu = nullptr;
};

TEST_F(GtkServicesTest, menuLoopKeepsTheOwnersTimersGoingUntilEscapeDismissesIt) {
    typeKeysSoon({"Escape"});
    EXPECT_EQ(track(TPM_RETURNCMD | TPM_RIGHTBUTTON), 0);
    EXPECT_GE(ownerLog.ticks, 5) << "the menu was open for 400 ms with a 20 ms timer";
    pumpFor(100);
    EXPECT_TRUE(ownerLog.commands.empty());
}

TEST_F(GtkServicesTest, keysPickAnEntryReturnedOrPostedAsTheFlagsAsk) {
    typeKeysSoon({"Down", "Return"});
    EXPECT_EQ(track(TPM_RETURNCMD), 114);
    pumpFor(100);
    EXPECT_TRUE(ownerLog.commands.empty()) << "TPM_RETURNCMD posts nothing";
    typeKeysSoon({"Up", "Return"});
    EXPECT_TRUE(track(0));
    pumpFor(100);
    EXPECT_EQ(ownerLog.commands, std::vector<WPARAM>{113}) << "the last entry, as WM_COMMAND";
}

TEST_F(GtkServicesTest, menuEndsWhenItsOwnerIsDestroyed) {
    ownerLog.destroyOnTick = true;
    EXPECT_EQ(track(TPM_RETURNCMD), 0);
    EXPECT_TRUE(ownerLog.destroyed);
}

TEST_F(GtkServicesTest, menuEndsWhenTheProgramQuitsAndLeavesTheQuitForTheOuterLoop) {
    ownerLog.quitOnTick = true;
    EXPECT_EQ(track(TPM_RETURNCMD), 0);
    MSG msg = {};
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(GtkServicesTest, otherProgramsPasteTheTextAsUtf8) {
    copyTextToClipboard(L"复制 #2196F3\r\nCMYK(86,38,0,4)");
    EXPECT_EQ(runAside({"xclip", "-o", "-selection", "clipboard"}), "复制 #2196F3\r\nCMYK(86,38,0,4)");
    EXPECT_EQ(runAside({"xclip", "-o", "-selection", "clipboard", "-t", "text/plain;charset=utf-8"}),
              "复制 #2196F3\r\nCMYK(86,38,0,4)");
}

TEST_F(GtkServicesTest, anotherProgramsTextIsReadThroughGetClipboardData) {
    copyTextToClipboard(L"mine");
    GSubprocess *other = otherProgramCopies("外部 text");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    auto *text = static_cast<const WCHAR *>(GlobalLock(block));
    EXPECT_EQ(std::wstring(text ? text : L"<none>"), L"外部 text");
    GlobalUnlock(block);
    CloseClipboard();
    // Taking the clipboard back ends the other program.
    copyTextToClipboard(L"mine again");
    EXPECT_EQ(runAside({"xclip", "-o", "-selection", "clipboard"}), "mine again");
    EXPECT_TRUE(g_subprocess_wait(other, nullptr, nullptr));
    g_object_unref(other);
}

// The program keeps the offer it has for the same text, but not once another
// program has put something else on the clipboard.
TEST_F(GtkServicesTest, theSameTextIsOfferedAgainAfterAnotherProgramsCopy) {
    copyTextToClipboard(L"mine");
    GSubprocess *other = otherProgramCopies("theirs");
    ASSERT_NE(other, nullptr);
    copyTextToClipboard(L"mine");
    EXPECT_EQ(runAside({"xclip", "-o", "-selection", "clipboard"}), "mine");
    EXPECT_TRUE(g_subprocess_wait(other, nullptr, nullptr));
    g_object_unref(other);
}

// What the test handler wrote to a log of its folder, after the handler ran
// (it runs apart from this process), or "" when it wrote nothing there.
std::string handlerLog(const char *name) {
    std::string path = handlerFolder + "/" + name;
    for (int tries = 0; tries < 100 && !g_file_test(path.c_str(), G_FILE_TEST_EXISTS); tries++)
        g_usleep(50000);
    g_usleep(50000);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void forgetHandlerLogs() {
    for (const char *name : {"opened.log", "startup.log"})
        g_remove((handlerFolder + "/" + name).c_str());
}

INT_PTR openLink(const WCHAR *address) {
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", address, nullptr, nullptr, SW_SHOW));
}

// The address reaches the handler as one argument, exactly as given: no shell reads it.
TEST_F(GtkServicesTest, webAddressesReachTheDesktopHandlerAndNothingElseRuns) {
    forgetHandlerLogs();
    const WCHAR *refused[] = {L"file:///etc/passwd", L"javascript:alert(1)", L"/bin/sh"};
    for (const WCHAR *address : refused)
        EXPECT_LE(openLink(address), 32);
    EXPECT_GT(openLink(L"https://example.org/a;$(touch${IFS}x)&b='c'|`id`"), 32);
    EXPECT_EQ(handlerLog("opened.log"), "https://example.org/a;$(touch$%7BIFS%7Dx)&b='c'%7C%60id%60\n");
    EXPECT_FALSE(g_file_test("x", G_FILE_TEST_EXISTS)) << "a shell ran the command inside the address";
}

// The handler is started as the display's launch asks: on X11 a startup id with
// the time of the user's last input, which a window manager that prevents focus
// stealing needs to bring the browser to the front.
TEST_F(GtkServicesTest, theHandlerGetsAStartupIdOfTheDisplay) {
    forgetHandlerLogs();
    EXPECT_GT(openLink(L"https://example.org/"), 32);
    std::string id = handlerLog("startup.log");
    EXPECT_NE(id, "none\n") << "no DESKTOP_STARTUP_ID";
    EXPECT_NE(id.find("_TIME"), std::string::npos) << id;
}

// A desktop handler for http and https that writes each address it gets to opened.log.
void registerTestHandler() {
    gchar *folder = g_dir_make_tmp("swatchery-handler-XXXXXX", nullptr);
    handlerFolder = folder;
    g_free(folder);
    std::string applications = handlerFolder + "/data/applications";
    g_mkdir_with_parents(applications.c_str(), 0700);
    g_mkdir_with_parents((handlerFolder + "/config").c_str(), 0700);
    std::string opener = handlerFolder + "/opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << handlerFolder << "/opened.log'\n"
                          << "printf '%s\\n' \"${DESKTOP_STARTUP_ID:-none}\" >> '" << handlerFolder
                          << "/startup.log'\n";
    chmod(opener.c_str(), 0700);
    std::ofstream(applications + "/swatchery-test-opener.desktop")
        << "[Desktop Entry]\nType=Application\nName=Test opener\nExec=" << opener
        << " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\nStartupNotify=true\n";
    std::ofstream(handlerFolder + "/config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/http=swatchery-test-opener.desktop\n"
        << "x-scheme-handler/https=swatchery-test-opener.desktop\n";
    g_setenv("XDG_DATA_HOME", (handlerFolder + "/data").c_str(), TRUE);
    g_setenv("XDG_CONFIG_HOME", (handlerFolder + "/config").c_str(), TRUE);
}

}  // namespace

int main(int argc, char **argv) {
    registerTestHandler();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
