/*
 * Checks the bytes of the wall commands and the channel they leave by. A case sets the selection,
 * calls one sender on a link with every channel open and compares what the wall port received with
 * a frame written in hex, while the other channels must have received nothing. Further tests take
 * the unit addresses alone and a long run of frames in a row.
 */
#include "serial_fixture.h"

#include <cctype>
#include <functional>

namespace velmora::testing {
namespace {

// A wall frame has two leading bytes, the first and last unit address, two command bytes and AE at
// the end: F5 B0 21 43 20 05 AE. The commands for all units ignore the selection, so {2, 2, 2, 2}
// still gives 11 FF and not 22 22.
struct SenderCase {
    const char* name;
    UnitSelection selection; // start col, start row, end col, end row
    std::function<void(SerialLink&)> send;
    const char* frame;
};

// clang-format off
const SenderCase kSenderCases[] = {
    {"selection given from its top-right corner", {3, 2, 1, 4},
     [](SerialLink& l) { l.SendWallCommand(0x20, 0x05); },      "F5 B0 21 43 20 05 AE"},
    {"same rectangle from the other corner",      {1, 4, 3, 2},
     [](SerialLink& l) { l.SendWallCommand(0x20, 0x05); },      "F5 B0 21 43 20 05 AE"},
    {"same rectangle top-left to bottom-right",   {1, 2, 3, 4},
     [](SerialLink& l) { l.SendWallCommand(0x20, 0x05); },      "F5 B0 21 43 20 05 AE"},
    {"same rectangle bottom-right to top-left",   {3, 4, 1, 2},
     [](SerialLink& l) { l.SendWallCommand(0x20, 0x05); },      "F5 B0 21 43 20 05 AE"},
    {"one unit at row 15 column 15",              {15, 15, 15, 15},
     [](SerialLink& l) { l.SendWallCommand(0x01, 0x00); },      "F5 B0 FF FF 01 00 AE"},
    {"the top-left unit",                         {1, 1, 1, 1},
     [](SerialLink& l) { l.SendWallCommand(0xFF, 0xFF); },      "F5 B0 11 11 FF FF AE"},
    {"whole wall",                                {2, 2, 2, 2},
     [](SerialLink& l) { l.SendAllUnitsCommand(0xC9, 3); },     "F5 B0 11 FF C9 03 AE"},
    {"address set-up of a selection",             {3, 2, 1, 4},
     [](SerialLink& l) { l.SendAddressCommand(0x31, 0x07); },   "F6 B0 21 43 31 07 AE"},
    {"address set-up of all units",               {3, 2, 1, 4},
     [](SerialLink& l) { l.SendAddressCommandAll(0x31, 0x07); }, "F6 B0 00 00 31 07 AE"},
    {"ID command",                                {1, 1, 1, 1},
     [](SerialLink& l) { l.SendIdCommand(7, 0x10); },           "D5 EE 07 10 01 A8"},
    // Bytes a terminal would translate or act on unless the line is raw: newline, return,
    // XON/XOFF, interrupt, end of file, NUL, DEL.
    {"line-control bytes pass unchanged",         {1, 1, 1, 1},
     [](SerialLink& l) { l.SendWallCommand(0x0A, 0x0D); },      "F5 B0 11 11 0A 0D AE"},
    {"flow-control bytes pass unchanged",         {1, 1, 1, 1},
     [](SerialLink& l) { l.SendIdCommand(0x11, 0x13); },        "D5 EE 11 13 01 A8"},
    {"signal bytes pass unchanged",               {1, 1, 1, 1},
     [](SerialLink& l) { l.SendAllUnitsCommand(0x03, 0x04); },  "F5 B0 11 FF 03 04 AE"},
    {"NUL and DEL pass unchanged",                {1, 1, 1, 1},
     [](SerialLink& l) { l.SendAddressCommandAll(0x00, 0x7F); }, "F6 B0 00 00 00 7F AE"},
};
// clang-format on

class WallSenders : public SerialLinkTest, public ::testing::WithParamInterface<SenderCase> {};

// Every channel is open, so a frame on the wrong one would show up there and not as a message.
TEST_P(WallSenders, WriteTheirFrameToTheWallPortOnly)
{
    attachAndOpenAll();
    // The link works on this same state, so the selection has to be in place before the sender
    // runs.
    state.selection = GetParam().selection;
    GetParam().send(*link);

    // Both sides go through hexRow, so the spacing and letter case of the table do not matter and
    // a failure prints readable rows.
    EXPECT_EQ(hexRow(receivedUpToMarker(kWallPort)), hexRow(bytes(GetParam().frame)));
    // The marker is written to these channels too, so an empty result means that nothing came
    // before it, not that the wait was too short.
    for (int i = 1; i < kChannelCount; ++i)
        EXPECT_EQ(hexRow(receivedUpToMarker(i)), "") << "channel " << i;
    EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, WallSenders, ::testing::ValuesIn(kSenderCases), [](const auto& info) {
    std::string n;
    for (const char* c = info.param.name; *c; ++c)
        n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

// The frame builders themselves, for the selection rule alone.
TEST(UnitAddresses, SmallerCornerFirstLargerLast)
{
    struct Case {
        UnitSelection sel;
        int first, last;
    };
    // The row goes into the high four bits and the column into the low four: {3, 2, 1, 4} has
    // columns 3 and 1 and rows 2 and 4, so the smaller pair gives 0x21 and the larger 0x43. In {1,
    // 15, 15, 1} each address takes its row and column from different corners.
    const Case cases[] = {
        {{3, 2, 1, 4}, 0x21, 0x43},   {{1, 4, 3, 2}, 0x21, 0x43}, {{15, 15, 15, 15}, 0xFF, 0xFF},
        {{1, 15, 15, 1}, 0x11, 0xFF}, {{5, 1, 5, 1}, 0x15, 0x15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstUnitAddress(c.sel), c.first);
        EXPECT_EQ(lastUnitAddress(c.sel), c.last);
    }
}

TEST_F(SerialLinkTest, FramesOfABatchArriveWholeAndInOrder)
{
    attach(kWallPort);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    QByteArray expected;
    // v is an int because an 8-bit counter would wrap from 255 to 0 and never end the loop. The
    // run covers every byte value in the last command byte, 256 frames of seven bytes, 1792 in
    // all.
    for (int v = 0; v < 256; ++v) {
        link->SendAllUnitsCommand(0x40, static_cast<std::uint8_t>(v));
        expected += wallCommandFrame(0xF5, 0x11, 0xFF, 0x40, static_cast<std::uint8_t>(v));
    }
    EXPECT_EQ(receivedUpToMarker(kWallPort), expected);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace velmora::testing
