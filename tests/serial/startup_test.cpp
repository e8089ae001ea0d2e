/*
 * Pins down which channels are open after the start and how often the user is told of a failure.
 * Channel 0 is tried without a key, the others in index order if their key is 1, and the first
 * failure ends the run while channels already open stay open. Each case puts a kind of device
 * behind every port number, stores the keys, calls OpenStartupChannels once and compares the open
 * channels and the messages.
 */
#include "serial_fixture.h"

#include <QFile>

#include <cctype>

#include <sys/stat.h>

namespace velmora::testing {
namespace {

// What stands behind a channel's port number.
enum Device : char {
    Pty = 'p',       // a working line
    Missing = 'm',   // no such device: error 8002
    NotSerial = 'f', // opens as a file but is no serial line: another failure
    NoDevice = 'n',  // a node with nothing behind it (a fifo nobody reads): error 8002
    NumberZero = '0' // ComPort 0 names no port
};

struct StartupCase {
    const char* name;
    const char* devices;                         // one Device letter per channel 0..5
    // Indexed by channel, so entry 0 is a placeholder that is not read. An empty initializer
    // leaves every key out of the file.
    std::array<const char*, kChannelCount> keys; // ComEnable1..5 at 1..5; nullptr: missing
    const char* open;                            // '1' for each channel that ends up open
    int portMessages;
};

// A key of 0 or 2 skips its channel, while one that is no number ends the run silently. With
// "ppmppp" and all keys 1, channels 0 and 1 open and the missing port 2 stops the rest: 110000 and
// one message. With key 2 at 0 that port is never tried, which gives 110111 and no message.
const StartupCase kStartupCases[] = {
    {"wall port alone", "pppppp", {}, "100000", 0},
    {"every enabled channel", "pppppp", {nullptr, "1", "1", "1", "1", "1"}, "111111", 0},
    {"only keys that are 1", "pppppp", {nullptr, "0", "1", "2", "1", nullptr}, "101010", 0},
    {"missing wall port", "mppppp", {nullptr, "1", "1", "1", "1", "1"}, "000000", 1},
    {"wall port no serial line", "fppppp", {nullptr, "1", "1", "1", "1", "1"}, "000000", 0},
    {"wall port with no device behind it", "nppppp", {nullptr, "1", "1", "1", "1", "1"}, "000000", 1},
    {"missing enabled port stops the rest", "ppmppp", {nullptr, "1", "1", "1", "1", "1"}, "110000", 1},
    {"missing port of a disabled channel", "ppmppp", {nullptr, "1", "0", "1", "1", "1"}, "110111", 0},
    {"other failure stops silently", "pppfpp", {nullptr, "1", "1", "1", "1", "1"}, "111000", 0},
    {"key not a number stops silently", "pppppp", {nullptr, "1", "x", "1", "1", "1"}, "110000", 0},
    {"empty key stops silently", "pppppp", {nullptr, "0", "1", "", "1", "1"}, "101000", 0},
    {"key not a number before a missing port", "ppmmmm", {nullptr, "1", "x", "1", "1", "1"}, "110000", 0},
    {"port number 0", "pp0ppp", {nullptr, "1", "1", "1", "1", "1"}, "110000", 1},
    {"last channel missing", "pppppm", {nullptr, "1", "1", "1", "1", "1"}, "111110", 1},
};

class OpenStartupChannels : public SerialLinkTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(OpenStartupChannels, OpensInOrderAndStopsAtTheFirstFailure)
{
    const StartupCase& c = GetParam();
    const QString notSerial = dir.filePath(QStringLiteral("plain-file"));
    QFile f(notSerial);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString noDevice = dir.filePath(QStringLiteral("no-device"));
    // A fifo without a reader answers a non-blocking open for writing alone with ENXIO, one of the
    // errors that count as NoSuchPort.
    ASSERT_EQ(::mkfifo(QFile::encodeName(noDevice).constData(), 0600), 0);

    for (int i = 1; i < kChannelCount; ++i)
        if (c.keys[i])
            setEnable(i, c.keys[i]);
    for (int i = 0; i < kChannelCount; ++i) {
        switch (static_cast<Device>(c.devices[i])) {
        case Pty:
            attach(i);
            break;
        case Missing:
            link->ConfigureChannel(i);
            break;
        case NotSerial:
            // The variable is set before ConfigureChannel, the same order as in attach, where the
            // peer is made first.
            qputenv(envName(portOf(i)).c_str(), notSerial.toLocal8Bit());
            link->ConfigureChannel(i);
            break;
        case NoDevice:
            qputenv(envName(portOf(i)).c_str(), noDevice.toLocal8Bit());
            link->ConfigureChannel(i);
            break;
        case NumberZero:
            // Replaces the number that the fixture's constructor gave this channel, and has to
            // happen before ConfigureChannel.
            state.settings.ComPort[i] = 0;
            link->ConfigureChannel(i);
            break;
        }
    }

    link->OpenStartupChannels();

    std::string open;
    for (int i = 0; i < kChannelCount; ++i)
        open += link->channel(i).isOpen() ? '1' : '0';
    EXPECT_EQ(open, c.open);
    EXPECT_EQ(portMessages(), c.portMessages);
    // The total equals the count of port messages, so a message of another kind would fail here.
    EXPECT_EQ(static_cast<int>(messages.messages.size()), c.portMessages) << "only the port message is shown";
    for (const auto& m : messages.messages)
        EXPECT_EQ(m.title, state.text.TxtMsgErrorTitle);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenStartupChannels, ::testing::ValuesIn(kStartupCases),
                         [](const auto& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// A first start: the built-in settings name COM3 for every channel and nothing is there.
TEST_F(SerialLinkTest, FirstStartWithNothingAtCom3)
{
    // Undoes the constructor's separate port for each channel. The number now shared by all still
    // leads to a missing file, as the constructor points every port it covers at one.
    state.settings = builtInSettings();
    for (int i = 1; i < kChannelCount; ++i)
        setEnable(i, "1");
    configureAll();
    link->OpenStartupChannels();
    // Channel 0 fails first and ends the run, so there is one message and not one per channel.
    EXPECT_EQ(portMessages(), 1);
    for (int i = 0; i < kChannelCount; ++i)
        EXPECT_FALSE(link->channel(i).isOpen()) << "channel " << i;

    // The run goes on; every later frame meets a closed channel and says so.
    messages.messages.clear();
    link->SendWallCommand(1, 2);
    link->SendToDVIMatrix("x");
    link->SendIdCommand(3, 4);
    // Three sends make three messages: each send reports its closed channel anew.
    EXPECT_EQ(portMessages(), 3);
}

} // namespace
} // namespace velmora::testing
