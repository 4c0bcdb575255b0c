#include "screen/language.h"

#include "core/commands.h"
#include "core/palette.h"
#include "screen/element.h"
#include "screen/mainwindow.h"
#include "screen/palettegrid.h"

namespace {

struct UiTexts {
    const WCHAR *title;
    const WCHAR *randomButton;
    const WCHAR *copyButton;
    const WCHAR *chineseButton;
    const WCHAR *englishButton;
    const WCHAR *aboutButton;
    const WCHAR *previewTitleBar;
    const WCHAR *previewTitle;
    const WCHAR *previewAppName;
    const WCHAR *previewDescription;
    const WCHAR *primaryHeading;
    const WCHAR *primaryCaption;
    const WCHAR *primaryLightCaption;
    const WCHAR *primaryDarkCaption;
    const WCHAR *primaryTextCaption;
    const WCHAR *accentHeading;
    const WCHAR *accentCaption;
    const WCHAR *accentLightCaption;
    // What confirms a copy, on screen and to screen readers.
    const WCHAR *copied;
    // Said by screen readers only (readerText).
    const WCHAR *palette;
    const WCHAR *tintChip;
    const WCHAR *shadeChip;
    const WCHAR *actionButton;
    const WCHAR *pickAction;
    const WCHAR *pressAction;
    const WCHAR *copyAction;
};

// Each language uses its own wording; the two columns are not translations word for word.
const UiTexts ENGLISH_TEXTS = {
    L"Swatchery", L"Random Color", L"Copy Color", L"简体中文", L"English", L"About",
    L"Preview", L"Title", L"Swatchery", L"Description", L"Primary", L"Primary Shade",
    L"Primary Light", L"Primary Dark", L"Primary Text", L"Accent", L"Accent Shade", L"Accent Light",
    L"Copied", L"Palette", L"Tint", L"Shade", L"Action Button", L"Pick", L"Press", L"Copy",
};

const UiTexts CHINESE_TEXTS = {
    L"绚格工具", L"随机配色", L"复制颜色", L"简体中文", L"English", L"关于",
    L"预览", L"标题", L"绚格", L"描述", L"主要颜色", L"主要深色",
    L"主要浅色", L"主要强调", L"主要文本", L"重点颜色", L"重点深色", L"重点浅色",
    L"已复制", L"色板", L"浅色调", L"深色调", L"操作按钮", L"选取", L"按下", L"复制",
};

// In the order of ReaderText.
const WCHAR *UiTexts::*const READER_TEXTS[] = {
    &UiTexts::palette,    &UiTexts::tintChip,    &UiTexts::shadeChip, &UiTexts::actionButton,
    &UiTexts::pickAction, &UiTexts::pressAction, &UiTexts::copyAction,
};

const int READER_TEXT_COUNT = sizeof(READER_TEXTS) / sizeof(READER_TEXTS[0]);
static_assert(READER_TEXT_COUNT == READER_COPY_ACTION + 1, "one text per ReaderText");

struct HueNames {
    const WCHAR *english;
    const WCHAR *chinese;
};

const HueNames HUE_NAMES[PALETTE_ROW_COUNT] = {
    {L"Red", L"红色"},        {L"Pink", L"粉红"},        {L"Purple", L"紫色"},   {L"Deep Purple", L"深紫"},
    {L"Indigo", L"靛蓝"},     {L"Blue", L"蓝色"},        {L"Light Blue", L"浅蓝"}, {L"Cyan", L"青色"},
    {L"Teal", L"蓝绿"},       {L"Green", L"绿色"},       {L"Light Green", L"浅绿"}, {L"Lime", L"石灰"},
    {L"Yellow", L"黄色"},     {L"Amber", L"琥珀"},       {L"Orange", L"橙色"},   {L"Deep Orange", L"深橙"},
    {L"Brown", L"棕色"},      {L"Grey", L"灰色"},        {L"Blue Grey", L"蓝灰"},
};

void applyElementTexts(MainWindow &window, const UiTexts &texts) {
    setElementText(window.randomButton, texts.randomButton);
    setElementText(window.copyButton, texts.copyButton);
    setElementText(window.chineseButton, texts.chineseButton);
    setElementText(window.englishButton, texts.englishButton);
    setElementText(window.aboutButton, texts.aboutButton);
    setElementText(window.previewTitleBar, texts.previewTitleBar);
    setElementText(window.previewTitle, texts.previewTitle);
    setElementText(window.previewAppName, texts.previewAppName);
    setElementText(window.previewDescription, texts.previewDescription);
    setElementText(window.primaryHeading, texts.primaryHeading);
    setElementText(window.primaryCaption, texts.primaryCaption);
    setElementText(window.primaryLightCaption, texts.primaryLightCaption);
    setElementText(window.primaryDarkCaption, texts.primaryDarkCaption);
    setElementText(window.primaryTextCaption, texts.primaryTextCaption);
    setElementText(window.accentHeading, texts.accentHeading);
    setElementText(window.accentCaption, texts.accentCaption);
    setElementText(window.accentLightCaption, texts.accentLightCaption);
}

// The name cell's own row index picks the name, so a row missing from the
// list never shifts the names of the rows after it.
void applyHueNames(MainWindow &window, int id) {
    for (int position = 0; position < window.paletteRows.count; ++position) {
        PaletteRow *row = window.paletteRows.items[position];
        ScreenElement *nameCell = row ? row->swatches[SHADE_NAME] : nullptr;
        if (!nameCell)
            continue;
        const WCHAR *name = hueName(nameCell->rowIndex, id);
        if (name)
            setElementText(nameCell, name);
    }
}

}  // namespace

const WCHAR *copiedWord(int id) {
    return (id == CMD_LANG_CHINESE ? CHINESE_TEXTS : ENGLISH_TEXTS).copied;
}

const WCHAR *hueName(int rowIndex, int id) {
    if (rowIndex < 0 || rowIndex >= PALETTE_ROW_COUNT)
        return nullptr;
    return id == CMD_LANG_CHINESE ? HUE_NAMES[rowIndex].chinese : HUE_NAMES[rowIndex].english;
}

const WCHAR *readerText(ReaderText which, int id) {
    if (which < 0 || which >= READER_TEXT_COUNT)
        return nullptr;
    const UiTexts &texts = id == CMD_LANG_CHINESE ? CHINESE_TEXTS : ENGLISH_TEXTS;
    return texts.*READER_TEXTS[which];
}

void applyLanguage(MainWindow &window, int id) {
    if (id != CMD_LANG_CHINESE && id != CMD_LANG_ENGLISH)
        id = CMD_LANG_ENGLISH;
    window.language = id;
    const UiTexts &texts = id == CMD_LANG_CHINESE ? CHINESE_TEXTS : ENGLISH_TEXTS;
    SetWindowTextW(window.hwnd, texts.title);
    applyElementTexts(window, texts);
    applyHueNames(window, id);
    discardBackBuffer(window);
}
