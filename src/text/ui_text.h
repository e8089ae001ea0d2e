#pragma once

// The interface texts of the language in effect, and the walk that puts them on every window.

#include "config/profile_store.h"
#include "config/settings.h"
#include "ui_text_entries.h"

#include <QString>

#include <array>
#include <string_view>

namespace velmora {

struct UiText {
#define VELMORA_UI_TEXT_FIELD(name, chinese, english) QString name;
    VELMORA_UI_TEXT_ENTRIES(VELMORA_UI_TEXT_FIELD)
#undef VELMORA_UI_TEXT_FIELD
};

UiText chineseText();
UiText englishText();

// Each records its language in config.ini at once, then fills the whole table.
void LoadChineseText(ProfileStore& store, UiText& text);
void LoadEnglishText(ProfileStore& store, UiText& text);

// Loads the stored language. "English" gives English; "Chinese", a missing key and any other
// value give Chinese, so no window is ever left without its captions.
void loadStoredLanguage(ProfileStore& store, UiText& text);

// A window that takes its captions from the table.
class CaptionedWindow {
public:
    virtual void applyTexts(const UiText& text) = 0;

protected:
    ~CaptionedWindow() = default;
};

// The registry of windows as the language walk sees it: asking for a window that does not exist
// yet creates it hidden and runs its load; nullptr for a window this build does not have.
class WindowDirectory {
public:
    virtual CaptionedWindow* ensureWindow(std::string_view name) = 0;

protected:
    ~WindowDirectory() = default;
};

// The order in which the windows are captioned (and so created).
inline constexpr std::array<std::string_view, 22> kWindowOrder{
    "About",    "ADC",          "ComSet",         "Color",        "IDctrl",          "Key",
    "Matrix",   "MatrixInName", "MatrixIO",       "MatrixSource", "MatrixSourcePIP", "Mode",
    "Num",      "Rename",       "Roaming",        "Setting",      "White",           "Main",
    "PassWord", "PassChange",   "AddressSetting", "RandomSetting"};

// Captions every window in order, then renames the user modes to the language's prefix.
void ApplyLanguageText(WindowDirectory& windows, const UiText& text, Settings& settings);

// The user-mode rename rule for mode n: a name that contains the other language's prefix
// followed by n takes this language's prefix followed by n; any other name stays.
QString renamedUserMode(const QString& name, int n, const QString& modePrefix);

} // namespace velmora
