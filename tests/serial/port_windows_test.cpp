/*
 * Drives the port-enable window and the settings window of a running program whose COM numbers
 * lead to pseudo-terminals, then compares what the windows show, which channels are open and what
 * the configuration file holds. A test writes the file and makes its peers before start(), because
 * the channels open during the start. From then on it clicks controls and reads the result through
 * helpers that give one character per box, button, channel or key, so a whole state compares with
 * one string in a table.
 */
#include "serial/setting.h"
#include "support/program_fixture.h"
#include "support/pty_peer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionButton>

#include <array>
#include <cctype>

namespace velmora::testing {
namespace {

// Channel i on COM i+1, each on its own pseudo-terminal; enables: ComEnable1..5, one character
// each ('-' leaves the key out); more lines of [Setting] after the port numbers.
QByteArray portConfig(const char* enables, const QByteArray& moreSettings = {})
{
    // moreSettings lands right after the section header and ahead of the ComPort lines, so it has
    // to end in \r\n itself or its last line would run into ComPort0.
    QByteArray ini = "[Setting]\r\n" + moreSettings;
    for (int i = 0; i < kChannelCount; ++i)
        ini += "ComPort" + QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\r\n";
    ini += "[ComEnable]\r\n";
    // enables needs one character for each channel from 1 up: "01000" writes ComEnable2=1 and 0
    // for the others. Channel 0 gets no key.
    for (int i = 1; i < kChannelCount; ++i)
        if (enables[i - 1] != '-')
            ini += "ComEnable" + QByteArray::number(i) + "=" + QByteArray(1, enables[i - 1]) + "\r\n";
    return ini;
}

// GoogleTest takes letters, digits and underscores in the name of a parameter case, so "missing
// keys" becomes missing_keys. The names must stay unique within a suite: two texts that differ in
// punctuation alone would collide.
std::string testName(const char* text)
{
    std::string n;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* p = text; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

// Two of the string helpers, boxes and storedEnables, begin at channel 1. The other two,
// portButtons and openChannels, begin at channel 0 and so give one character more.
class PortWindowsTest : public ProgramFixture {
protected:
    // Every port in the file, and each one a test wants to switch to later, needs its peer before
    // start(). Messages recorded during the start are dropped, so a test counts those that its own
    // steps cause.
    void startWith(const char* enables, std::initializer_list<int> extraPorts = {})
    {
        writeConfig(portConfig(enables));
        for (int n = 1; n <= kChannelCount; ++n)
            peers.push_back(std::make_unique<PtyPeer>(n));
        for (int n : extraPorts)
            peers.push_back(std::make_unique<PtyPeer>(n));
        start();
        messages.messages.clear();
    }
    void TearDown() override
    {
        // The program goes first, while its lines still have their other ends. The peers follow,
        // and the base fixture is torn down last.
        program.reset();
        peers.clear();
        ProgramFixture::TearDown();
    }
    PtyPeer& peerAt(int port)
    {
        // The peer is found by the device path in the port's environment variable, not by its
        // place in the vector: with an extra port 10, that peer is the seventh entry. A miss fails
        // the test but still has to return a reference, so at least one peer must exist.
        for (auto& p : peers)
            if (p->slavePath() == qgetenv(("VELMORA_COM" + std::to_string(port)).c_str()).toStdString())
                return *p;
        ADD_FAILURE() << "no pty at COM" << port;
        return *peers.front();
    }

    void openComSet() { program->main()->menuAction("MenuComSet")->trigger(); }
    QCheckBox* box(int i) { return dialogControl<QCheckBox>("ComSet", QStringLiteral("Check1(%1)").arg(i)); }
    // A click on the box's indicator, as the operator makes it.
    void clickBox(int i)
    {
        QCheckBox* b = box(i);
        // A failed ASSERT leaves this helper and not the calling test, which then goes on to its
        // own checks.
        ASSERT_NE(b, nullptr);
        QStyleOptionButton opt;
        opt.initFrom(b);
        // The point comes from the style because the default click point is the middle of the
        // widget, which can lie outside the clickable part when the box is wider than its label.
        const QRect indicator = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, b);
        QTest::mouseClick(b, Qt::LeftButton, {}, indicator.center());
    }
    std::string boxes()
    {
        std::string s;
        // A box that is not found counts as '0', just like a clear one.
        for (int i = 1; i < kChannelCount; ++i)
            s += box(i) && box(i)->isChecked() ? '1' : '0';
        return s;
    }
    std::string portButtons()
    {
        std::string s;
        for (int i = 0; i < kChannelCount; ++i) {
            // The window has to exist when this is called, so the buttons must be read before a
            // click that destroys it.
            auto* b = window("ComSet")->findChild<QAbstractButton*>(QStringLiteral("Command1(%1)").arg(i));
            s += b && b->isEnabled() ? '1' : '0';
        }
        return s;
    }
    std::string openChannels()
    {
        std::string s;
        for (int i = 0; i < kChannelCount; ++i)
            s += program->link.channel(i).isOpen() ? '1' : '0';
        return s;
    }
    std::string storedEnables()
    {
        std::string s;
        for (int i = 1; i < kChannelCount; ++i)
            s += program->store.ReadIni("ComEnable", QStringLiteral("ComEnable%1").arg(i), "-").toStdString();
        return s;
    }
    QComboBox* list(const char* name) { return dialogControl<QComboBox>("Setting", QLatin1String(name)); }
    // Shows the settings window of channel i through its button in the port-enable window.
    void openSetting(int i)
    {
        // The port-enable window is opened first because its buttons lead to the settings. The
        // button of channel i must be enabled, which for channels 1 and up means that its box is
        // ticked.
        openComSet();
        clickIn("ComSet", QStringLiteral("Command1(%1)").arg(i));
        ASSERT_NE(window("Setting"), nullptr);
        ASSERT_TRUE(window("Setting")->isVisible());
    }

    std::vector<std::unique_ptr<PtyPeer>> peers;
};

struct BoxCase {
    const char* name;
    const char* stored;      // ComEnable1..5
    const char* openAtStart; // channels 0..5
    int clicked;
    const char* boxesAfter;
    const char* openAfter;
    const char* buttonsAfter; // Command1(0..5) enabled
};

// The first row traced: keys 00101 open channels 0, 3 and 5, hence 100101. Ticking box 1 clears
// boxes 3 and 5 and closes their channels, but does not open channel 1, so 100000 remains. The
// buttons follow the boxes, with channel 0 enabled throughout: 110000.
const BoxCase kBoxCases[] = {
    {"ticking box 1 clears 3 and 5 and closes them", "00101", "100101", 1, "10000", "100000", "110000"},
    {"ticking box 4 clears box 1 and closes channel 1", "10000", "110000", 4, "00010", "100000", "100010"},
    {"clearing box 2 closes channel 2", "01100", "101100", 2, "00100", "100100", "100100"},
    {"ticking a box opens nothing", "00100", "100100", 2, "01100", "100100", "101100"},
    {"clearing box 1 leaves the others", "10000", "110000", 1, "00000", "100000", "100000"},
};

class EnableBoxes : public PortWindowsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EnableBoxes, RuleRunsOnEveryChangeAndSaveWritesTheBoxes)
{
    const BoxCase& c = GetParam();
    startWith(c.stored);
    // The starting state is asserted so that a wrong start is not mistaken for an effect of the
    // click.
    ASSERT_EQ(openChannels(), c.openAtStart);
    openComSet();
    ASSERT_EQ(boxes(), c.stored);

    clickBox(c.clicked);
    EXPECT_EQ(boxes(), c.boxesAfter);
    EXPECT_EQ(openChannels(), c.openAfter);
    EXPECT_EQ(portButtons(), c.buttonsAfter);
    EXPECT_EQ(storedEnables(), c.stored) << "nothing is written before Save";

    // Command2 saves and destroys the window, which is why the boxes and buttons are compared
    // before this click and the file after it.
    clickIn("ComSet", "Command2");
    EXPECT_EQ(window("ComSet"), nullptr);
    EXPECT_EQ(storedEnables(), c.boxesAfter);
    EXPECT_EQ(openChannels(), c.openAfter) << "saving opens nothing";
    EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnableBoxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return testName(info.param.name); });

struct LoadCase {
    const char* name;
    const char* stored;
    const char* boxes;
};

// The exclusion rule also runs while the boxes load, from index 1 upwards, so a later box wins.
// With 11111 box 1 is ticked first and then cleared again by a box after it, which leaves 01111.
const LoadCase kLoadCases[] = {
    {"missing keys", "-----", "00000"},
    {"box 3 after box 1 clears it", "10100", "00100"},
    {"every key 1", "11111", "01111"},
    {"only exactly 1 ticks", "02100", "00100"},
    {"not a number is a clear box", "x1000", "01000"},
    {"empty is a clear box", "0 100", "00100"},
};

class EnableBoxLoad : public PortWindowsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(EnableBoxLoad, BoxesLoadInIndexOrderUnderTheRule)
{
    const LoadCase& c = GetParam();
    // A space in the table stands for a key with an empty value. It is turned into '-' so that
    // portConfig leaves the key out instead of writing a space as its value.
    std::string stored = c.stored;
    for (char& ch : stored)
        if (ch == ' ')
            ch = '-';
    // An empty value: write the key without one.
    writeConfig(portConfig(stored.c_str()));
    // The key is fixed at ComEnable2, which fits "0 100", where the space is the second character.
    // A row with its space elsewhere would need another key here.
    if (std::string(c.stored).find(' ') != std::string::npos)
        program->store.WriteIni("ComEnable", "ComEnable2", "");
    // The peers are made by hand instead of through startWith, because the empty value has to go
    // in between writing the file and start().
    for (int n = 1; n <= kChannelCount; ++n)
        peers.push_back(std::make_unique<PtyPeer>(n));
    start();
    openComSet();
    EXPECT_EQ(boxes(), c.boxes);
    // Channel 0 has no box and its button is always expected enabled, so boxes 00100 mean buttons
    // 100100.
    std::string buttons = "1";
    buttons += c.boxes;
    EXPECT_EQ(portButtons(), buttons);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnableBoxLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return testName(info.param.name); });

// The window made at start-up exists before the channels open; one made later clears box 1 on
// its load and so closes channel 1 at once.
TEST_F(PortWindowsTest, LoadThatClearsABoxClosesItsChannel)
{
    startWith("10100");
    // The opening goes by the stored keys and not by the boxes: 10100 opens channels 1 and 3
    // although the window already shows box 1 clear.
    EXPECT_EQ(openChannels(), "110100");
    openComSet();
    EXPECT_EQ(boxes(), "00100");
    EXPECT_EQ(openChannels(), "110100");
    // Cancel destroys the start-up window, so the next menu click builds one while channel 1 is
    // open. Its load clears box 1 again, and this time there is a channel to close.
    clickIn("ComSet", "Command3");
    openComSet();
    EXPECT_EQ(boxes(), "00100");
    EXPECT_EQ(openChannels(), "100100");
    EXPECT_EQ(storedEnables(), "10100");
}

// Save, Cancel and the close button all destroy the window; the next menu click makes it from
// the file.
TEST_F(PortWindowsTest, EveryWayOutDestroysTheWindow)
{
    struct Way {
        const char* button; // nullptr: the window's close button
        const char* stored;
    };
    startWith("00000");
    // Each pass starts from 00000 and ticks box 2, so the three ways differ in whether that tick
    // reaches the file: 01000 after Save, 00000 after the other two.
    for (const Way& way : {Way{"Command3", "00000"}, Way{nullptr, "00000"}, Way{"Command2", "01000"}}) {
        openComSet();
        QWidget* before = window("ComSet");
        clickBox(2);
        if (way.button)
            clickIn("ComSet", way.button);
        else
            before->close();
        EXPECT_EQ(window("ComSet"), nullptr);
        EXPECT_EQ(storedEnables(), way.stored);
        openComSet();
        EXPECT_EQ(boxes(), way.stored) << "a fresh window reads the file";
        EXPECT_TRUE(window("ComSet")->isVisible());
        clickIn("ComSet", "Command3");
        // Puts the key back so that the result of one way out does not become the starting point
        // of the next, whatever their order.
        program->store.WriteIni("ComEnable", "ComEnable2", "0");
    }
}

TEST_F(PortWindowsTest, CancelAfterClearingABoxKeepsTheKeyButTheChannelIsClosed)
{
    startWith("01000");
    ASSERT_TRUE(program->link.channel(2).isOpen());
    openComSet();
    // Clearing the box closes the channel at once, and Cancel neither reopens it nor touches the
    // key. File and channel therefore disagree from here on.
    clickBox(2);
    clickIn("ComSet", "Command3");
    EXPECT_EQ(storedEnables(), "01000");
    EXPECT_FALSE(program->link.channel(2).isOpen());
    // The routing follows the saved key and meets the closed channel.
    program->link.SendToAVMatrix("AV");
    // With ComEnable2 still 1 the frame heads for channel 2 and not for the wall port, finds it
    // closed and causes one message.
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 1);
}

TEST_F(PortWindowsTest, ListsHoldTheirItemsAndTheHiddenWindowShowsChannelZero)
{
    startWith("00000");
    QWidget* setting = window("Setting");
    ASSERT_NE(setting, nullptr) << "made hidden at start-up";
    EXPECT_FALSE(setting->isVisible());
    auto items = [&](const char* name) {
        QStringList l;
        auto* b = setting->findChild<QComboBox*>(QLatin1String(name));
        EXPECT_TRUE(b && b->isEditable()) << name;
        // The check for b in the loop condition makes a missing list a failed expectation with an
        // empty result instead of a crash.
        for (int k = 0; b && k < b->count(); ++k)
            l << b->itemText(k);
        return l;
    };
    EXPECT_EQ(items("cboPort"),
              QStringList({"COM 1 ", "COM 2 ", "COM 3 ", "COM 4 ", "COM 5 ", "COM 6 ", "COM 7 ", "COM 8 ",
                           "COM 9 ", "COM 10", "COM 11", "COM 12", "COM 13", "COM 14", "COM 15", "COM 16"}));
    EXPECT_EQ(items("cboSpeed"),
              QStringList({"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "28800",
                           "38400", "56000", "57600", "115200", "128000", "256000"}));
    EXPECT_EQ(items("cboParity"), QStringList({"None", "Even", "Odd", "Mark", "Space"}));
    EXPECT_EQ(items("cboDataBits"), QStringList({"4", "5", "6", "7", "8"}));
    EXPECT_EQ(items("cboStopBits"), QStringList({"1", "2"}));
    // One-digit entries in the list are padded with a space, "COM 1 ", while the text shown for a
    // channel is not, so the two must not be compared as equal strings.
    EXPECT_EQ(setting->findChild<QComboBox*>("cboPort")->currentText(), "COM 1");
}

TEST_F(PortWindowsTest, EachChannelButtonShowsThatChannelsValues)
{
    // Channel 2 alone gets values of its own. The other channels keep the defaults, so a window
    // that shows the wrong channel is noticed.
    writeConfig(
        portConfig("01000", "ComSpeed2=19200\r\nComParity2=Even\r\nComDataBits2=7\r\nComStopBits2=2\r\n"));
    for (int n = 1; n <= kChannelCount; ++n)
        peers.push_back(std::make_unique<PtyPeer>(n));
    start();
    openSetting(2);
    EXPECT_EQ(list("cboPort")->currentText(), "COM 3");
    EXPECT_EQ(list("cboSpeed")->currentText(), "19200");
    EXPECT_EQ(list("cboParity")->currentText(), "Even");
    EXPECT_EQ(list("cboDataBits")->currentText(), "7");
    EXPECT_EQ(list("cboStopBits")->currentText(), "2");

    // Channel 0's button while the window is open: its values, and OK applies them to channel 0.
    list("cboSpeed")->setEditText("300");
    clickIn("ComSet", "Command1(0)");
    EXPECT_EQ(program->state.CurrentPortIndex, 0);
    EXPECT_EQ(list("cboPort")->currentText(), "COM 1");
    EXPECT_EQ(list("cboSpeed")->currentText(), "9600");
    clickIn("Setting", "Command1");
    // The 300 typed for channel 2 must land nowhere: switching to channel 0 reloads the lists, so
    // OK stores 9600 there, and channel 2 keeps its 19200.
    EXPECT_EQ(program->state.settings.ComSpeed[2], "19200");
    EXPECT_EQ(program->state.settings.ComSpeed[0], "9600");
}

// The entry each list has selected is the value it shows, so the arrow keys go on from there.
TEST_F(PortWindowsTest, ArrowKeysGoOnFromTheShownValue)
{
    writeConfig(
        portConfig("01000", "ComSpeed2=19200\r\nComParity2=Even\r\nComDataBits2=7\r\nComStopBits2=2\r\n"));
    start();
    struct Case {
        const char* list;
        Qt::Key key;
        const char* after;
    };
    // Channel 2 is on COM 3, so Down must give "COM 4 ", with the padding of the list entry. Had
    // the text been set without selecting its entry, the key would start from some other place in
    // the list.
    for (const Case& c : {Case{"cboPort", Qt::Key_Down, "COM 4 "}, Case{"cboSpeed", Qt::Key_Down, "28800"},
                          Case{"cboParity", Qt::Key_Up, "None"}, Case{"cboDataBits", Qt::Key_Down, "8"},
                          Case{"cboStopBits", Qt::Key_Up, "1"}}) {
        openSetting(2);
        QTest::keyClick(list(c.list), c.key);
        EXPECT_EQ(list(c.list)->currentText().toStdString(), c.after) << c.list;
        // Cancel throws the changed value away, so the next pass opens the window with the stored
        // values again.
        clickIn("Setting", "Command2");
    }
    // A stored value that is not on the list is still shown as it is.
    program->state.settings.ComSpeed[2] = "12345";
    openSetting(2);
    EXPECT_EQ(list("cboSpeed")->currentText(), "12345");
}

TEST_F(PortWindowsTest, Com10IsStoredAndShownAgain)
{
    // The standard peers end at the port of the last channel, so COM 10 needs an extra one for the
    // opening to succeed.
    startWith("00000", {10});
    openSetting(0);
    // Entry k is port k + 1, so index 9 is COM 10, the first number with two digits and no
    // padding. It must be stored as "10" and not cut to "1".
    list("cboPort")->setCurrentIndex(9);
    ASSERT_EQ(list("cboPort")->currentText(), "COM 10");
    clickIn("Setting", "Command1");
    EXPECT_EQ(window("Setting"), nullptr) << "the port opened: the window closes";
    EXPECT_EQ(program->store.ReadIni("Setting", "ComPort0", ""), "10");
    EXPECT_TRUE(program->link.channel(0).isOpen());
    EXPECT_EQ(program->link.channel(0).portNumber(), 10);
    EXPECT_TRUE(messages.messages.empty());
    openSetting(0);
    EXPECT_EQ(list("cboPort")->currentText(), "COM 10");
}

TEST_F(PortWindowsTest, PortTextsGiveTheirNumber)
{
    // Accepted are a bare number and COM, one space and a number, with 99 passing and 100 refused.
    // "COM1" fails for want of the space. A 0 in the table means that no port number came out,
    // since value_or turns an empty result into 0.
    const std::pair<const char*, int> cases[] = {
        {"COM 1 ", 1},  {"COM 12", 12}, {"COM 3", 3}, {"7", 7},     {"COM 99", 99}, {"COM 0", 0},
        {"COM 100", 0}, {"COM", 0},     {"", 0},      {"COM-1", 0}, {"COM1", 0},    {"COM x", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(portNumberOfText(text).value_or(0), number) << text;
}

// The port at the chosen number does not exist, or exists but is no serial line.
TEST_F(PortWindowsTest, FailedOpeningSavesTheSettingsAndOnlyNoSuchPortKeepsTheWindow)
{
    startWith("00000");
    const QString plainFile = dir.filePath("plain-file");
    QFile f(plainFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("VELMORA_COM8", plainFile.toLocal8Bit());

    struct Case {
        const char* port;
        int messages;
        bool staysOpen;
    };
    // A missing port gives a message and keeps the window for another try. The plain file is a
    // different failure, so the window closes without a word. Either way the new settings are
    // stored and channel 0 ends up closed.
    for (const Case& c : {Case{"COM 9 ", 1, true}, Case{"COM 8 ", 0, false}}) {
        messages.messages.clear();
        openSetting(0);
        list("cboPort")->setEditText(c.port);
        list("cboSpeed")->setEditText("4800");
        clickIn("Setting", "Command1");
        EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), c.messages) << c.port;
        EXPECT_EQ(static_cast<int>(messages.messages.size()), c.messages);
        EXPECT_EQ(window("Setting") != nullptr, c.staysOpen) << c.port;
        // The expected value is the number alone: "COM 9 " is trimmed to "COM 9", and dropping the
        // four characters of "COM " leaves "9".
        EXPECT_EQ(program->store.ReadIni("Setting", "ComPort0", ""), QString(c.port).trimmed().mid(4));
        EXPECT_EQ(program->store.ReadIni("Setting", "ComSpeed0", ""), "4800");
        EXPECT_FALSE(program->link.channel(0).isOpen());
        if (window("Setting"))
            clickIn("Setting", "Command2");
    }
}

// Entries no port can take: the message, and nothing closed, changed or saved.
TEST_F(PortWindowsTest, EntriesNoPortTakesAreRefusedBeforeAnythingChanges)
{
    struct Case {
        const char* port;
        const char* speed;
        const char* parity;
        const char* dataBits;
        const char* stopBits;
    };
    // Each row spoils one field and leaves the other four valid, so a refusal can be put down to
    // that field. Four data bits are refused too, although the list offers them.
    const Case cases[] = {
        {"COM", "9600", "None", "8", "1"},   {"COM 0", "9600", "None", "8", "1"},
        {"", "9600", "None", "8", "1"},      {"COM1", "9600", "None", "8", "1"},
        {"COM 3", "fast", "None", "8", "1"}, {"COM 3", "", "None", "8", "1"},
        {"COM 3", "9600", "Q", "8", "1"},    {"COM 3", "9600", "", "8", "1"},
        {"COM 3", "9600", "None", "4", "1"}, {"COM 3", "9600", "None", "9", "1"},
        {"COM 3", "9600", "None", "8", "3"}, {"COM 3", "96,00", "None", "8", "1"},
    };
    startWith("00000");
    const QByteArray fileBefore = readConfig();
    for (const Case& c : cases) {
        messages.messages.clear();
        openSetting(0);
        list("cboPort")->setEditText(c.port);
        list("cboSpeed")->setEditText(c.speed);
        list("cboParity")->setEditText(c.parity);
        list("cboDataBits")->setEditText(c.dataBits);
        list("cboStopBits")->setEditText(c.stopBits);
        clickIn("Setting", "Command1");
        const std::string what =
            std::string(c.port) + "|" + c.speed + "|" + c.parity + "|" + c.dataBits + "|" + c.stopBits;
        EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 1) << what;
        ASSERT_NE(window("Setting"), nullptr) << what;
        // The old port must still be open, which shows that the entries are checked before the
        // channel is closed for its new settings.
        EXPECT_TRUE(program->link.channel(0).isOpen()) << what;
        EXPECT_EQ(program->link.channel(0).portNumber(), 1) << what;
        EXPECT_EQ(program->state.settings.ComPort[0], 1) << what;
        EXPECT_EQ(program->state.settings.ComSpeed[0], "9600") << what;
        // The whole file is compared byte for byte, so a write to any key would show, not just one
        // to channel 0.
        EXPECT_EQ(readConfig(), fileBefore) << what;
        clickIn("Setting", "Command2");
        EXPECT_EQ(window("Setting"), nullptr);
    }
}

TEST_F(PortWindowsTest, OkOpensTheChannelWhileRoutingFollowsTheSavedKeys)
{
    startWith("00000");
    openComSet();
    clickBox(2); // ticked, not saved
    // This button is enabled because box 2 is ticked. The tick has not reached the file, so
    // ComEnable2 stays 0 even after OK opens the channel.
    clickIn("ComSet", "Command1(2)");
    clickIn("Setting", "Command1");
    EXPECT_EQ(window("Setting"), nullptr);
    EXPECT_TRUE(program->link.channel(2).isOpen());
    EXPECT_EQ(storedEnables(), "00000");

    // Both lines are emptied first, so that whatever arrives afterwards comes from the one frame
    // sent below. COM 3 is the port of channel 2.
    peerAt(1).clear();
    peerAt(3).clear();
    program->link.SendToAVMatrix("AV");
    EXPECT_EQ(peerAt(1).waitFor(2), "AV") << "the saved keys send AV frames to the wall port";
    EXPECT_TRUE(peerAt(3).settle().isEmpty());
}

TEST_F(PortWindowsTest, WallPortMovedToAnotherDeviceCarriesTheNextCommand)
{
    startWith("00000", {7});
    openSetting(0);
    list("cboPort")->setEditText("COM 7 ");
    clickIn("Setting", "Command1");
    ASSERT_EQ(window("Setting"), nullptr);
    ASSERT_TRUE(program->link.channel(0).isOpen());

    peerAt(1).clear();
    click("Command3"); // power on
    // A wall frame is seven bytes long, hence waitFor(7). The two 11 bytes are the first and last
    // unit address, both row 1, column 1, and 10 01 is the command pair.
    EXPECT_EQ(peerAt(7).waitFor(7).toHex(' '), "f5 b0 11 11 10 01 ae");
    EXPECT_TRUE(peerAt(1).settle().isEmpty());
    EXPECT_EQ(program->store.ReadIni("Setting", "ComPort0", ""), "7");
}

TEST_F(PortWindowsTest, CancelClosesTheSettingsWithoutStoring)
{
    startWith("00000");
    const QByteArray fileBefore = readConfig();
    openSetting(0);
    list("cboSpeed")->setEditText("300");
    clickIn("Setting", "Command2");
    EXPECT_EQ(window("Setting"), nullptr);
    EXPECT_EQ(program->state.settings.ComSpeed[0], "9600");
    EXPECT_EQ(readConfig(), fileBefore);
    // Channel 0 stays open: neither showing the settings nor leaving them through Cancel
    // interrupts the line.
    EXPECT_TRUE(program->link.channel(0).isOpen());
}

} // namespace
} // namespace velmora::testing
