/*
 * Checks the frames planned for a group of matrix switcher entries, comparing them byte for byte
 * as rows of hex text. The first table lists catalogue positions with the frames each must give
 * for input 3, output 5, address 1. Two parameterised tests run over it, one with that address and
 * one with 256, and a further test compares its positions with those the group registers. The
 * second table tries other numbers, such as zeros and values of 100 and more. All frames come from
 * planSwitch, which takes only numbers and returns a plan, so no serial port takes part.
 */
#include "matrix/drivers/catalogue.h"
#include "matrix/drivers/families.h"

#include "frame_hex.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::frameRows;
using Rows = std::vector<std::string>;

// ---- every entry with IN 3, OUT 5, A 1 --------------------------------------------------------

struct EntryCase {
    // Kind and index together pick the entry. The index counts within the list of its own kind, so
    // AV 16 and VGA 16 are separate entries.
    MatrixKind kind;
    int index;
    // A view and not a copy, which works because the table fills it from string literals that live
    // as long as the program.
    std::string_view brand;
    // One string per frame, in sending order. Check bytes are written out, not computed: for SISO,
    // 03 xor 22 xor 05 xor 01 gives 25, with the leading F2 left out; for LeiXing the bytes 03,
    // 22, 05, 01, 01 are added and give 2C.
    Rows frames;    // for IN 3, OUT 5, A 1
    bool holdsAddr; // ADDR 256 drops the frame; otherwise it is sent unchanged
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of EntryCase. Without it a failing row would be reported as a dump of raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << matrixKindName(c.kind) << " " << c.index << " " << c.brand;
}

std::string entryName(const ::testing::TestParamInfo<EntryCase>& info)
{
    // GoogleTest wants parameter names that are unique and made of letters, digits and
    // underscores. Brand texts repeat between kinds, so the name is built from kind and index.
    return std::string(matrixKindName(info.param.kind)) + "_" + std::to_string(info.param.index);
}

// clang-format off
const std::vector<EntryCase> kEntries{
    // SISO
    {MatrixKind::AV, 16, "SISO", {"F2 00 03 22 05 01 00 25"}, true},
    {MatrixKind::VGA, 16, "SISO", {"F2 00 03 22 05 01 00 25"}, true},
    {MatrixKind::DVI, 13, "SISO", {"F2 00 03 22 05 01 00 25"}, true},
    {MatrixKind::DVI, 21, "SISO", {"F2 00 03 22 05 01 00 25"}, true},
    {MatrixKind::HDMI, 3, "SISO", {"F2 00 03 22 05 01 00 25"}, true},
    {MatrixKind::AV, 48, "SISO20120925", {"F2 00 03 22 05 01 01 24"}, true},
    {MatrixKind::VGA, 30, "SISO20120925", {"F2 00 03 22 05 01 01 24"}, true},
    {MatrixKind::AV, 69, "LeiXing", {"F2 00 03 22 05 01 01 2C"}, true},
    {MatrixKind::VGA, 56, "LeiXing", {"F2 00 03 22 05 01 01 2C"}, true},
    {MatrixKind::AV, 68, "SISO20140616", {"F3 00 03 22 05 01 00 2B"}, true},
    // GKD
    {MatrixKind::AV, 9, "GKD", {"FF FF FF FF 00 00 20 01 00 05 03 80 A7 FE EE EE"}, true},
    {MatrixKind::AV, 20, "SYYT", {"FF FF FF FF 00 00 20 01 00 05 03 80 A7 FE EE EE"}, true},
    // Quendra
    {MatrixKind::AV, 24, "XJMatrix", {"A0 B2 05 00 03 AF BB"}, false},
    {MatrixKind::VGA, 37, "Quendra", {"A0 B2 05 00 03 AF BB 00"}, false},
    // Mcom
    {MatrixKind::AV, 10, "YINGMENG", {"BB 04 00 02 03 05 55"}, false},
    {MatrixKind::VGA, 4, "MERVIK", {"BB 04 00 02 03 05 55"}, false},
    {MatrixKind::HDMI, 16, "MERVIK", {"BB 04 00 02 03 05 55"}, false},
    {MatrixKind::AV, 19, "Mcom", {"BB 04 01 01 03 05 55"}, true},
    {MatrixKind::VGA, 12, "Mcom", {"BB 04 01 01 03 05 55"}, true},
    {MatrixKind::VGA, 48, "JIAHE1206", {"BB 04 01 02 02 04 55"}, true},
    // ROHA
    {MatrixKind::HDMI, 5, "ROHA", {"FF 01 09 03 05 AA"}, true},
    {MatrixKind::VGA, 5, "LeBo120823", {"FF 01 05 03 05 AA"}, true},
    {MatrixKind::AV, 55, "RS232_1215", {"FF 01 05 03 05 AA"}, true},
    {MatrixKind::VGA, 8, "JND", {"FF 01 04 03 05 AA"}, true},
    {MatrixKind::AV, 49, "AV02", {"FF 01 03 03 05 AA"}, true},
    {MatrixKind::AV, 32, "JND", {"FF 00 03 03 05 AA"}, false},
    {MatrixKind::DVI, 8, "CKMatrix", {"FF 00 03 03 05 AA"}, false},
    {MatrixKind::DVI, 19, "CKMatrix2", {"FF 00 09 03 05 AA"}, false},
    // TC8800
    {MatrixKind::AV, 6, "TC8800", {"FA FA 0C 81 C0 00 05 00 03 01 FD FD"}, true},
    {MatrixKind::AV, 67, "TianDi", {"FA FA 0C 81 C0 00 05 00 03 01 FD FD"}, true},
    // ShenLing
    {MatrixKind::AV, 65, "ShenLing", {"AA 04 01 FD 04 02"}, true},
    {MatrixKind::VGA, 53, "ShenLing", {"AA 04 01 FD 04 02"}, true},
    // single layouts
    {MatrixKind::AV, 18, "PanGu", {"BB 01 02 04"}, true},
    {MatrixKind::AV, 21, "PEMatrix", {"F6 01 01 05 00 03 1F"}, true},
    {MatrixKind::AV, 54, "6601B", {"F0 F0 6E 05 03 98"}, false},
    {MatrixKind::VGA, 25, "LeBo", {"2D 01 05 03 05"}, true},
    {MatrixKind::DVI, 6, "AIMatrix", {"23 01 00 03 04 04 02 56 FF"}, true},
    {MatrixKind::DVI, 14, "JuHongLiGao1230", {"80 00 03 00 FF", "80 01 05 00 FF"}, false},
    {MatrixKind::HDMI, 17, "YingJia", {"C8 A5 06 02 03 05 55 AA"}, false},
};
// clang-format on

class BinaryFamiliesBEntry : public ::testing::TestWithParam<EntryCase> {};

// Pins the brand text along with the frame, so an entry that moves within the list fails here even
// if its bytes stay right.
TEST_P(BinaryFamiliesBEntry, FrameForIn3Out5Addr1)
{
    const EntryCase& c = GetParam();
    // Has to be fatal: the next line indexes the list, and an index past the end would read
    // outside it.
    ASSERT_LT(c.index, static_cast<int>(brandList(c.kind).size()));
    EXPECT_EQ(brandList(c.kind)[c.index], c.brand);
    // The arguments are input, output, address. Several protocols send the output first, as in A0
    // B2 05 00 03, so the unequal values 3 and 5 reveal a swap.
    EXPECT_EQ(frameRows(planSwitch(c.kind, c.index, {3, 5, 1})), c.frames);
}

// 256 is the first address that needs more than one byte. An entry that carries the address must
// give no frame at all, not one with the address cut down to 00.
TEST_P(BinaryFamiliesBEntry, AddressPastAByte)
{
    const EntryCase& c = GetParam();
    // An entry without the address in its frame must give the same bytes as for address 1. AV 54,
    // for example, keeps F0 F0 6E 05 03 98.
    const Rows expected = c.holdsAddr ? Rows{} : c.frames;
    EXPECT_EQ(frameRows(planSwitch(c.kind, c.index, {3, 5, 256})), expected);
}

// Runs both tests above for each row, under names such as
// All/BinaryFamiliesBEntry.FrameForIn3Out5Addr1/AV_16, which can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(All, BinaryFamiliesBEntry, ::testing::ValuesIn(kEntries), entryName);

// The group registers exactly the positions above, each with the list's own text.
TEST(BinaryFamiliesB, RegistersEveryPositionOnce)
{
    // Pairs of kind and index, with the kind turned into an int so that a failed comparison prints
    // plain numbers.
    std::set<std::pair<int, int>> expected;
    for (const auto& c : kEntries)
        expected.insert({static_cast<int>(c.kind), c.index});
    // A position listed twice in the table would collapse in the set and make it smaller than the
    // table.
    ASSERT_EQ(expected.size(), kEntries.size());

    const auto entries = binaryFamiliesB();
    std::set<std::pair<int, int>> registered;
    for (const auto& e : entries) {
        // insert reports false for a pair that is already there. The set alone would hide the
        // repeat, and the final comparison would still pass.
        EXPECT_TRUE(registered.insert({static_cast<int>(e.kind), e.index}).second)
            << matrixKindName(e.kind) << " " << e.index << " registered twice";
        // Stops before the list is indexed with a position it does not have.
        ASSERT_LT(e.index, static_cast<int>(brandList(e.kind).size()));
        EXPECT_EQ(e.brand, brandList(e.kind)[e.index]) << matrixKindName(e.kind) << " " << e.index;
    }
    // Set equality works both ways: it fails for a position missing from the group and for one
    // registered without a row in the table.
    EXPECT_EQ(registered, expected);
}

// ---- worked examples and edge cases -----------------------------------------------------------

struct EdgeCase {
    // Used unchanged as the test's name suffix, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    MatrixKind kind;
    int index;
    // In the order input, output, address. For Quendra_123_45 the input 123 becomes C3, twelve
    // tens in the high half and 3 in the low. With 160 the sixteen tens no longer fit in half a
    // byte, so no frame is expected.
    SwitchArgs args;
    Rows frames; // empty: nothing is sent
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string edgeName(const ::testing::TestParamInfo<EdgeCase>& info)
{
    return info.param.name;
}

// clang-format off
const std::vector<EdgeCase> kEdges{
    // Check bytes over large numbers: XOR, sums past FF keeping the low byte, and where each starts.
    {"Siso_200_100_7", MatrixKind::AV, 16, {200, 100, 7}, {"F2 00 C8 22 64 07 00 89"}},
    {"Siso20120925_200_100_7", MatrixKind::VGA, 30, {200, 100, 7}, {"F2 00 C8 22 64 01 07 88"}},
    {"LeiXing_200_100_7_SumFrom2", MatrixKind::AV, 69, {200, 100, 7}, {"F2 00 C8 22 64 01 07 56"}},
    {"Siso20140616_200_100_7_SumFrom1", MatrixKind::AV, 68, {200, 100, 7}, {"F3 00 C8 22 64 07 00 55"}},
    {"Siso_255", MatrixKind::HDMI, 3, {255, 255, 255}, {"F2 00 FF 22 FF FF 00 DD"}},
    {"LeiXing_255", MatrixKind::VGA, 56, {255, 255, 255}, {"F2 00 FF 22 FF 01 FF 20"}},
    {"Siso20140616_255", MatrixKind::AV, 68, {255, 255, 255}, {"F3 00 FF 22 FF FF 00 1F"}},
    {"Gkd_200_100_7", MatrixKind::AV, 20, {200, 100, 7}, {"FF FF FF FF 00 00 20 07 00 64 C8 80 0B FE EE EE"}},
    {"AV6601B_255_255", MatrixKind::AV, 54, {255, 255, 0}, {"F0 F0 6E FF FF 9E"}},

    // Quendra: binary output and a split BCD input against BCD on both.
    {"XJMatrix_123_45", MatrixKind::AV, 24, {123, 45, 1}, {"A0 B2 2D 01 23 AF B2"}},
    {"XJMatrix_12_160", MatrixKind::AV, 24, {12, 160, 1}, {"A0 B2 A0 00 12 AF 0F"}},
    {"XJMatrix_255_255", MatrixKind::AV, 24, {255, 255, 1}, {"A0 B2 FF 02 55 AF 15"}},
    {"Quendra_123_45", MatrixKind::VGA, 37, {123, 45, 1}, {"A0 B2 45 00 C3 AF 3B 00"}},
    {"Quendra_Out159", MatrixKind::VGA, 37, {12, 159, 1}, {"A0 B2 F9 00 12 AF 56 00"}},
    {"Quendra_In100", MatrixKind::VGA, 37, {100, 1, 1}, {"A0 B2 01 00 A0 AF 1C 00"}},
    {"Quendra_Out160", MatrixKind::VGA, 37, {12, 160, 1}, {}},
    {"Quendra_In160", MatrixKind::VGA, 37, {160, 1, 1}, {}},
    {"Quendra_Out0", MatrixKind::VGA, 37, {3, 0, 1}, {"A0 B2 00 00 03 AF BE 00"}},

    // Hundreds and remainder as plain bytes.
    {"PEMatrix_In255", MatrixKind::AV, 21, {255, 5, 1}, {"F6 01 01 05 02 37 1F"}},
    {"PEMatrix_In123", MatrixKind::AV, 21, {123, 5, 1}, {"F6 01 01 05 01 17 1F"}},

    // z() leaves 00 for 0; a() has no byte for 0 and drops the frame.
    {"PanGu_In0Out0", MatrixKind::AV, 18, {0, 0, 1}, {"BB 01 00 00"}},
    {"AIMatrix_In0Out0", MatrixKind::DVI, 6, {0, 0, 9}, {"23 09 00 03 04 00 00 56 FF"}},
    {"AIMatrix_Out0", MatrixKind::DVI, 6, {3, 0, 1}, {"23 01 00 03 04 00 02 56 FF"}},
    {"ShenLing_In1Out1", MatrixKind::AV, 65, {1, 1, 1}, {"AA 04 01 FD 00 00"}},
    {"ShenLing_Out0", MatrixKind::AV, 65, {3, 0, 1}, {}},
    {"ShenLing_In0", MatrixKind::VGA, 53, {0, 5, 1}, {}},
    {"Jiahe1206_In1Out1", MatrixKind::VGA, 48, {1, 1, 1}, {"BB 04 01 02 00 00 55"}},
    {"Jiahe1206_Out0", MatrixKind::VGA, 48, {3, 0, 1}, {}},
    {"Jiahe1206_In0", MatrixKind::VGA, 48, {0, 5, 1}, {}},
    {"Mcom_Out0", MatrixKind::VGA, 12, {3, 0, 1}, {"BB 04 01 01 03 00 55"}},
    {"Roha_Out0", MatrixKind::HDMI, 5, {3, 0, 1}, {"FF 01 09 03 00 AA"}},

    // Address at the ends of its byte.
    {"Tc8800_Addr255", MatrixKind::AV, 67, {3, 5, 255}, {"FA FA 0C 81 C0 00 05 00 03 FF FD FD"}},
    {"Gkd_Addr0", MatrixKind::AV, 9, {3, 5, 0}, {"FF FF FF FF 00 00 20 00 00 05 03 80 A6 FE EE EE"}},

    // Two frames; the second carries the output even when the input is 0.
    {"JuHongLiGao1230_In0Out0", MatrixKind::DVI, 14, {0, 0, 0}, {"80 00 00 00 FF", "80 01 00 00 FF"}},
};
// clang-format on

class BinaryFamiliesBEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BinaryFamiliesBEdge, Frames)
{
    const EdgeCase& c = GetParam();
    // One comparison covers both outcomes, since a dropped command yields no rows and equals an
    // empty list. For Siso_200_100_7 the last byte is C8 xor 22 xor 64 xor 07, which is 89.
    EXPECT_EQ(frameRows(planSwitch(c.kind, c.index, c.args)), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, BinaryFamiliesBEdge, ::testing::ValuesIn(kEdges), edgeName);

// A fixed 500 ms between the two frames, not the shared matrix delay.
TEST(BinaryFamiliesB, JuHongLiGao1230WaitsBetweenItsFrames)
{
    // Looks at the steps themselves, because the rows compared elsewhere hold only frames and
    // would not show a missing or misplaced wait.
    const SwitchPlan plan = planSwitch(MatrixKind::DVI, 14, {3, 5, 1});
    const auto& steps = plan.steps();
    // Fatal, since the checks below index steps 0 to 2.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].type, PlanStep::Type::Send);
    EXPECT_EQ(steps[1].type, PlanStep::Type::WaitMs);
    EXPECT_EQ(steps[1].ms, 500);
    EXPECT_EQ(steps[2].type, PlanStep::Type::Send);
    // A stopped plan means that a value did not fit; here both frames could be built.
    EXPECT_FALSE(plan.stopped());
}

} // namespace
} // namespace velmora
