#include "serial_fixture.h"

#include <optional>

namespace velmora::testing {
namespace {

// The stored ComEnable1 and the kind's own key; nullptr leaves a key out of config.ini.
struct RoutingCase {
    const char* shared;
    const char* own;
    int expected; // a channel, kOwn for the kind's own channel, or kDropped
};

constexpr int kOwn = -1;
constexpr int kDropped = -2;

const RoutingCase kRoutingCases[] = {
    {"1", "1", kSharedMatrixPort},
    {"1", "0", kSharedMatrixPort},
    {"1", nullptr, kSharedMatrixPort},
    {"1", "x", kSharedMatrixPort}, // the shared port wins before the kind's key is looked at
    {"0", "1", kOwn},
    {"0", "0", kWallPort},
    {"0", nullptr, kWallPort},
    {"0", "x", kDropped},
    {nullptr, "1", kOwn},
    {nullptr, "0", kWallPort},
    {nullptr, nullptr, kWallPort},
    {nullptr, "x", kDropped},
    {"x", "1", kDropped},
    {"x", "0", kDropped},
    {"x", nullptr, kDropped},
    {"x", "x", kDropped},
    {"2", "1", kOwn}, // only 1 enables
    {" 1 ", "0", kSharedMatrixPort},
    {"0", "", kDropped},
    {"", "1", kDropped},
};

std::optional<int> expectedChannel(const RoutingCase& c, MatrixKind kind)
{
    if (c.expected == kDropped)
        return std::nullopt;
    return c.expected == kOwn ? matrixKindPort(kind) : c.expected;
}

std::string describe(const RoutingCase& c, MatrixKind kind)
{
    auto shown = [](const char* v) { return v ? "\"" + std::string(v) + "\"" : std::string("missing"); };
    return std::string(matrixKindName(kind)) + ": ComEnable1 " + shown(c.shared) + ", own key " +
           shown(c.own);
}

TEST(RouteMatrixFrame, FollowsTheEnableKeys)
{
    for (const auto& c : kRoutingCases)
        for (MatrixKind kind : kMatrixKinds) {
            // A missing key reads as its default "0".
            const QString shared = QString::fromLatin1(c.shared ? c.shared : "0");
            const QString own = QString::fromLatin1(c.own ? c.own : "0");
            EXPECT_EQ(routeMatrixFrame(kind, shared, own), expectedChannel(c, kind)) << describe(c, kind);
        }
}

TEST(RouteMatrixFrame, EachKindHasItsOwnChannel)
{
    EXPECT_EQ(matrixKindPort(MatrixKind::AV), 2);
    EXPECT_EQ(matrixKindPort(MatrixKind::VGA), 3);
    EXPECT_EQ(matrixKindPort(MatrixKind::DVI), 4);
    EXPECT_EQ(matrixKindPort(MatrixKind::HDMI), 5);
}

// Each kind through its own named sender.
void sendTo(SerialLink& link, MatrixKind kind, const QByteArray& frame)
{
    switch (kind) {
    case MatrixKind::AV:
        link.SendToAVMatrix(frame);
        break;
    case MatrixKind::VGA:
        link.SendToVGAMatrix(frame);
        break;
    case MatrixKind::DVI:
        link.SendToDVIMatrix(frame);
        break;
    case MatrixKind::HDMI:
        link.SendToHDMIMatrix(frame);
        break;
    }
}

// A frame per kind that tells the kinds apart and holds bytes a terminal would act on.
QByteArray frameOf(MatrixKind kind)
{
    const char k = static_cast<char>(static_cast<int>(kind));
    return QByteArray("\xA0") + k + QByteArray("1V3.\r\n\x00\x11\x13\xFF", 11);
}

class MatrixSenders : public SerialLinkTest, public ::testing::WithParamInterface<RoutingCase> {};

// All six channels are open, so the frame lands wherever the routing sends it and the others
// stay empty; a dropped frame shows nothing and reaches no channel.
TEST_P(MatrixSenders, WriteToTheRoutedChannelOnly)
{
    attachAndOpenAll();
    const RoutingCase& c = GetParam();
    for (MatrixKind kind : kMatrixKinds) {
        clearAll();
        if (c.shared)
            setEnable(kSharedMatrixPort, c.shared);
        for (MatrixKind k : kMatrixKinds)
            if (c.own)
                setEnable(matrixKindPort(k), c.own);

        EXPECT_EQ(link->MatrixPortRouting(kind), expectedChannel(c, kind)) << describe(c, kind);
        sendTo(*link, kind, frameOf(kind));
        link->SendWallCommand(0x01, 0x02); // wall frames go out whatever the matrix keys say

        const auto target = expectedChannel(c, kind);
        for (int i = 0; i < kChannelCount; ++i) {
            QByteArray expected = target == i ? frameOf(kind) : QByteArray();
            if (i == kWallPort)
                expected += wallCommandFrame(0xF5, 0x11, 0x11, 0x01, 0x02);
            EXPECT_EQ(hexRow(receivedUpToMarker(i)), hexRow(expected))
                << describe(c, kind) << ", channel " << i;
        }
        EXPECT_TRUE(messages.messages.empty()) << describe(c, kind);
    }
}

INSTANTIATE_TEST_SUITE_P(EnableKeys, MatrixSenders, ::testing::ValuesIn(kRoutingCases));

TEST_F(SerialLinkTest, RoutingIsReadFromTheFileAtEveryFrame)
{
    attachAndOpenAll();
    const QByteArray f = frameOf(MatrixKind::VGA);
    struct Step {
        int channel; // the key changed before the frame
        const char* value;
        int expected;
    };
    const Step steps[] = {
        {3, "1", 3},
        {3, "0", kWallPort},
        {1, "1", kSharedMatrixPort},
        {3, "1", kSharedMatrixPort},
        {1, "0", 3},
        {3, "x", kDropped},
        {3, "1", 3},
    };
    std::array<QByteArray, kChannelCount> expected;
    for (const auto& s : steps) {
        setEnable(s.channel, s.value);
        link->SendToVGAMatrix(f);
        if (s.expected != kDropped)
            expected[s.expected] += f;
    }
    for (int i = 0; i < kChannelCount; ++i)
        EXPECT_EQ(hexRow(receivedUpToMarker(i)), hexRow(expected[i])) << "channel " << i;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SerialLinkTest, LongMatrixFrameGoesOutWhole)
{
    attachAndOpenAll();
    QByteArray frame;
    for (int i = 0; i < 1000; ++i)
        frame += static_cast<char>(i % 256);
    setEnable(5, "1");
    link->SendToHDMIMatrix(frame);
    EXPECT_EQ(receivedUpToMarker(5), frame);
}

} // namespace
} // namespace velmora::testing
