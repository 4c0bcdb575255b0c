#include "screen/compose.h"

#include "core/color.h"
#include "core/commands.h"
#include "screen/contrast.h"
#include "screen/dpi.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/paint.h"
#include "screen/pictures.h"
#include "screen/selection.h"

HFONT sharedDefaultFont = nullptr;

namespace {

typedef ScreenElement *MainWindow::*Slot;

const COLORREF BUTTON_BACKGROUND = 0xF39621;
const COLORREF CONTENT_BACKGROUND = 0xF5F5F5;
const COLORREF CAPTION_COLOR = 0x757575;
const uint32_t CLOCK_FORMAT = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
const uint32_t APP_NAME_FORMAT = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
const uint32_t CAPTION_FORMAT = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
const WCHAR UI_FACE[] = L"微软雅黑";
// Font heights at 96 DPI.
const int DEFAULT_FONT_HEIGHT = 12;
const int APP_NAME_FONT_HEIGHT = 26;
const int HEADING_FONT_HEIGHT = 20;

struct ButtonEntry {
    Slot slot;
    const WCHAR *text;
    int commandId;
};

const ButtonEntry HEADER_BUTTONS[] = {
    {&MainWindow::randomButton, L"随机配色", CMD_RANDOM},
    {&MainWindow::copyButton, L"复制颜色", CMD_COPY_ALL},
    {&MainWindow::chineseButton, L"简体中文", CMD_LANG_CHINESE},
    {&MainWindow::englishButton, L"ENGLISH", CMD_LANG_ENGLISH},
    {&MainWindow::aboutButton, L"关于", CMD_ABOUT},
};

struct CaptionEntry {
    Slot slot;
    const WCHAR *text;
};

const CaptionEntry SCHEME_CAPTIONS[] = {
    {&MainWindow::primaryHeading, L"Primary"},           {&MainWindow::primaryCaption, L"Primary Shade"},
    {&MainWindow::primaryLightCaption, L"Primary Light"}, {&MainWindow::primaryDarkCaption, L"Primary Dark"},
    {&MainWindow::primaryTextCaption, L"Primary Text"},   {&MainWindow::accentHeading, L"Accent"},
    {&MainWindow::accentCaption, L"Accent Shade"},        {&MainWindow::accentLightCaption, L"Accent Light"},
};

const CaptionEntry SCHEME_SWATCHES[] = {
    {&MainWindow::primarySwatch, nullptr},      {&MainWindow::primaryLightSwatch, nullptr},
    {&MainWindow::primaryDarkSwatch, nullptr},  {&MainWindow::primaryTextSwatch, nullptr},
    {&MainWindow::accentSwatch, nullptr},       {&MainWindow::accentLightSwatch, nullptr},
    {&MainWindow::tintBlock, nullptr},          {&MainWindow::tintLabelBlock, L"Tint & Shades"},
    {&MainWindow::shadeBlock, nullptr},         {&MainWindow::tintChip, nullptr},
    {&MainWindow::primaryChip, nullptr},        {&MainWindow::shadeChip, nullptr},
};

// The stock GUI font at the given height and normal weight; the stock font as it is when that fails.
HFONT createSharedDefaultFont(int height) {
    LOGFONTW stock = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), &stock);
    LOGFONTW resized = stock;
    resized.lfHeight = height;
    resized.lfWidth = 0;
    resized.lfWeight = FW_NORMAL;
    resized.lfItalic = 0;
    resized.lfUnderline = 0;
    HFONT font = CreateFontIndirectW(&resized);
    return font ? font : CreateFontIndirectW(&stock);
}

void createHeaderElements(MainWindow &window) {
    window.headerBackdrop = createElement(window, Panel, nullptr, 0);
    for (const ButtonEntry &entry : HEADER_BUTTONS) {
        ScreenElement *button = createElement(window, Button, entry.text, entry.commandId);
        button->backgroundColor = BUTTON_BACKGROUND;
        button->textColor = COLOR_WHITE;
        window.*entry.slot = button;
    }
    window.headerBackdrop->backgroundColor = COLOR_BLACK;
}

void createPreviewElements(MainWindow &window) {
    window.previewTitleBar = createElement(window, Panel, nullptr, 0);
    setElementText(window.previewTitleBar, L"Preview");
    window.previewTitleBar->textInsets = {4, 0, 4, 0};
    window.previewClock = createElement(window, Panel, nullptr, 0);
    window.previewClock->formatFlags = CLOCK_FORMAT;

    window.previewAppBar = createElement(window, Panel, nullptr, 0);
    window.previewContent = createElement(window, Panel, nullptr, 0);
    window.previewContent->backgroundColor = CONTENT_BACKGROUND;
    window.previewTitle = createElement(window, Panel, nullptr, 0);
    window.previewAppName = createElement(window, Panel, nullptr, 0);
    window.previewDescription = createElement(window, Panel, nullptr, 0);
    window.previewAccentLine = createElement(window, Panel, nullptr, 0);
    window.previewPrimaryLine = createElement(window, Panel, nullptr, 0);
    // Transparent texts on the app bar, which shows through around them.
    window.previewTitle->backgroundColor = COLOR_NONE;
    window.previewAppName->backgroundColor = COLOR_NONE;
    window.previewDescription->backgroundColor = COLOR_NONE;
    setElementText(window.previewTitle, L"Title");
    setElementText(window.previewDescription, L"Description");
    window.previewAppName->formatFlags = APP_NAME_FORMAT;

    window.previewActionButton = createElement(window, ActionButton, nullptr, 0);
}

void createSchemeCaptions(MainWindow &window) {
    for (const CaptionEntry &entry : SCHEME_CAPTIONS)
        window.*entry.slot = createElement(window, Panel, entry.text, 0);
    for (const CaptionEntry &entry : SCHEME_CAPTIONS) {
        (window.*entry.slot)->textColor = CAPTION_COLOR;
        (window.*entry.slot)->formatFlags = CAPTION_FORMAT;
    }
}

void createSchemeSwatches(MainWindow &window) {
    for (const CaptionEntry &entry : SCHEME_SWATCHES)
        window.*entry.slot = createElement(window, SchemeSwatch, entry.text, 0);
    window.tintLabelBlock->textInsets = {2, 2, 2, 2};
}

// The shared font and the three fonts of their own, at the window's DPI. One
// font each, so neither heading shares a handle with the other.
void createScreenFonts(MainWindow &window) {
    sharedDefaultFont = createSharedDefaultFont(scaleForDpi(window, DEFAULT_FONT_HEIGHT));
    window.previewAppName->font = createUiFont(UI_FACE, scaleForDpi(window, APP_NAME_FONT_HEIGHT), FW_NORMAL);
    window.primaryHeading->font = createUiFont(UI_FACE, scaleForDpi(window, HEADING_FONT_HEIGHT), FW_BOLD);
    window.accentHeading->font = createUiFont(UI_FACE, scaleForDpi(window, HEADING_FONT_HEIGHT), FW_BOLD);
}

void releaseFont(HFONT &font) {
    if (font)
        DeleteObject(font);
    font = nullptr;
}

void releaseScreenFonts(MainWindow &window) {
    releaseFont(sharedDefaultFont);
    releaseFont(window.previewAppName->font);
    releaseFont(window.primaryHeading->font);
    releaseFont(window.accentHeading->font);
}

void setStartScheme(MainWindow &window) {
    window.scheme.primary = 0xF39621;
    window.scheme.primaryLight = 0xFBDEBB;
    window.scheme.primaryDark = 0xD27619;
    window.scheme.accent = 0xFFFF18;
    window.scheme.accentLight = 0xFFFF84;
}

}  // namespace

void composeMainScreen(MainWindow &window) {
    readContrastSettings(window);
    loadHeaderPictures(window);
    createHeaderElements(window);
    createPreviewElements(window);
    createSchemeCaptions(window);
    createSchemeSwatches(window);
    createScreenFonts(window);
    setStartScheme(window);
    applyScheme(window);
}

// A new device scale at the same DPI needs only pictures for its pixels; the
// fonts are made again all the same, as cheap as they are.
void setScreenDpi(MainWindow &window, int dpi) {
    if (dpi <= 0 || (dpi == window.dpi && windowDeviceScale(window.hwnd) == window.deviceScale))
        return;
    window.dpi = dpi;
    releaseScreenFonts(window);
    createScreenFonts(window);
    loadHeaderPictures(window);
    discardBackBuffer(window);
}

// The element fonts go with their elements (destroyElement).
void releaseMainScreen(MainWindow &window) {
    releaseHeaderPictures(window);
    releaseFont(sharedDefaultFont);
}
