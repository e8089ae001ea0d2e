/*
 * Checks the interface texts in both languages, how the chosen language is stored and loaded, how
 * user mode names follow a language change, and the walk that hands new texts to the windows. The
 * loader tests work on a real config.ini in a temporary folder. The walk runs against a fake
 * directory that calls ApplyLanguageText again from inside the creation of a window, so nested
 * walks are covered too.
 */
#include "text/ui_text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(UiText, EveryEntryIsFilledInBothLanguages)
{
    const UiText zh = chineseText(), en = englishText();
    int entries = 0;
// Expanded once for each entry of the text list. Only the member name is used; the stringised name
// tells which entry failed.
#define VELMORA_CHECK_ENTRY(name, chinese, english)                                                          \
    ++entries;                                                                                               \
    EXPECT_FALSE(zh.name.isEmpty()) << #name;                                                                \
    EXPECT_FALSE(en.name.isEmpty()) << #name;
    VELMORA_UI_TEXT_ENTRIES(VELMORA_CHECK_ENTRY)
#undef VELMORA_CHECK_ENTRY
    EXPECT_EQ(entries, 170);
}

TEST(UiText, ExactTextsWithTheirBlanksAndStops)
{
    const UiText zh = chineseText(), en = englishText();
    EXPECT_EQ(zh.TxtMsgComError, QStringLiteral("    端口设置错误，请确认硬件连接正确后再重新设置端口。"));
    EXPECT_EQ(en.TxtMsgComError, "COM Setting error,please check the COM Setting");
    EXPECT_EQ(zh.TxtMsgSetMatrixFirst, QStringLiteral(" 请先设置相应的矩阵类型。"));
    EXPECT_EQ(zh.TxtMsgErrorTitle, QStringLiteral("错误"));
    EXPECT_EQ(en.TxtMsgErrorTitle, "ERROR");
    EXPECT_EQ(zh.TxtMainTitle, "Velmora");
    EXPECT_EQ(en.TxtMainTitle, "Velmora Control System");
    EXPECT_EQ(en.TxtBrightness, "Brighness");
    EXPECT_EQ(zh.TxtModePrefix, QStringLiteral("模式"));
    EXPECT_EQ(en.TxtModePrefix, "Mode");
}

TEST(UiText, LoadersRecordTheLanguage)
{
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("config.ini"));
    UiText t;
    // Constructing the store does not create the file.
    EXPECT_FALSE(store.exists());
    LoadChineseText(store, t);
    EXPECT_TRUE(store.exists()); // the first key written creates the file
    EXPECT_EQ(store.ReadIni("Language Setting", "Language", ""), "Chinese");
    LoadEnglishText(store, t);
    EXPECT_EQ(store.ReadIni("Language Setting", "Language", ""), "English");
    EXPECT_EQ(t.TxtMenuSet, "System");
}

TEST(UiText, StoredLanguageOtherThanTheTwoLoadsChinese)
{
    // The match is exact: another case, or a leading blank with a trailing digit, falls back to
    // Chinese just as an unknown word does.
    for (const char* stored : {"english", "French", "", " English2"}) {
        QTemporaryDir dir;
        ProfileStore store(dir.filePath("config.ini"));
        store.WriteIni("Language Setting", "Language", stored);
        UiText t;
        loadStoredLanguage(store, t);
        EXPECT_EQ(t.TxtMenuSet, QStringLiteral("设置")) << stored;
    }
}

struct RenameCase {
    const char* name;
    int mode;
    const char* prefix;
    const char* expected;
};

// A name that contains Mode or 模式 directly followed by its own mode number is replaced whole by
// prefix and number; other names stay. Mode12 for mode 1 contains Mode1 and becomes 模式1, xMode7y
// loses its outer letters, while mode1 differs in case and Mode3 does not hold the number 2.
TEST(UiText, UserModeRename)
{
    const std::vector<RenameCase> cases = {
        {"Mode1", 1, "模式", "模式1"},     {"Mode12", 1, "模式", "模式1"},   {"mode1", 1, "模式", "mode1"},
        {"Meeting", 1, "模式", "Meeting"}, {"Mode3", 2, "模式", "Mode3"},    {"模式5", 5, "Mode", "Mode5"},
        {"模式5", 5, "模式", "模式5"},     {"Mode16", 16, "Mode", "Mode16"}, {"xMode7y", 7, "模式", "模式7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renamedUserMode(QString::fromUtf8(c.name), c.mode, QString::fromUtf8(c.prefix)),
                  QString::fromUtf8(c.expected))
            << c.name << " " << c.mode;
}

// Windows created during the walk walk again themselves; each is created once, in order.
class FakeDirectory final : public WindowDirectory {
public:
    struct Window final : CaptionedWindow {
        FakeDirectory* dir;
        std::string name;
        int captioned = 0;
        void applyTexts(const UiText&) override { ++captioned; }
    };
    CaptionedWindow* ensureWindow(std::string_view name) override
    {
        for (auto& w : windows)
            if (w->name == name)
                return w.get();
        // Only these three names can be created; for others the walk gets a null pointer.
        if (name != "Matrix" && name != "Mode" && name != "Main")
            return nullptr;
        // The window is listed and named before the nested walk below, which asks for the same
        // name again. Listed later, it would not be found and creation would recurse without end.
        windows.push_back(std::make_unique<Window>());
        windows.back()->dir = this;
        windows.back()->name = name;
        created.emplace_back(name);
        // The nested walk works on scratch settings, so the renamed mode the test checks comes
        // from the outer walk.
        Settings s;
        ApplyLanguageText(*this, *text, s); // the new window's load applies the texts
        return windows.back().get();
    }
    const UiText* text = nullptr;
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<std::string> created;
};

TEST(UiText, WalkCreatesEachWindowOnceInOrder)
{
    FakeDirectory dir;
    const UiText t = englishText();
    // Must be set before the walk, because ensureWindow dereferences it.
    dir.text = &t;
    Settings s = builtInSettings();
    s.UserModeName[3] = QStringLiteral("模式3");
    ApplyLanguageText(dir, t, s);
    EXPECT_EQ(dir.created, (std::vector<std::string>{"Matrix", "Mode", "Main"}));
    EXPECT_EQ(s.UserModeName[3], "Mode3");
}

} // namespace
} // namespace velmora
