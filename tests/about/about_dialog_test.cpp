// The About dialog as the program runs it on the offscreen platform: texts
// by language, the link lines and their styles, which notifications open an
// address, how it ends, the banner at each display scale, and that the main
// window's clock goes on meanwhile.
#include "shell/program_fixture.h"

#include <string>
#include <vector>

#include "about/about.h"
#include "core/commands.h"
#include "platform/linux/offscreen/copycontrol.h"
#include "platform/linux/offscreen/dialogcontrol.h"
#include "resources/linux/dialogs.h"
#include "resources/resource.h"
#include "screen/dpi.h"
#include "screen/pictures.h"
#include "shell/devicepixels.h"

namespace {

const LONG PLAIN_LINK_STYLE = 0x50010000;
const wchar_t *const PUBLISHER_SITE = L"https://learn.microsoft.com/en-us/windows/win32/";
const wchar_t *const AUTHOR_SITE = L"https://www.cairographics.org/";

// The template's text of the control with this id (-1: the program-name line).
std::wstring templateText(int id) {
    const DialogTemplate *about = findResourceDialog(IDD_ABOUTBOX);
    for (int i = 0; about && i < about->itemCount; ++i)
        if (about->items[i].id == id)
            return about->items[i].text;
    return L"";
}

// What the dialog showed right after it opened.
struct SeenDialog {
    std::wstring caption;
    std::wstring button;
    std::wstring nameLine;
    std::wstring publisherLine;
    std::wstring authorLine;
    LONG publisherStyle = 0;
    LONG authorStyle = 0;
};

SeenDialog look(HWND dialog) {
    SeenDialog seen;
    seen.caption = offscreenWindowText(dialog);
    seen.button = offscreenWindowText(GetDlgItem(dialog, IDOK));
    seen.nameLine = offscreenWindowText(GetDlgItem(dialog, -1));
    seen.publisherLine = offscreenWindowText(GetDlgItem(dialog, IDC_PUBLISHER_LINK));
    seen.authorLine = offscreenWindowText(GetDlgItem(dialog, IDC_AUTHOR_LINK));
    seen.publisherStyle = GetWindowLongW(GetDlgItem(dialog, IDC_PUBLISHER_LINK), GWL_STYLE);
    seen.authorStyle = GetWindowLongW(GetDlgItem(dialog, IDC_AUTHOR_LINK), GWL_STYLE);
    return seen;
}

class AboutDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        offscreenResetCopyServices();
    }

    void TearDown() override {
        offscreenWhenDialogShown(nullptr);
        ProgramTest::TearDown();
    }

    INT_PTR openAbout(LPARAM language, std::function<void(HWND)> action) {
        offscreenWhenDialogShown(std::move(action));
        return DialogBoxParamW(mainWindow.hinstance, MAKEINTRESOURCEW(IDD_ABOUTBOX), hwnd, aboutDialogProc, language);
    }
};

struct LanguageCase {
    const char *name;
    LPARAM language;
    const wchar_t *caption;
    const wchar_t *button;
};

void PrintTo(const LanguageCase &languageCase, std::ostream *out) {
    *out << languageCase.name;
}

class AboutLanguageTest : public AboutDialogTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AboutLanguageTest, onlyEnglishChangesCaptionAndButtonAndTheLinesStayAsInTheTemplate) {
    SeenDialog seen;
    openAbout(GetParam().language, [&](HWND dialog) {
        seen = look(dialog);
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_EQ(seen.caption, GetParam().caption);
    EXPECT_EQ(seen.button, GetParam().button);
    EXPECT_EQ(seen.nameLine, L"Swatchery V1.0");
    EXPECT_EQ(seen.publisherLine, templateText(IDC_PUBLISHER_LINK));
    EXPECT_EQ(seen.authorLine, templateText(IDC_AUTHOR_LINK));
    EXPECT_EQ(seen.publisherStyle, PLAIN_LINK_STYLE);
    EXPECT_EQ(seen.authorStyle, PLAIN_LINK_STYLE);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutLanguageTest,
                         ::testing::Values(LanguageCase{"english", CMD_LANG_ENGLISH, L"About", L"confirm"},
                                           LanguageCase{"chinese", CMD_LANG_CHINESE, L"关于", L"确定"},
                                           LanguageCase{"notYetChosen", 0, L"关于", L"确定"},
                                           LanguageCase{"anotherCommand", CMD_COPY_ALL, L"关于", L"确定"}),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(AboutDialogTest, theAboutCommandOpensItInTheCurrentLanguage) {
    struct Step {
        UINT switchTo;
        const wchar_t *caption;
    };
    for (const Step &step : {Step{CMD_LANG_CHINESE, L"关于"}, Step{CMD_LANG_ENGLISH, L"About"}}) {
        SendMessageW(hwnd, WM_COMMAND, step.switchTo, 0);
        std::wstring caption;
        offscreenWhenDialogShown([&](HWND dialog) {
            caption = offscreenWindowText(dialog);
            offscreenPressButton(dialog, IDOK);
        });
        SendMessageW(hwnd, WM_COMMAND, CMD_ABOUT, 0);
        EXPECT_EQ(caption, step.caption);
        EXPECT_EQ(offscreenActiveDialog(), nullptr);
    }
}

struct EndingCase {
    const char *name;
    void (*act)(HWND dialog);
    INT_PTR result;
};

void PrintTo(const EndingCase &ending, std::ostream *out) {
    *out << ending.name;
}

class AboutEndingTest : public AboutDialogTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AboutEndingTest, endsWithTheCommandsId) {
    EXPECT_EQ(openAbout(CMD_LANG_ENGLISH, GetParam().act), GetParam().result);
    EXPECT_EQ(offscreenActiveDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, AboutEndingTest,
    ::testing::Values(EndingCase{"okButton", [](HWND dialog) { offscreenPressButton(dialog, IDOK); }, IDOK},
                      EndingCase{"enterKey", [](HWND dialog) { offscreenKey(dialog, VK_RETURN, L'\r'); }, IDOK},
                      EndingCase{"escapeKey", [](HWND dialog) { offscreenKey(dialog, VK_ESCAPE, 0x1B); }, IDCANCEL},
                      EndingCase{"closeButton", [](HWND dialog) { offscreenCloseButton(dialog); }, IDCANCEL}),
    [](const ::testing::TestParamInfo<EndingCase> &info) { return std::string(info.param.name); });

TEST_F(AboutDialogTest, onlyOkAndCancelEndTheDialog) {
    INT_PTR result = openAbout(CMD_LANG_ENGLISH, [](HWND dialog) {
        EXPECT_EQ(aboutDialogProc(dialog, WM_COMMAND, CMD_ABOUT, 0), FALSE);
        EXPECT_EQ(aboutDialogProc(dialog, WM_COMMAND, MAKEWPARAM(IDC_PUBLISHER_LINK, 0), 0), FALSE);
        EXPECT_EQ(aboutDialogProc(dialog, WM_TIMER, 1, 0), FALSE);
        EXPECT_EQ(offscreenActiveDialog(), dialog);
        EXPECT_EQ(aboutDialogProc(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0), TRUE);
    });
    EXPECT_EQ(result, IDCANCEL);
}

struct NotifyCase {
    const char *name;
    UINT code;
    UINT_PTR from;
    const wchar_t *url;
    bool opens;
};

void PrintTo(const NotifyCase &notifyCase, std::ostream *out) {
    *out << notifyCase.name;
}

class AboutNotifyTest : public AboutDialogTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(AboutNotifyTest, opensOnlyAClickedOrEnteredLinkWithAFullStop) {
    NMLINK link = {};
    link.hdr.code = GetParam().code;
    link.hdr.idFrom = GetParam().from;
    wcscpy(link.item.szUrl, GetParam().url);
    EXPECT_EQ(aboutDialogProc(nullptr, WM_NOTIFY, GetParam().from, reinterpret_cast<LPARAM>(&link)), FALSE);
    std::vector<std::wstring> expected;
    if (GetParam().opens)
        expected.push_back(GetParam().url);
    EXPECT_EQ(offscreenOpenedAddresses(), expected);
}

const UINT NM_SETFOCUS_CODE = 0U - 7U;

INSTANTIATE_TEST_SUITE_P(
    Notifications, AboutNotifyTest,
    ::testing::Values(NotifyCase{"publisherLink", NM_CLICK, IDC_PUBLISHER_LINK, PUBLISHER_SITE, true},
                      NotifyCase{"authorLink", NM_CLICK, IDC_AUTHOR_LINK, AUTHOR_SITE, true},
                      NotifyCase{"anotherControl", NM_CLICK, 1002, AUTHOR_SITE, false},
                      NotifyCase{"theButton", NM_CLICK, IDOK, AUTHOR_SITE, false},
                      NotifyCase{"enterOnPublisherLink", NM_RETURN, IDC_PUBLISHER_LINK, PUBLISHER_SITE, true},
                      NotifyCase{"enterOnAuthorLink", NM_RETURN, IDC_AUTHOR_LINK, AUTHOR_SITE, true},
                      NotifyCase{"enterOnAnotherControl", NM_RETURN, 1002, AUTHOR_SITE, false},
                      NotifyCase{"anotherCode", NM_SETFOCUS_CODE, IDC_PUBLISHER_LINK, PUBLISHER_SITE, false},
                      NotifyCase{"addressWithoutFullStop", NM_CLICK, IDC_AUTHOR_LINK, L"https://localhost/", false},
                      NotifyCase{"emptyAddress", NM_CLICK, IDC_AUTHOR_LINK, L"", false}),
    [](const ::testing::TestParamInfo<NotifyCase> &info) { return std::string(info.param.name); });

TEST_F(AboutDialogTest, clickingALinkOpensItsAddressAndKeepsTheDialogOpen) {
    INT_PTR result = openAbout(CMD_LANG_ENGLISH, [](HWND dialog) {
        offscreenClickLink(dialog, IDC_AUTHOR_LINK, 1);
        offscreenScheduleAt(offscreenClock() + 10, [dialog] {
            EXPECT_EQ(offscreenActiveDialog(), dialog);
            offscreenClickLink(dialog, IDC_PUBLISHER_LINK, 0);
            offscreenPressButton(dialog, IDOK);
        });
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(offscreenOpenedAddresses(), (std::vector<std::wstring>{AUTHOR_SITE, PUBLISHER_SITE}));
}

// The procedure makes the links plain, so Enter on a focused link is the link's.
TEST_F(AboutDialogTest, enterOnAFocusedLinkOpensItsAddressAndKeepsTheDialogOpen) {
    INT_PTR result = openAbout(CMD_LANG_CHINESE, [](HWND dialog) {
        offscreenPressEnterOnLink(dialog, IDC_PUBLISHER_LINK, 1);
        offscreenScheduleAt(offscreenClock() + 10, [dialog] {
            EXPECT_EQ(offscreenActiveDialog(), dialog);
            offscreenPressButton(dialog, IDOK);
        });
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(offscreenOpenedAddresses(), std::vector<std::wstring>{PUBLISHER_SITE});
}

// The picture control loads the banner from the template at every opening;
// the box hands back and deletes whatever image the picture holds when it
// ends, so that nothing of it stays behind.
TEST_F(AboutDialogTest, endingDeletesTheImageTheBannerHolds) {
    HBITMAP given = LoadBitmapW(nullptr, MAKEINTRESOURCEW(IDB_BANNER));
    ASSERT_NE(given, nullptr);
    openAbout(CMD_LANG_ENGLISH, [given](HWND dialog) {
        HWND picture = GetDlgItem(dialog, IDC_BANNER);
        LRESULT loaded = SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(given));
        EXPECT_TRUE(DeleteObject(reinterpret_cast<HGDIOBJ>(loaded))) << "the template's banner";
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_FALSE(DeleteObject(given)) << "the box deleted it already";
}

TEST_F(AboutDialogTest, openingItAgainAndAgainLeavesTheGdiObjectCountWhereOneOpeningLeftIt) {
    auto openAndClose = [this] { openAbout(CMD_LANG_ENGLISH, [](HWND dialog) { offscreenPressButton(dialog, IDOK); }); };
    openAndClose();
    size_t afterOne = offscreenGdiObjectCount();
    for (int opening = 2; opening <= 100; ++opening)
        openAndClose();
    EXPECT_EQ(offscreenGdiObjectCount(), afterOne);
}

struct BannerCase {
    const char *name;
    int dpi;
    int deviceScale;
    // In logical pixels.
    int width;
    int height;
};

void PrintTo(const BannerCase &bannerCase, std::ostream *out) {
    *out << bannerCase.name;
}

class AboutBannerTest : public AboutDialogTest, public ::testing::WithParamInterface<BannerCase> {
protected:
    void beforeStart() override {
        offscreenSetDpi(GetParam().dpi);
        offscreenSetDeviceScale(GetParam().deviceScale);
    }
};

// The banner is made for the dialog's DPI and for the pixels the dialog is
// drawn on: at a device scale of 2 from the artwork drawn at twice the size,
// never the 96-DPI picture doubled.
TEST_P(AboutBannerTest, isMadeForTheDialogsDpiAndTheDevicesPixels) {
    const BannerCase &banner = GetParam();
    int pixelWidth = 0, pixelHeight = 0;
    double scale = 0, unused = 0;
    bool doubled = true;
    std::vector<uint32_t> top;
    const RECT topPixels = {0, 0, 2 * BANNER_WIDTH, 2 * BANNER_HEIGHT};
    openAbout(CMD_LANG_ENGLISH, [&](HWND dialog) {
        auto shown = reinterpret_cast<HBITMAP>(SendMessageW(GetDlgItem(dialog, IDC_BANNER), STM_GETIMAGE, IMAGE_BITMAP, 0));
        cairo_surface_t *pixels = surfaceOfBitmap(shown);
        ASSERT_NE(pixels, nullptr);
        pixelWidth = cairo_image_surface_get_width(pixels);
        pixelHeight = cairo_image_surface_get_height(pixels);
        cairo_surface_get_device_scale(pixels, &scale, &unused);
        if (banner.deviceScale == 2) {
            doubled = everyBlockOfTwoIsOneColour(pixels, RECT{0, 0, pixelWidth, pixelHeight});
            if (banner.dpi == 96)
                top = devicePixels(pixels, topPixels);
        }
        offscreenPressButton(dialog, IDOK);
    });
    EXPECT_EQ(pixelWidth, banner.width * banner.deviceScale);
    EXPECT_EQ(pixelHeight, banner.height * banner.deviceScale);
    EXPECT_EQ(scale, banner.deviceScale);
    if (banner.deviceScale == 2) {
        EXPECT_FALSE(doubled);
    }
    if (banner.deviceScale == 2 && banner.dpi == 96) {
        EXPECT_EQ(top, resourcePixels(IDB_BANNER_2X, topPixels));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, AboutBannerTest,
                         ::testing::Values(BannerCase{"at 96 DPI", 96, 1, 450, 80},
                                           BannerCase{"at 144 DPI", 144, 1, 675, 120},
                                           BannerCase{"at 96 DPI on device scale 2", 96, 2, 450, 80},
                                           BannerCase{"at 144 DPI on device scale 2", 144, 2, 675, 120}));

// At every scale the box is as wide as its banner, which the template's 206
// dialog units are not: the banner whole from the left edge to the right, the
// box still centred in the work area, and its lines and button centred under
// the banner.
class AboutScaleTest : public AboutDialogTest, public ::testing::WithParamInterface<int> {
protected:
    void beforeStart() override { offscreenSetDpi(GetParam()); }
};

TEST_P(AboutScaleTest, theBoxIsAsWideAsItsBannerWithItsLinesCentredUnderIt) {
    int dpi = 0;
    RECT client = {}, outer = {}, banner = {};
    std::vector<RECT> lines;
    openAbout(CMD_LANG_ENGLISH, [&](HWND dialog) {
        dpi = windowDpi(dialog);
        GetClientRect(dialog, &client);
        GetWindowRect(dialog, &outer);
        banner = offscreenControlBox(GetDlgItem(dialog, IDC_BANNER));
        for (int id : {-1, IDC_PUBLISHER_LINK, IDC_AUTHOR_LINK, IDOK})
            lines.push_back(offscreenControlBox(GetDlgItem(dialog, id)));
        offscreenPressButton(dialog, IDOK);
    });
    const int bannerWidth = scaleToDpi(BANNER_WIDTH, dpi);
    EXPECT_EQ(edges(banner), (std::vector<LONG>{0, 0, bannerWidth, scaleToDpi(BANNER_HEIGHT, dpi)}));
    EXPECT_EQ(client.right, bannerWidth);
    for (const RECT &line : lines)
        EXPECT_LE(std::abs(line.left + line.right - client.right), 1) << line.left << " to " << line.right;
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LE(std::abs((outer.left - work.left) - (work.right - outer.right)), 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, AboutScaleTest, ::testing::Values(96, 120, 144, 168, 192),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "dpi" + std::to_string(info.param);
                         });

class AboutClockTest : public AboutDialogTest {
protected:
    void beforeStart() override { offscreenSetLocalTime(SYSTEMTIME{2024, 3, 5, 15, 10, 30, 58, 0}); }
};

TEST_F(AboutClockTest, theClockGoesOnWhileTheDialogIsOpen) {
    finishIntro();
    ASSERT_STREQ(mainWindow.previewClock->text, L"10:30");
    std::wstring whileOpen;
    offscreenWhenDialogShown([&](HWND dialog) {
        offscreenScheduleAt(offscreenClock() + 2500, [&, dialog] {
            EXPECT_EQ(offscreenActiveDialog(), dialog);
            whileOpen = mainWindow.previewClock->text;
            offscreenPressButton(dialog, IDOK);
        });
    });
    SendMessageW(hwnd, WM_COMMAND, CMD_ABOUT, 0);
    EXPECT_EQ(whileOpen, L"10:31");
}

class AboutAcceleratorTest : public AboutDialogTest, public ::testing::WithParamInterface<WCHAR> {};

TEST_P(AboutAcceleratorTest, altWithTheCharacterOpensItFromTheMessageLoop) {
    finishIntro();
    std::wstring caption;
    offscreenWhenDialogShown([&](HWND dialog) {
        caption = offscreenWindowText(dialog);
        offscreenKey(dialog, VK_ESCAPE, 0x1B);
        offscreenScheduleAt(offscreenClock() + 10, [this] { offscreenCloseButton(hwnd); });
    });
    offscreenAltCharacter(hwnd, GetParam());
    EXPECT_EQ(runMessageLoop(GetModuleHandleW(nullptr)), 0);
    EXPECT_EQ(caption, mainWindow.language == CMD_LANG_ENGLISH ? L"About" : L"关于");
}

INSTANTIATE_TEST_SUITE_P(Characters, AboutAcceleratorTest, ::testing::Values(L'/', L'?'),
                         [](const ::testing::TestParamInfo<WCHAR> &info) {
                             return std::string(info.param == L'/' ? "slash" : "questionMark");
                         });

}  // namespace
