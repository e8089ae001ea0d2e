/*
 * Sends switch commands through a real SerialLink and compares the bytes that arrive at the far
 * ends of pseudo-terminals. The fixture ties one PtyPeer to each channel, and tests enable
 * channels 2 to 5 in the store to give AV, VGA, DVI and HDMI a line of their own; otherwise the
 * frames go out on channel 0. Arrival times of the chunks show the pause between the frames of a
 * command. Commands run as batches on the event loop, so a test has to wait for bytes or for the
 * batches before it checks.
 */
#include "matrix/drivers/catalogue.h"
#include "matrix/drivers/matrix_drivers.h"
#include "support/batch_wait.h"
#include "support/message_recorder.h"
#include "support/pty_peer.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace velmora::testing {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// The drivers on real pseudo-terminals: channel i is COM port 10 + i.
class MatrixDrivers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a temporary folder the store would have no place of its own, so the test stops
        // here.
        ASSERT_TRUE(dir.isValid());
        state.settings = builtInSettings();
        state.text = chineseText();
        for (int i = 0; i < kChannelCount; ++i) {
            // The peer comes first, so that the port with this number exists before the channel is
            // configured for it. Channel 2, for example, is COM port 12.
            peers[i] = std::make_unique<PtyPeer>(10 + i);
            state.settings.ComPort[i] = 10 + i;
            link.ConfigureChannel(i);
        }
    }
    void openAll()
    {
        for (int i = 0; i < kChannelCount; ++i)
            ASSERT_EQ(link.channel(i).open(), ChannelOutcome::Done);
    }
    void enable(int i) { store.WriteIni("ComEnable", "ComEnable" + QString::number(i), "1"); }
    static QByteArray bytes(const char* hexRow)
    {
        return QByteArray::fromHex(QByteArray(hexRow).replace(' ', ""));
    }
    // Milliseconds between the arrival of the first and of the last chunk on a channel.
    long gapMs(int channel) const
    {
        // With fewer than two chunks there is no gap, and -1 fails the lower bound of the tests
        // that measure one.
        const auto c = peers[channel]->chunks();
        return c.size() < 2 ? -1 : duration_cast<milliseconds>(c.back().at - c.front().at).count();
    }

    QTemporaryDir dir;
    // Members are built in the order declared: the store needs the path of dir, and link is handed
    // state, store, messages and clock, so it has to follow them.
    ProfileStore store{dir.filePath("config.ini")};
    SharedState state;
    MessageRecorder messages;
    SystemClock clock;
    SerialLink link{state, store, messages, clock};
    std::array<std::unique_ptr<PtyPeer>, kChannelCount> peers;
};

TEST_F(MatrixDrivers, EveryKindUsesItsOwnSender)
{
    openAll();
    for (int i = 2; i <= 5; ++i)
        enable(i);
    SwitchAVMatrix(link, 3, 5, 1, 1);
    SwitchVGAMatrix(link, 3, 5, 36, 1);
    SwitchDVIMatrix(link, 3, 5, 1, 1);
    SwitchHDMIMatrix(link, 3, 5, 10, 1);
    EXPECT_EQ(peers[2]->waitFor(7), bytes("F4 03 21 05 01 00 2A"));
    EXPECT_EQ(peers[3]->waitFor(10), bytes("F4 00 03 21 05 01 00 00 00 2A"));
    EXPECT_EQ(peers[4]->waitFor(8), bytes("BA 01 01 04 A5 04 02 6B"));
    EXPECT_EQ(peers[5]->waitFor(8), bytes("BA 01 01 04 A6 04 02 6C"));
    // Channel 0 stays silent, which shows that enabled matrix channels take the frames away from
    // it.
    EXPECT_TRUE(peers[0]->settle(20).isEmpty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MatrixDrivers, WithoutMatrixChannelsFramesGoBesideTheWallFrames)
{
    openAll();
    SwitchVGAMatrix(link, 3, 5, 1, 1);
    EXPECT_EQ(peers[0]->waitFor(7), bytes("F4 03 21 05 01 00 2A"));
}

TEST_F(MatrixDrivers, NotUsedAndPastTheListSendNothing)
{
    openAll();
    // Brand 0 is the NotUsed entry; 70 and 255 lie past the AV list. The calls below do the same
    // for the other kinds, and none of them may send or show a message.
    for (std::uint8_t brand : {std::uint8_t{0}, std::uint8_t{70}, std::uint8_t{255}})
        SwitchAVMatrix(link, 3, 5, brand, 1);
    SwitchVGAMatrix(link, 3, 5, 57, 1);
    SwitchDVIMatrix(link, 3, 5, 25, 1);
    SwitchHDMIMatrix(link, 3, 5, 18, 1);
    SwitchHDMIMatrix(link, 3, 5, 0, 1);
    EXPECT_TRUE(peers[0]->settle(30).isEmpty());
    EXPECT_TRUE(messages.messages.empty());
}

// One command of two frames. Where first is null, only the number of frames, their total length
// and the pause are checked, not the bytes.
struct TwoFrameCase {
    MatrixKind kind;
    std::uint8_t brand;
    int matrixDelayMs;
    const char* first;
    const char* second;
    long waitMs;
};

// Both frames reach the kind's own channel with the wait between them.
TEST_F(MatrixDrivers, TwoFrameCommandsWaitBetweenTheirFrames)
{
    openAll();
    for (int i = 2; i <= 5; ++i)
        enable(i);
    // With MatrixDelayMs at 0 the first three still pause for 50 or 500 ms, so their wait is
    // fixed. The last two wait for as long as MatrixDelayMs says.
    const TwoFrameCase cases[] = {
        {MatrixKind::AV, 36, 0, "BB 02 01 04 00 00 01 C3", "BB 02 02 02 00 00 01 C2", 50},
        {MatrixKind::AV, 39, 0, "F8 00 00 80 05 00 00 85 FF", "F8 03 00 81 05 00 00 89 FF", 500},
        {MatrixKind::DVI, 14, 0, nullptr, nullptr, 500},
        {MatrixKind::DVI, 9, 1500, "35 4D 61", "33 23 61", 1500},
        {MatrixKind::AV, 28, 200, nullptr, nullptr, 200},
    };
    for (const auto& c : cases) {
        const int channel = matrixKindPort(c.kind);
        // The AV cases share channel 2, so chunks of the case before would otherwise stretch the
        // measured gap.
        peers[channel]->clear();
        state.MatrixDelayMs = c.matrixDelayMs;
        switchMatrix(link, c.kind, 3, 5, c.brand, 1);
        // Planned a second time only to learn how many bytes to wait for.
        const auto plan = planSwitch(c.kind, c.brand, {3, 5, 1});
        const auto frames = plan.frames();
        ASSERT_EQ(frames.size(), 2u);
        const QByteArray all = peers[channel]->waitFor(static_cast<int>(frames[0].size() + frames[1].size()));
        if (c.first) {
            EXPECT_EQ(all, bytes(c.first) + bytes(c.second));
        }
        const long gap = gapMs(channel);
        // The bounds allow 5 ms of early arrival and 250 ms of late scheduling: a 50 ms wait
        // passes from 45 to 300.
        EXPECT_GE(gap, c.waitMs - 5) << int(c.brand);
        EXPECT_LE(gap, c.waitMs + 250) << int(c.brand);
    }
}

TEST_F(MatrixDrivers, MatrixDelayIsReadWhenTheWaitBegins)
{
    openAll();
    enable(4);
    state.MatrixDelayMs = 1000;
    // A change made while the wait runs affects only later waits.
    QTimer::singleShot(0, [this] { state.MatrixDelayMs = 100; });
    SwitchDVIMatrix(link, 3, 5, 9, 1);
    ASSERT_TRUE(waitForBatches(link));
    EXPECT_EQ(peers[4]->settle(20), bytes("35 4D 61 33 23 61"));
    // Had the wait followed the change, the gap would be near 100 ms.
    EXPECT_GE(gapMs(4), 995); // the wait had begun with 1000
}

TEST_F(MatrixDrivers, ClosedChannelShowsThePortMessageForEachFrameAndStillWaits)
{
    // The channel is enabled but openAll() is not called, so both frames of the command find it
    // closed.
    enable(2);
    std::vector<std::chrono::steady_clock::time_point> shown;
    messages.whileShown = [&](const MessageRecorder::Message&) {
        shown.push_back(std::chrono::steady_clock::now());
    };
    SwitchAVMatrix(link, 3, 5, 36, 1);
    ASSERT_TRUE(waitForBatches(link));
    // The callback refers to the local list, while messages outlives this function, so it is taken
    // off before the list goes.
    messages.whileShown = nullptr;
    EXPECT_EQ(messages.count(state.text.TxtMsgComError), 2);
    ASSERT_EQ(shown.size(), 2u);
    // The wait is 50 ms; 49 leaves room for the cast, which cuts off fractions of a millisecond.
    EXPECT_GE(duration_cast<milliseconds>(shown[1] - shown[0]).count(), 49);
}

TEST_F(MatrixDrivers, ValueThatDoesNotFitStopsTheCommand)
{
    openAll();
    SwitchHDMIMatrix(link, 0, 5, 15, 1); // a(0)
    // 256 is one more than a byte can hold, so no part of the frame goes out, and no message is
    // shown either.
    SwitchAVMatrix(link, 3, 5, 1, 256);  // the address is in the frame
    EXPECT_TRUE(peers[0]->settle(30).isEmpty());
    // The same address passes with a brand whose frame does not carry it, so the check belongs to
    // the values put into a frame and not to the arguments as such.
    SwitchAVMatrix(link, 3, 5, 3, 256); // this one ignores the address
    EXPECT_EQ(peers[0]->waitFor(9), bytes("F8 03 00 81 05 00 00 89 FF"));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace velmora::testing
