// The layer's modal dialogs on the offscreen platform, with a recording
// dialog procedure: what reaches the procedure, how the dialog ends, what the
// owner gets meanwhile, and where the controls go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/linux/offscreen/control.h"
#include "platform/linux/offscreen/dialogcontrol.h"
#include "platform/linux/user/dialogs.h"
#include "platform/linux/user/windowrecords.h"
#include "window/window_fixture.h"

namespace {

const int ABOUT_TEMPLATE = 103;
const int PUBLISHER_LINK = 1000;
const int AUTHOR_LINK = 1001;
const int BANNER_PICTURE = 1002;
const int BANNER_BITMAP = 129;
const LPARAM INIT_VALUE = 4242;
const wchar_t *const PUBLISHER_SITE = L"https://learn.microsoft.com/en-us/windows/win32/";
const wchar_t *const AUTHOR_SITE = L"https://www.cairographics.org/";

// What the recording procedure saw, and what it does.
struct DialogScript {
    std::vector<RecordedMessage> messages;
    std::vector<NMLINK> links;
    // Ends the dialog with this result from WM_INITDIALOG when not 0.
    INT_PTR endDuringInit = 0;
    // Gives the link controls plain styles at WM_INITDIALOG, without LWS_IGNORERETURN.
    bool plainLinks = false;
    // Runs at WM_DESTROY, when set.
    std::function<void(HWND)> onDestroy;
};

DialogScript &script() {
    static DialogScript current;
    return current;
}

INT_PTR CALLBACK recordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    script().messages.push_back({dialog, message, wParam, lParam});
    switch (message) {
    case WM_INITDIALOG:
        if (script().plainLinks) {
            SetWindowLongW(GetDlgItem(dialog, PUBLISHER_LINK), GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
            SetWindowLongW(GetDlgItem(dialog, AUTHOR_LINK), GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        }
        if (script().endDuringInit)
            EndDialog(dialog, script().endDuringInit);
        return TRUE;
    case WM_NOTIFY:
        script().links.push_back(*reinterpret_cast<const NMLINK *>(lParam));
        return FALSE;
    case WM_DESTROY:
        if (script().onDestroy)
            script().onDestroy(dialog);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

class DialogLayerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        script() = DialogScript();
        owner = createTestWindow();
        recordedMessages().clear();
    }

    void TearDown() override {
        offscreenWhenDialogShown(nullptr);
        WindowTest::TearDown();
    }

    // Opens the About template with the recording procedure; action runs once it is up.
    INT_PTR runDialog(std::function<void(HWND)> action) {
        offscreenWhenDialogShown(std::move(action));
        return DialogBoxParamW(nullptr, MAKEINTRESOURCEW(ABOUT_TEMPLATE), owner, recordingDialogProc, INIT_VALUE);
    }

    std::vector<RecordedMessage> sent(UINT message) const {
        std::vector<RecordedMessage> found;
        for (const RecordedMessage &recorded : script().messages)
            if (recorded.message == message)
                found.push_back(recorded);
        return found;
    }

    int ownerMessages(UINT message) const {
        int count = 0;
        for (const RecordedMessage &recorded : recordedMessages())
            count += recorded.hwnd == owner && recorded.message == message;
        return count;
    }

    HWND owner = nullptr;
};

TEST_F(DialogLayerTest, initDialogBringsTheInitValueAndTheFirstTabStop) {
    HWND okButton = nullptr;
    INT_PTR result = runDialog([&](HWND dialog) {
        okButton = GetDlgItem(dialog, IDOK);
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_FALSE(script().messages.empty());
    const RecordedMessage &init = script().messages.front();
    EXPECT_EQ(init.message, static_cast<UINT>(WM_INITDIALOG));
    EXPECT_EQ(init.lParam, INIT_VALUE);
    ASSERT_NE(okButton, nullptr);
    EXPECT_EQ(init.wParam, reinterpret_cast<WPARAM>(okButton)) << "the button is the template's first tab stop";
}

struct Ending {
    const char *name;
    std::function<void(HWND)> act;
    WORD command;
    bool fromButton;
};

void PrintTo(const Ending &ending, std::ostream *out) {
    *out << ending.name;
}

class DialogEndingTest : public DialogLayerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DialogEndingTest, reachesTheProcedureAsAClickedCommand) {
    HWND button = nullptr;
    INT_PTR result = runDialog([&](HWND dialog) {
        button = GetDlgItem(dialog, IDOK);
        GetParam().act(dialog);
    });
    EXPECT_EQ(result, GetParam().command);
    std::vector<RecordedMessage> commands = sent(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(GetParam().command, 0)) << "BN_CLICKED in the high word";
    EXPECT_EQ(commands[0].lParam, GetParam().fromButton ? reinterpret_cast<LPARAM>(button) : 0);
    EXPECT_EQ(offscreenActiveDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DialogEndingTest,
    ::testing::Values(
        Ending{"okButton", [](HWND dialog) { offscreenPressButton(dialog, IDOK); }, IDOK, true},
        Ending{"enterKey", [](HWND dialog) { offscreenKey(dialog, VK_RETURN, L'\r'); }, IDOK, true},
        Ending{"enterOnALinkControl",
               [](HWND dialog) { offscreenKey(GetDlgItem(dialog, PUBLISHER_LINK), VK_RETURN, L'\r'); }, IDOK, true},
        Ending{"escapeKey", [](HWND dialog) { offscreenKey(dialog, VK_ESCAPE, 0x1B); }, IDCANCEL, false},
        Ending{"closeButton", [](HWND dialog) { offscreenCloseButton(dialog); }, IDCANCEL, false},
        Ending{"altF4", [](HWND dialog) { offscreenKey(dialog, VK_F4, 0, true); }, IDCANCEL, false}),
    [](const ::testing::TestParamInfo<Ending> &info) { return std::string(info.param.name); });

struct AnchorClick {
    int control;
    int anchor;
    const wchar_t *url;
};

void PrintTo(const AnchorClick &click, std::ostream *out) {
    *out << click.control << "/" << click.anchor;
}

class AnchorClickTest : public DialogLayerTest, public ::testing::WithParamInterface<AnchorClick> {};

TEST_P(AnchorClickTest, sendsNmClickWithTheAnchorsIndexAndAddress) {
    HWND link = nullptr;
    runDialog([&](HWND dialog) {
        link = GetDlgItem(dialog, GetParam().control);
        EXPECT_TRUE(offscreenClickLink(dialog, GetParam().control, GetParam().anchor));
        offscreenPressButton(dialog, IDOK);
    });
    ASSERT_EQ(script().links.size(), 1u);
    const NMLINK &sentLink = script().links[0];
    EXPECT_EQ(sentLink.hdr.hwndFrom, link);
    EXPECT_EQ(sentLink.hdr.idFrom, static_cast<UINT_PTR>(GetParam().control));
    EXPECT_EQ(sentLink.hdr.code, NM_CLICK);
    EXPECT_EQ(sentLink.item.iLink, GetParam().anchor);
    EXPECT_STREQ(sentLink.item.szUrl, GetParam().url);
    EXPECT_EQ(sent(WM_NOTIFY)[0].wParam, static_cast<WPARAM>(GetParam().control));
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorClickTest,
                         ::testing::Values(AnchorClick{PUBLISHER_LINK, 0, PUBLISHER_SITE},
                                           AnchorClick{PUBLISHER_LINK, 1, PUBLISHER_SITE},
                                           AnchorClick{AUTHOR_LINK, 0, AUTHOR_SITE},
                                           AnchorClick{AUTHOR_LINK, 1, AUTHOR_SITE}),
                         [](const ::testing::TestParamInfo<AnchorClick> &info) {
                             return "control" + std::to_string(info.param.control) + "anchor" +
                                    std::to_string(info.param.anchor);
                         });

// Enter on a focused anchor is the link control's, as a click is, unless the
// control was made with LWS_IGNORERETURN: then Enter presses the default button.
TEST_F(DialogLayerTest, enterOnAFocusedAnchorSendsNmReturnUnlessTheLinkIgnoresIt) {
    script().plainLinks = true;
    INT_PTR result = runDialog([&](HWND dialog) {
        EXPECT_TRUE(offscreenPressEnterOnLink(dialog, AUTHOR_LINK, 1));
        EXPECT_FALSE(offscreenPressEnterOnLink(dialog, AUTHOR_LINK, 2));
        offscreenKey(dialog, VK_ESCAPE, 0x1B);
    });
    EXPECT_EQ(result, IDCANCEL) << "Enter on the link left the dialog open";
    ASSERT_EQ(script().links.size(), 1u);
    EXPECT_EQ(script().links[0].hdr.code, NM_RETURN);
    EXPECT_EQ(script().links[0].hdr.idFrom, static_cast<UINT_PTR>(AUTHOR_LINK));
    EXPECT_EQ(script().links[0].item.iLink, 1);
    EXPECT_STREQ(script().links[0].item.szUrl, AUTHOR_SITE);

    script() = DialogScript();
    result = runDialog([&](HWND dialog) { offscreenPressEnterOnLink(dialog, AUTHOR_LINK, 1); });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(script().links.empty());
}

TEST_F(DialogLayerTest, clicksBesideTheAnchorsSendNothing) {
    runDialog([&](HWND dialog) {
        EXPECT_FALSE(offscreenClickLink(dialog, PUBLISHER_LINK, 2));
        EXPECT_FALSE(offscreenClickLink(dialog, IDOK, 0));
        EXPECT_FALSE(offscreenPressButton(dialog, PUBLISHER_LINK));
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_TRUE(script().links.empty());
    EXPECT_EQ(sent(WM_COMMAND).size(), 1u);
}

TEST_F(DialogLayerTest, ownerKeepsItsTimersAndPaintsButGetsNoInput) {
    SetTimer(owner, 7, 100, nullptr);
    DWORD opened = offscreenClock();
    runDialog([&](HWND dialog) {
        offscreenScheduleAt(opened + 50, [&] {
            offscreenClick(owner, 10, 10);
            offscreenKey(owner, 'A', L'a');
            offscreenAltCharacter(owner, L'/');
            offscreenCloseButton(owner);
            InvalidateRect(owner, nullptr, FALSE);
        });
        offscreenScheduleAt(opened + 450, [dialog] { offscreenPressButton(dialog, IDOK); });
    });
    EXPECT_GE(ownerMessages(WM_TIMER), 4);
    EXPECT_GE(ownerMessages(WM_PAINT), 1);
    for (UINT input : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSCOMMAND})
        EXPECT_EQ(ownerMessages(input), 0) << "message " << input;

    offscreenClick(owner, 10, 10);
    pumpAvailable();
    EXPECT_EQ(ownerMessages(WM_LBUTTONDOWN), 1) << "the owner takes input again once the dialog is gone";
}

int mulDiv(int value, int numerator, int denominator) {
    return (value * numerator * 2 + denominator) / (2 * denominator);
}

// The template's 9 points are 12 pixels at 96 DPI and 18 at 144: the dialog
// takes its owner's DPI, and everything in dialog units grows with the font.
TEST_F(DialogLayerTest, dialogUnitsFollowTheTemplateFontAtTheOwnersDpiAndThePictureKeepsItsSize) {
    struct Case {
        int dpi;
        int fontHeight;
        int frameWidth, frameHeight;
    };
    for (const Case &c : {Case{96, 12, 16, 38}, Case{144, 18, 22, 55}}) {
        SCOPED_TRACE(c.dpi);
        offscreenSetDpi(c.dpi);
        owner = createTestWindow();
        LOGFONTW description = {};
        description.lfHeight = -c.fontHeight;
        wcscpy(description.lfFaceName, L"宋体");
        HFONT font = CreateFontIndirectW(&description);
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, font);
        RECT letters = {0, 0, 0, 0};
        DrawTextW(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        DeleteDC(dc);
        DeleteObject(font);
        int unitX = (letters.right / 26 + 1) / 2;
        int unitY = letters.bottom;
        ASSERT_GT(unitX, 0);

        RECT client = {}, outer = {}, button = {}, picture = {}, work = {};
        int dpi = 0, fontHeight = 0;
        runDialog([&](HWND dialog) {
            GetClientRect(dialog, &client);
            outer = findWindow(dialog)->outer;
            dpi = findWindow(dialog)->dpi;
            fontHeight = findDialog(dialog)->fontHeight;
            button = offscreenControlBox(GetDlgItem(dialog, IDOK));
            picture = offscreenControlBox(offscreenDialogControls(dialog).at(3));
            offscreenPressButton(dialog, IDOK);
        });
        EXPECT_EQ(dpi, c.dpi);
        EXPECT_EQ(fontHeight, c.fontHeight);
        EXPECT_EQ(client.right, mulDiv(206, unitX, 4));
        EXPECT_EQ(client.bottom, mulDiv(135, unitY, 8));
        EXPECT_EQ(outer.right - outer.left - client.right, c.frameWidth);
        EXPECT_EQ(outer.bottom - outer.top - client.bottom, c.frameHeight);
        EXPECT_EQ(button.left, mulDiv(71, unitX, 4));
        EXPECT_EQ(button.top, mulDiv(104, unitY, 8));
        EXPECT_EQ(button.right - button.left, mulDiv(64, unitX, 4));
        EXPECT_EQ(button.bottom - button.top, mulDiv(19, unitY, 8));
        EXPECT_EQ(picture.left, 0);
        EXPECT_EQ(picture.top, 0);
        EXPECT_EQ(picture.right, 450) << "the banner's own width, not 300 dialog units";
        EXPECT_EQ(picture.bottom, 80);

        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // Centred in the work area, give or take the odd pixel.
        EXPECT_LE(std::abs((outer.left - work.left) - (work.right - outer.right)), 1);
        EXPECT_LE(std::abs((outer.top - work.top) - (work.bottom - outer.bottom)), 1);
    }
}

struct Failure {
    const char *name;
    LPCWSTR templateName;
    bool ownerIsWindow;
    INT_PTR result;
};

void PrintTo(const Failure &failure, std::ostream *out) {
    *out << failure.name;
}

class DialogFailureTest : public DialogLayerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(DialogFailureTest, returnsTheDocumentedValueWithoutOpening) {
    HWND chosenOwner = GetParam().ownerIsWindow ? owner : reinterpret_cast<HWND>(0x7770);
    INT_PTR result = DialogBoxParamW(nullptr, GetParam().templateName, chosenOwner, recordingDialogProc, 0);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_TRUE(script().messages.empty());
    EXPECT_EQ(offscreenActiveDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Failures, DialogFailureTest,
                         ::testing::Values(Failure{"unknownTemplate", MAKEINTRESOURCEW(999), true, -1},
                                           Failure{"templateByName", L"ABOUTBOX", true, -1},
                                           Failure{"ownerIsNoWindow", MAKEINTRESOURCEW(ABOUT_TEMPLATE), false, 0}),
                         [](const ::testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });

TEST_F(DialogLayerTest, quitMessageEndsTheDialogAndReachesTheOuterLoop) {
    INT_PTR result = runDialog([](HWND) { PostQuitMessage(5); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(offscreenActiveDialog(), nullptr);
    MSG msg = {};
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.wParam, 5u);
}

TEST_F(DialogLayerTest, endDialogDuringInitNeverShowsTheDialog) {
    script().endDuringInit = 9;
    bool shown = false;
    EXPECT_EQ(runDialog([&](HWND) { shown = true; }), 9);
    EXPECT_FALSE(shown);
    EXPECT_EQ(offscreenActiveDialog(), nullptr);
}

TEST_F(DialogLayerTest, textAndStyleCallsReachTheControls) {
    HWND dialog = nullptr;
    runDialog([&](HWND opened) {
        dialog = opened;
        HWND link = GetDlgItem(dialog, PUBLISHER_LINK);
        const wchar_t *markup = L"Go <a href=\"https://x.example/\">there</a>";
        EXPECT_TRUE(SetDlgItemTextW(dialog, PUBLISHER_LINK, markup));
        WCHAR text[100] = {};
        EXPECT_EQ(GetWindowTextW(link, text, 100), static_cast<int>(wcslen(markup)));
        EXPECT_STREQ(text, markup);
        EXPECT_EQ(offscreenShownText(link), L"Go there");
        EXPECT_TRUE(offscreenClickLink(dialog, PUBLISHER_LINK, 0));

        // WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | LWS_TRANSPARENT | LWS_IGNORERETURN | LWS_USEVISUALSTYLE.
        EXPECT_EQ(SetWindowLongW(link, GWL_STYLE, 0x50010000), 0x5003000B);
        EXPECT_EQ(GetWindowLongW(link, GWL_STYLE), 0x50010000);
        EXPECT_EQ(GetWindowLongW(link, -20), 0) << "only GWL_STYLE is kept";

        EXPECT_TRUE(SetWindowTextW(dialog, L"Title"));
        EXPECT_EQ(offscreenWindowText(dialog), L"Title");
        EXPECT_EQ(GetDlgItem(dialog, 4242), nullptr);
        EXPECT_FALSE(SetDlgItemTextW(dialog, 4242, L"x"));
        EXPECT_FALSE(EndDialog(owner, 1)) << "the owner is no dialog";
        EXPECT_EQ(GetDlgItem(owner, IDOK), nullptr);
        offscreenPressButton(dialog, IDOK);
    });
    ASSERT_EQ(script().links.size(), 1u);
    EXPECT_STREQ(script().links[0].item.szUrl, L"https://x.example/");
    WCHAR text[10] = {};
    EXPECT_EQ(GetWindowTextW(dialog, text, 10), 0) << "the dialog's records go when it ends";
    EXPECT_EQ(GetDlgItem(dialog, IDOK), nullptr);
}

TEST_F(DialogLayerTest, eachOpeningStartsAgainFromTheTemplate) {
    runDialog([](HWND dialog) {
        SetWindowTextW(dialog, L"changed");
        SetDlgItemTextW(dialog, IDOK, L"changed");
        offscreenPressButton(dialog, IDOK);
    });
    std::wstring caption, button;
    runDialog([&](HWND dialog) {
        caption = offscreenWindowText(dialog);
        button = offscreenWindowText(GetDlgItem(dialog, IDOK));
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_EQ(caption, L"关于");
    EXPECT_EQ(button, L"确定");
}

// The banner picture's image, as the static control documents it: the
// bitmap it loaded from the template goes with it unless STM_SETIMAGE replaced
// it; whatever STM_SETIMAGE gave or handed back is the sender's to delete.
LRESULT pictureMessage(HWND dialog, UINT message, WPARAM type, HBITMAP image) {
    return SendMessageW(GetDlgItem(dialog, BANNER_PICTURE), message, type, reinterpret_cast<LPARAM>(image));
}

HBITMAP pictureImage(HWND dialog) {
    return reinterpret_cast<HBITMAP>(pictureMessage(dialog, STM_GETIMAGE, IMAGE_BITMAP, nullptr));
}

struct PictureCase {
    const char *name;
    // What STM_SETIMAGE gives the picture while the dialog is up: nothing
    // (the message is not sent), no image, or a bitmap of the test's.
    enum { Untouched, SetNone, SetOwn } set;
    bool takenBackAtDestroy;
};

void PrintTo(const PictureCase &pictureCase, std::ostream *out) {
    *out << pictureCase.name;
}

class PictureImageTest : public DialogLayerTest, public ::testing::WithParamInterface<PictureCase> {};

// DeleteObject succeeds only for a live bitmap, so it tells who deleted what.
TEST_P(PictureImageTest, theControlDeletesOnlyTheTemplateImageItStillHolds) {
    const PictureCase &c = GetParam();
    HBITMAP own = c.set == PictureCase::SetOwn ? LoadBitmapW(nullptr, MAKEINTRESOURCEW(BANNER_BITMAP)) : nullptr;
    HBITMAP loaded = nullptr, handedBack = nullptr, shownAfter = nullptr, takenBack = nullptr;
    if (c.takenBackAtDestroy)
        script().onDestroy = [&](HWND dialog) {
            takenBack = reinterpret_cast<HBITMAP>(pictureMessage(dialog, STM_SETIMAGE, IMAGE_BITMAP, nullptr));
        };
    runDialog([&](HWND dialog) {
        loaded = pictureImage(dialog);
        if (c.set != PictureCase::Untouched)
            handedBack = reinterpret_cast<HBITMAP>(pictureMessage(dialog, STM_SETIMAGE, IMAGE_BITMAP, own));
        shownAfter = pictureImage(dialog);
        offscreenPressButton(dialog, IDOK);
    });
    ASSERT_NE(loaded, nullptr) << "the template's bitmap";
    if (c.set != PictureCase::Untouched) {
        EXPECT_EQ(handedBack, loaded);
        EXPECT_EQ(shownAfter, own);
    } else {
        EXPECT_EQ(shownAfter, loaded);
    }
    if (c.takenBackAtDestroy) {
        EXPECT_EQ(takenBack, c.set == PictureCase::Untouched ? loaded : own) << "the controls outlive WM_DESTROY";
    }
    bool loadedIsOurs = c.set != PictureCase::Untouched || c.takenBackAtDestroy;
    EXPECT_EQ(DeleteObject(loaded) != FALSE, loadedIsOurs) << "live after the dialog: the template's bitmap";
    if (own) {
        EXPECT_TRUE(DeleteObject(own)) << "live after the dialog: the test's bitmap";
    }
}

INSTANTIATE_TEST_SUITE_P(Images, PictureImageTest,
                         ::testing::Values(PictureCase{"untouched", PictureCase::Untouched, false},
                                           PictureCase{"replacedByNone", PictureCase::SetNone, false},
                                           PictureCase{"replacedByOwnBitmap", PictureCase::SetOwn, false},
                                           PictureCase{"takenBackAtDestroy", PictureCase::Untouched, true},
                                           PictureCase{"ownBitmapTakenBackAtDestroy", PictureCase::SetOwn, true}),
                         [](const ::testing::TestParamInfo<PictureCase> &info) {
                             return std::string(info.param.name);
                         });

// What a dialog procedure does to fit its dialog to a new picture: the picture
// takes the size of the bitmap it is given, as the static control sizes itself;
// the dialog moves and grows as a top-level window, its controls keeping their
// places in its client area; a control moves in the dialog's client
// coordinates; GetWindowRect gives each on the screen, a control without a frame.
TEST_F(DialogLayerTest, setWindowPosPlacesTheDialogAndItsControlsAndAPictureTakesItsBitmapsSize) {
    RECT picture = {}, before = {}, after = {}, clientBefore = {}, clientAfter = {}, link = {}, linkOnScreen = {};
    POINT clientOrigin = {0, 0};
    runDialog([&](HWND dialog) {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP wide = CreateCompatibleBitmap(dc, 600, 90);
        DeleteDC(dc);
        DeleteObject(reinterpret_cast<HGDIOBJ>(pictureMessage(dialog, STM_SETIMAGE, IMAGE_BITMAP, wide)));
        picture = offscreenControlBox(GetDlgItem(dialog, BANNER_PICTURE));
        GetWindowRect(dialog, &before);
        GetClientRect(dialog, &clientBefore);
        SetWindowPos(dialog, nullptr, before.left - 50, before.top + 10, before.right - before.left + 100,
                     before.bottom - before.top, SWP_NOZORDER | SWP_NOACTIVATE);
        HWND publisher = GetDlgItem(dialog, PUBLISHER_LINK);
        RECT linkBefore = offscreenControlBox(publisher);
        SetWindowPos(publisher, nullptr, 40, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        link = offscreenControlBox(publisher);
        EXPECT_EQ(link.right - link.left, linkBefore.right - linkBefore.left);
        GetWindowRect(publisher, &linkOnScreen);
        GetWindowRect(dialog, &after);
        GetClientRect(dialog, &clientAfter);
        ClientToScreen(dialog, &clientOrigin);
        DeleteObject(reinterpret_cast<HGDIOBJ>(pictureMessage(dialog, STM_SETIMAGE, IMAGE_BITMAP, nullptr)));
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_EQ(picture.right - picture.left, 600);
    EXPECT_EQ(picture.bottom - picture.top, 90);
    EXPECT_EQ(after.left, before.left - 50);
    EXPECT_EQ(after.top, before.top + 10);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 100);
    EXPECT_EQ(clientAfter.right, clientBefore.right + 100);
    EXPECT_EQ(clientAfter.bottom, clientBefore.bottom);
    EXPECT_EQ(link.left, 40);
    EXPECT_EQ(link.top, 100);
    EXPECT_EQ(linkOnScreen.left, clientOrigin.x + 40);
    EXPECT_EQ(linkOnScreen.top, clientOrigin.y + 100);
    EXPECT_EQ(linkOnScreen.right - linkOnScreen.left, link.right - link.left);
}

TEST_F(DialogLayerTest, imageMessagesForOtherTypesOrControlsChangeNothing) {
    HBITMAP own = LoadBitmapW(nullptr, MAKEINTRESOURCEW(BANNER_BITMAP));
    runDialog([&](HWND dialog) {
        HBITMAP loaded = pictureImage(dialog);
        EXPECT_EQ(pictureMessage(dialog, STM_SETIMAGE, IMAGE_ICON, own), 0);
        EXPECT_EQ(pictureMessage(dialog, STM_GETIMAGE, IMAGE_ICON, nullptr), 0);
        HWND button = GetDlgItem(dialog, IDOK);
        EXPECT_EQ(SendMessageW(button, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(own)), 0);
        EXPECT_EQ(SendMessageW(button, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        EXPECT_EQ(pictureImage(dialog), loaded);
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_TRUE(DeleteObject(own));
}

// The link control's class is registered by asking for ICC_LINK_CLASS with a
// record of the documented size; the layer has no other common control.
TEST(CommonControls, registeringTheLinkClassChecksTheRequest) {
    const DWORD ICC_WIN95_CLASSES = 0x000000FF;
    struct Case {
        const char *what;
        DWORD size;
        DWORD classes;
        BOOL result;
    };
    const Case cases[] = {
        {"the link class", sizeof(INITCOMMONCONTROLSEX), ICC_LINK_CLASS, TRUE},
        {"a record of another size", sizeof(INITCOMMONCONTROLSEX) + 4, ICC_LINK_CLASS, FALSE},
        {"classes the layer lacks", sizeof(INITCOMMONCONTROLSEX), ICC_LINK_CLASS | ICC_WIN95_CLASSES, FALSE},
    };
    for (const Case &c : cases) {
        INITCOMMONCONTROLSEX controls = {c.size, c.classes};
        EXPECT_EQ(InitCommonControlsEx(&controls), c.result) << c.what;
    }
    EXPECT_EQ(InitCommonControlsEx(nullptr), FALSE);
}

}  // namespace
