// Lines that go away or stall while their channel is open.

#include "serial_fixture.h"

#include <QCoreApplication>

namespace velmora::testing {
namespace {

const QByteArray kFrame = wallCommandFrame(0xF5, 0x11, 0xFF, 0x40, 0x01);

TEST_F(SerialLinkTest, PulledAdapterMakesEveryLaterFrameReportTheClosedPort)
{
    PtyPeer& wall = attach(kWallPort);
    PtyPeer& vga = attach(3);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    ASSERT_EQ(link->channel(3).open(), ChannelOutcome::Done);
    setEnable(3, "1");
    link->SendAllUnitsCommand(0x40, 0x01);
    ASSERT_EQ(wall.waitFor(7), kFrame);

    vga.hangUp();
    link->SendToVGAMatrix("abc");
    EXPECT_EQ(portMessages(), 1);
    EXPECT_FALSE(link->channel(3).isOpen());
    link->SendToVGAMatrix("def");
    link->SendToVGAMatrix("ghi");
    EXPECT_EQ(portMessages(), 3);

    // The other line is not affected.
    link->SendAllUnitsCommand(0x40, 0x01);
    EXPECT_EQ(wall.waitFor(14), kFrame + kFrame);
    EXPECT_EQ(portMessages(), 3);

    wall.hangUp();
    link->SendWallCommand(1, 1);
    link->SendIdCommand(1, 1);
    EXPECT_EQ(portMessages(), 5);
    EXPECT_FALSE(link->channel(kWallPort).isOpen());
    EXPECT_EQ(messages.messages.size(), 5u);
}

TEST_F(SerialLinkTest, ChannelWorksAgainOnceTheAdapterIsBackAndReopened)
{
    attach(kWallPort);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    peers[kWallPort]->hangUp();
    link->SendAllUnitsCommand(0x40, 0x01);
    ASSERT_EQ(portMessages(), 1);

    peers[kWallPort].reset();
    PtyPeer& back = attach(kWallPort);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    link->SendAllUnitsCommand(0x40, 0x01);
    EXPECT_EQ(back.waitFor(7), kFrame);
    EXPECT_EQ(portMessages(), 1);
}

// The far end stops reading until the line's buffers are full. A full line is no pulled adapter:
// the channel stays open, nothing is lost, nothing is shown, and it all goes out once it drains.
TEST_F(SerialLinkTest, StalledLineKeepsItsFramesAndItsChannel)
{
    PtyPeer& peer = attach(kWallPort);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    peer.pauseReading();
    constexpr int kFrames = 30000; // well beyond what the terminal buffers hold
    QByteArray expected;
    for (int i = 0; i < kFrames; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        link->SendAllUnitsCommand(0x40, v);
        expected += wallCommandFrame(0xF5, 0x11, 0xFF, 0x40, v);
    }
    EXPECT_TRUE(link->channel(kWallPort).isOpen());
    EXPECT_EQ(portMessages(), 0);

    peer.resumeReading();
    const QByteArray got = peer.waitFor(static_cast<int>(expected.size()), 20000);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "frames lost, doubled or reordered";
    EXPECT_EQ(portMessages(), 0);
}

// A stalled line whose adapter is then pulled: the frames still waiting to go out meet the
// vanished device inside the event loop; no crash, and the next frame reports the closed port.
TEST_F(SerialLinkTest, StalledLineThenPulled)
{
    PtyPeer& peer = attach(kWallPort);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    peer.pauseReading();
    for (int i = 0; i < 30000; ++i)
        link->SendAllUnitsCommand(0x40, static_cast<std::uint8_t>(i));
    peer.hangUp();
    QElapsedTimer t;
    t.start();
    while (link->channel(kWallPort).isOpen() && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(link->channel(kWallPort).isOpen()) << "the queued frames did not notice the vanished line";
    EXPECT_EQ(portMessages(), 0) << "nothing is shown until the next frame";
    link->SendAllUnitsCommand(0x40, 0x01);
    EXPECT_EQ(portMessages(), 1);
    EXPECT_FALSE(link->channel(kWallPort).isOpen());
}

} // namespace
} // namespace velmora::testing
