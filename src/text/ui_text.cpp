/*
 * Fills the text table for one of two languages, remembers the choice in the store and passes the
 * table on to the windows. Loading a language changes only the table and the stored key; captions
 * change when ApplyLanguageText runs afterwards.
 */
#include "ui_text.h"

namespace velmora {

namespace {

const QString kLanguageSection = QStringLiteral("Language Setting");
const QString kLanguageKey = QStringLiteral("Language");
// The two prefixes must equal the TxtModePrefix entries of the table, as renamedUserMode compares
// against them.
const QString kChinesePrefix = QStringLiteral("模式");
const QString kEnglishPrefix = QStringLiteral("Mode");

} // namespace

UiText chineseText()
{
    UiText t;
// The entry list expands to one assignment per text, so a new entry needs no change here.
#define VELMORA_UI_TEXT_CHINESE(name, chinese, english) t.name = QStringLiteral(chinese);
    VELMORA_UI_TEXT_ENTRIES(VELMORA_UI_TEXT_CHINESE)
#undef VELMORA_UI_TEXT_CHINESE
    return t;
}

UiText englishText()
{
    UiText t;
#define VELMORA_UI_TEXT_ENGLISH(name, chinese, english) t.name = QStringLiteral(english);
    VELMORA_UI_TEXT_ENTRIES(VELMORA_UI_TEXT_ENGLISH)
#undef VELMORA_UI_TEXT_ENGLISH
    return t;
}

void LoadChineseText(ProfileStore& store, UiText& text)
{
    store.WriteIni(kLanguageSection, kLanguageKey, QStringLiteral("Chinese"));
    text = chineseText();
}

void LoadEnglishText(ProfileStore& store, UiText& text)
{
    store.WriteIni(kLanguageSection, kLanguageKey, QStringLiteral("English"));
    text = englishText();
}

void loadStoredLanguage(ProfileStore& store, UiText& text)
{
    // The loader writes the key back, so a missing or unknown value is stored as "Chinese".
    if (store.ReadIni(kLanguageSection, kLanguageKey, QStringLiteral("Chinese")) == QLatin1String("English"))
        LoadEnglishText(store, text);
    else
        LoadChineseText(store, text);
}

QString renamedUserMode(const QString& name, int n, const QString& modePrefix)
{
    const QString number = QString::number(n);
    // The whole name is replaced: for n = 2 and the Chinese prefix, "My Mode2" becomes "模式2".
    if (modePrefix == kChinesePrefix && name.contains(kEnglishPrefix + number, Qt::CaseSensitive))
        return kChinesePrefix + number;
    if (modePrefix == kEnglishPrefix && name.contains(kChinesePrefix + number, Qt::CaseSensitive))
        return kEnglishPrefix + number;
    return name;
}

void ApplyLanguageText(WindowDirectory& windows, const UiText& text, Settings& settings)
{
    // Windows the directory does not have come back as nullptr and are skipped.
    for (std::string_view name : kWindowOrder)
        if (CaptionedWindow* window = windows.ensureWindow(name))
            window->applyTexts(text);
    for (int n = 1; n <= kUserModeCount; ++n)
        settings.UserModeName[n] = renamedUserMode(settings.UserModeName[n], n, text.TxtModePrefix);
}

} // namespace velmora
