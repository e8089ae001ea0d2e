/*
 * Checks how serial settings travel from text to an open line, and how failures come back as
 * outcomes or user messages. Settings become one comma-separated text, a closed channel takes it
 * field by field, and opening puts it on the device, where the pty end can read it back. Channels
 * must therefore be configured before they are opened, and closed before they are changed. The
 * later tests send frames through the link and count the messages recorded for closed ports.
 */
#include "serial_fixture.h"

#include <QFile>

#include <sys/stat.h>
#include <termios.h>

namespace velmora::testing {
namespace {

TEST(ChannelSettingsText, SpeedParityLetterDataBitsStopBits)
{
    const Settings s = builtInSettings();
    EXPECT_EQ(channelSettingsText(s.ComSpeed[0], s.ComParity[0], s.ComDataBits[0], s.ComStopBits[0]),
              QStringLiteral("9600,N,8,1"));
    // The parity word shrinks to its first letter, so "Even" gives E, while the other three fields
    // pass through unchanged.
    EXPECT_EQ(channelSettingsText("19200", "Even", "7", "2"), QStringLiteral("19200,E,7,2"));
    EXPECT_EQ(channelSettingsText("4800", "Space", "5", "1"), QStringLiteral("4800,S,5,1"));
}

TEST(SerialChannel, ConfigureReportsFieldsThePortCannotTake)
{
    struct Case {
        const char* text;
        ChannelOutcome outcome;
    };
    // The failing rows mostly spoil one field of a good text: 4 data bits fails where 5 passes,
    // and 3 stop bits fails where 2 passes. A missing field, an empty text and a minus sign fail
    // too.
    const Case cases[] = {
        {"9600,N,8,1", ChannelOutcome::Done},         {"115200,M,5,2", ChannelOutcome::Done},
        {"9600,N,4,1", ChannelOutcome::OtherFailure}, {"9600,Q,8,1", ChannelOutcome::OtherFailure},
        {"fast,N,8,1", ChannelOutcome::OtherFailure}, {"9600,N,8,3", ChannelOutcome::OtherFailure},
        {"9600,N,8", ChannelOutcome::OtherFailure},   {"", ChannelOutcome::OtherFailure},
        {",,,", ChannelOutcome::OtherFailure},        {"-9600,N,8,1", ChannelOutcome::OtherFailure},
    };
    for (const auto& c : cases) {
        // A new channel for each row keeps fields accepted earlier from influencing the result.
        SerialChannel ch;
        EXPECT_EQ(ch.configure(3, QString::fromLatin1(c.text)), c.outcome) << c.text;
        EXPECT_FALSE(ch.isOpen());
    }
}

// What the pty itself carries once the port is open. A pty forces 8 data bits and clears the
// parity enable, so the speed, the odd/stick parity flags and the stop bits are what can be seen.
TEST_F(SerialLinkTest, SettingsTextReachesTheLine)
{
    struct Case {
        const char* settings;
        speed_t speed;
        bool odd, stick, twoStop;
    };
    // Row order matters, because one channel runs through them all. "fast,O,8,1" expects B38400
    // from the row before it, and "2400,E,8,3" expects one stop bit because the previous row set
    // 1. Mark parity shows as stick plus odd, space parity as stick alone.
    const Case cases[] = {
        {"9600,N,8,1", B9600, false, false, false},
        {"19200,E,7,2", B19200, false, false, true},
        {"4800,O,6,1", B4800, true, false, false},
        {"1200,M,5,2", B1200, true, true, true},
        {"38400,S,8,1", B38400, false, true, false},
        // A rejected field keeps what was there; the other fields are applied.
        {"fast,O,8,1", B38400, true, false, false},
        {"2400,E,8,3", B2400, false, false, false},
        {"2400,E,8,2", B2400, false, false, true},
        {"115200,Z,8,1", B115200, false, false, false},
    };
    PtyPeer& peer = attach(0);
    SerialChannel& ch = link->channel(0);
    for (const auto& c : cases) {
        // The outcome is not checked here, since rows with a rejected field report OtherFailure
        // and must still open.
        ch.configure(portOf(0), QString::fromLatin1(c.settings));
        ASSERT_EQ(ch.open(), ChannelOutcome::Done) << c.settings;
        const termios t = peer.lineSettings();
        EXPECT_EQ(cfgetospeed(&t), c.speed) << c.settings;
        EXPECT_EQ((t.c_cflag & PARODD) != 0, c.odd) << c.settings;
        EXPECT_EQ((t.c_cflag & CMSPAR) != 0, c.stick) << c.settings;
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStop) << c.settings;
        // Frames are binary, so output processing could alter bytes such as a line feed, and
        // XON/XOFF would treat 0x11 and 0x13 as control bytes.
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << "output must be raw";
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u) << "no software flow control";
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u) << "no hardware flow control";
        // Without this close the next row's configure would be refused and its open would fail.
        ch.close();
    }
}

TEST_F(SerialLinkTest, RejectedFieldStillLeavesAWorkingChannel)
{
    PtyPeer& peer = attach(0);
    state.settings.ComDataBits[0] = QStringLiteral("4");
    state.settings.ComParity[0] = QStringLiteral("Unknown");
    EXPECT_EQ(link->channel(0).configure(portOf(0), QStringLiteral("9600,U,4,1")),
              ChannelOutcome::OtherFailure);
    link->ConfigureChannel(0);
    ASSERT_EQ(link->channel(0).open(), ChannelOutcome::Done);
    link->SendIdCommand(1, 2);
    EXPECT_EQ(hexRow(peer.waitFor(6)), "D5 EE 01 02 01 A8");
}

TEST_F(SerialLinkTest, SettingsAreOnlyAppliedToAClosedPort)
{
    attach(0);
    SerialChannel& ch = link->channel(0);
    ASSERT_EQ(ch.open(), ChannelOutcome::Done);
    EXPECT_EQ(ch.configure(portOf(0), QStringLiteral("19200,E,7,2")), ChannelOutcome::OtherFailure);
    EXPECT_TRUE(ch.isOpen());
    // A refused configure leaves the old text whole; no field of "19200,E,7,2" gets through.
    EXPECT_EQ(ch.settingsText(), QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(ch.open(), ChannelOutcome::OtherFailure) << "an open port does not open again";
}

TEST_F(SerialLinkTest, OpenTellsNoSuchPortFromOtherFailures)
{
    QFile plain(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A node that opens to nothing, as a serial port with no UART behind it does: writing to a
    // fifo nobody reads fails at open with ENXIO.
    const QString noDevice = dir.filePath(QStringLiteral("no-device"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(noDevice).constData(), 0600), 0);

    struct Case {
        const char* what;
        int port;
        QString device;
        ChannelOutcome outcome;
    };
    // Ports 0 and 256 lie just outside the accepted numbers, and the variable set below names port
    // 7, so it does not serve them.
    const Case cases[] = {
        {"missing device", 7, missingPath(), ChannelOutcome::NoSuchPort},
        {"port number 0", 0, missingPath(), ChannelOutcome::NoSuchPort},
        {"port number above 255", 256, missingPath(), ChannelOutcome::NoSuchPort},
        {"a file that is no serial line", 7, plain.fileName(), ChannelOutcome::OtherFailure},
        {"a folder", 7, dir.path(), ChannelOutcome::OtherFailure},
        {"a node with no device behind it", 7, noDevice, ChannelOutcome::NoSuchPort},
    };
    for (const auto& c : cases) {
        // The variable maps port 7 to this row's path and must be set before the channel opens.
        qputenv("VELMORA_COM7", c.device.toLocal8Bit());
        SerialChannel ch;
        ch.configure(c.port, QStringLiteral("9600,N,8,1"));
        EXPECT_EQ(ch.open(), c.outcome) << c.what;
        EXPECT_FALSE(ch.isOpen()) << c.what;
        EXPECT_EQ(ch.write("abc"), ChannelOutcome::NotOpen) << c.what;
    }
}

TEST_F(SerialLinkTest, ClosedChannelShowsThePortMessageOncePerFrame)
{
    attachAndOpenAll();
    link->channel(kWallPort).close();
    link->channel(3).close();
    // Gives VGA frames their own channel 3; otherwise they would fall back to the wall port.
    setEnable(3, "1");

    link->SendWallCommand(1, 1);
    link->SendAllUnitsCommand(1, 1);
    link->SendIdCommand(1, 1);
    // Three frames to the same closed port give three messages, so repeats are not merged.
    ASSERT_EQ(portMessages(), 3);
    for (const auto& m : messages.messages) {
        EXPECT_EQ(m.text, state.text.TxtMsgComError);
        EXPECT_EQ(m.title, state.text.TxtMsgErrorTitle);
    }

    link->SendToVGAMatrix("abc"); // its own channel 3, closed
    link->SendToAVMatrix("def");  // no key of its own: the closed wall port
    // Each matrix frame adds one message for the closed channel it was routed to: 3 + 2 = 5.
    EXPECT_EQ(portMessages(), 5);

    setEnable(5, "1");
    link->SendToHDMIMatrix("ghi"); // its own channel 5, open: nothing shown
    EXPECT_EQ(receivedUpToMarker(5), QByteArray("ghi"));
    EXPECT_EQ(portMessages(), 5);
    // The total equals the port message count, which rules out messages of another kind.
    EXPECT_EQ(messages.messages.size(), 5u) << "no other message";
}

TEST_F(SerialLinkTest, PortMessageUsesTheLanguageInEffect)
{
    // The text is replaced after the link exists, so this passes only if the link looks it up when
    // the message is shown. No channel has been opened, so the first frame triggers it.
    state.text = englishText();
    link->SendAllUnitsCommand(1, 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("COM Setting error,please check the COM Setting"));
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("ERROR"));
}

} // namespace
} // namespace velmora::testing
