/*
 * Tests how Settings are filled: from built-in values, from config.ini through LoadConfig, and
 * back into the file through SaveConfig. Defaults exist at two levels that differ for the port
 * number, 3 when built in and 4 when a file lacks the key. The rest covers stored text that is no
 * valid number, colour or switch.
 */
#include "config/settings.h"
#include "config/value_parsing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Settings, BuiltInValues)
{
    const Settings s = builtInSettings();
    for (int i = 0; i < kChannelCount; ++i) {
        EXPECT_EQ(s.ComPort[i], 3);
        EXPECT_EQ(s.ComSpeed[i], "9600");
        EXPECT_EQ(s.ComDataBits[i], "8");
        EXPECT_EQ(s.ComParity[i], "None");
        EXPECT_EQ(s.ComStopBits[i], "1");
    }
    EXPECT_EQ(s.Hnumber, 3);
    EXPECT_EQ(s.Vnumber, 3);
    EXPECT_EQ(s.Title, "Velmora Control System");
    EXPECT_EQ(s.UserModeName[1], "Mode1");
    EXPECT_EQ(s.UserModeName[16], "Mode16");
}

TEST(Settings, FileWithoutSettingKeysLoadsTheKeyDefaults)
{
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("config.ini"));
    // An unrelated key is enough to make the file exist, so the load applies its own key defaults
    // over the built-in values.
    store.WriteIni("Language Setting", "Language", "Chinese");
    Settings s = builtInSettings();
    LoadConfig(store, s);
    for (int i = 0; i < kChannelCount; ++i)
        EXPECT_EQ(s.ComPort[i], 4); // not the built-in 3
    EXPECT_EQ(s.Hnumber, 3);
    EXPECT_EQ(s.Vnumber, 3);
    EXPECT_EQ(s.Title, "Velmora Control System");
    EXPECT_EQ(s.UserModeName[7], "Mode7");
}

TEST(Settings, SaveThenLoadRoundTrips)
{
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("config.ini"));
    Settings s = builtInSettings();
    s.ComPort[2] = 7;
    s.ComSpeed[2] = "19200";
    s.ComParity[2] = "Even";
    s.Hnumber = 15;
    s.Vnumber = 2;
    s.Title = QStringLiteral("控制室");
    s.UserModeName[16] = "Night";
    SaveConfig(store, s);
    // Starts without the saved values, so whatever matches below must have come from the file.
    Settings back;
    LoadConfig(store, back);
    EXPECT_EQ(back.ComPort, s.ComPort);
    EXPECT_EQ(back.ComSpeed, s.ComSpeed);
    EXPECT_EQ(back.ComParity, s.ComParity);
    EXPECT_EQ(back.Hnumber, 15);
    EXPECT_EQ(back.Vnumber, 2);
    EXPECT_EQ(back.Title, s.Title);
    EXPECT_EQ(back.UserModeName, s.UserModeName);
    EXPECT_EQ(store.ReadIni("Setting", "PassWord", "none"), "none"); // SaveConfig leaves it alone
}

// Stored numbers that are not numbers, or lie outside their range.
struct BadNumberCase {
    const char* key;
    const char* stored;
    // Expected results after the load. One key is stored per case, so the other two show their
    // defaults: 4, 3 and 3.
    int comPort0, hnumber, vnumber;
};

class BadNumbers : public ::testing::TestWithParam<BadNumberCase> {};

TEST_P(BadNumbers, NeverEndTheProgramAndTakeTheDefaultOrTheRange)
{
    const BadNumberCase& c = GetParam();
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("config.ini"));
    store.WriteIni("Setting", c.key, c.stored);
    Settings s = builtInSettings();
    LoadConfig(store, s);
    EXPECT_EQ(s.ComPort[0], c.comPort0);
    EXPECT_EQ(s.Hnumber, c.hnumber);
    EXPECT_EQ(s.Vnumber, c.vnumber);
}

// A port outside its range takes the default, so 300 gives 4. A wall size is moved to the nearest
// end of 1 to 15, so 0 gives 1 and 256 gives 15. Text that is no whole number gives the default,
// as do 2.5 and a number too large for an int.
INSTANTIATE_TEST_SUITE_P(
    Table, BadNumbers,
    ::testing::Values(BadNumberCase{"ComPort0", "x", 4, 3, 3}, BadNumberCase{"ComPort0", "", 4, 3, 3},
                      BadNumberCase{"ComPort0", "12", 12, 3, 3}, BadNumberCase{"ComPort0", "300", 4, 3, 3},
                      BadNumberCase{"ComPort0", "-1", 4, 3, 3}, BadNumberCase{"Hnumber", "abc", 4, 3, 3},
                      BadNumberCase{"Hnumber", "0", 4, 1, 3}, BadNumberCase{"Hnumber", "16", 4, 15, 3},
                      BadNumberCase{"Vnumber", "256", 4, 3, 15}, BadNumberCase{"Vnumber", "-5", 4, 3, 1},
                      BadNumberCase{"Vnumber", "2.5", 4, 3, 3},
                      BadNumberCase{"Vnumber", "99999999999999", 4, 3, 3}));

TEST(ValueParsing, ColoursAndSwitches)
{
    EXPECT_EQ(parseColour("&HFFFFFF"), 0xFFFFFF);
    EXPECT_EQ(parseColour("16744576"), 16744576);
    // Hexadecimal text may carry a closing ampersand.
    EXPECT_EQ(parseColour("&H80&"), 0x80);
    // nullopt keeps unreadable text apart from the valid colour 0, as it does for switches and
    // false.
    EXPECT_EQ(parseColour("red"), std::nullopt);
    EXPECT_EQ(parseSwitch("True"), true);
    EXPECT_EQ(parseSwitch("False"), false);
    EXPECT_EQ(parseSwitch("1"), true);
    // Both 1 and -1 mean on.
    EXPECT_EQ(parseSwitch("-1"), true);
    EXPECT_EQ(parseSwitch("0"), false);
    EXPECT_EQ(parseSwitch("maybe"), std::nullopt);
}

} // namespace
} // namespace velmora
