/*
 * Checks the switching frames that a group of matrix drivers produces, byte for byte. planSwitch
 * turns a matrix kind, a brand position and the input, output and address into a plan of frames
 * and waits, which steps() renders as text rows for comparison. One table holds a plan per
 * registered brand for the same three arguments and also serves as the list of positions the group
 * must register. A second table covers edge values such as zero, overflow and masked bits.
 */
#include "frame_hex.h"
#include "matrix/drivers/catalogue.h"
#include "matrix/drivers/families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::toHex;
using Steps = std::vector<std::string>;

// A plan as readable rows: one hex row per frame, "wait N" per fixed wait.
Steps steps(const SwitchPlan& plan)
{
    // Rows keep the order of the plan, so a wait in the wrong place fails the comparison just as a
    // wrong byte does.
    Steps rows;
    for (const auto& s : plan.steps()) {
        switch (s.type) {
        case PlanStep::Type::Send:
            rows.push_back(toHex(s.frame));
            break;
        case PlanStep::Type::WaitMs:
            rows.push_back("wait " + std::to_string(s.ms));
            break;
        case PlanStep::Type::WaitMatrixDelay:
            // Carries no number, so it cannot be mistaken for a fixed wait. No row in the tables
            // expects it, and a plan containing it would therefore fail.
            rows.push_back("wait delay");
            break;
        }
    }
    return rows;
}

std::string kindName(MatrixKind kind)
{
    return std::string(matrixKindName(kind));
}

// One registered brand. The row AV 1 shows how to read a plan: F4 03 21 05 01 00 2A holds input
// 03, output 05 and address 01, and the check is 03 + 21 + 05 + 01 + 00 = 2A, without the header
// F4.
struct Entry {
    MatrixKind kind;
    // Position in brandList(kind). Together with kind it identifies the driver, since the same
    // brand text can occur under several kinds.
    int index;
    const char* brand;
    bool holdsA; // the frame carries the address, so an address past a byte sends nothing
    // Input and output may be sent less one. AV 2 sends output 04 and input 02, and its check
    // includes the header: 96 + 01 + 01 + 04 + A4 + 04 + 02 = 146, of which 46 is kept.
    Steps plan;  // for IN 3, OUT 5, A 1
};

// clang-format off
const std::vector<Entry> kEntries{
    // VIDEO0808
    {MatrixKind::AV,   1,  "BaoAnTong",      true,  {"F4 03 21 05 01 00 2A"}},
    {MatrixKind::AV,   41, "LeBo",           true,  {"F4 03 21 05 01 00 2A"}},
    {MatrixKind::VGA,  1,  "VIDEO0808",      true,  {"F4 03 21 05 01 00 2A"}},
    {MatrixKind::AV,   13, "ChirKing",       true,  {"F4 03 21 05 01 00 2A 00"}},
    {MatrixKind::AV,   53, "麦卡伦2",        true,  {"F4 03 21 05 01 00 67 00"}},
    {MatrixKind::AV,   59, "AnDiWeiShi",     true,  {"F4 03 21 05 01 00 67 00 4D"}},
    {MatrixKind::AV,   30, "YSMatrix",       true,  {"F4 00 03 21 05 01 00 00 00 2A"}},
    {MatrixKind::VGA,  36, "MyTech",         true,  {"F4 00 03 21 05 01 00 00 00 2A"}},
    {MatrixKind::AV,   7,  "MyTech",         true,  {"F4 00 03 21 05 01 01 01 29 55"}},
    {MatrixKind::AV,   33, "BATMatrix",      true,  {"F4 02 21 05 00 0F 01 38"}},
    {MatrixKind::AV,   57, "JIAHE",          true,  {"F4 02 21 05 00 0F 01 38"}},
    {MatrixKind::AV,   40, "JuHongLiGao",    true,  {"F4 05 21 03 00 0F 01 39"}},
    // IMatrix
    {MatrixKind::AV,   2,  "IMatrix",        true,  {"96 01 01 04 A4 04 02 46"}},
    {MatrixKind::VGA,  2,  "IMatrix",        true,  {"96 01 01 04 A0 04 02 42"}},
    {MatrixKind::DVI,  2,  "USER",           true,  {"96 01 01 04 AF 04 02 51"}},
    {MatrixKind::AV,   11, "MVII",           true,  {"96 01 01 04 A1 04 02 00"}},
    {MatrixKind::VGA,  3,  "ATER",           true,  {"96 01 01 04 A0 04 02 00"}},
    {MatrixKind::DVI,  10, "YunBang",        true,  {"96 01 01 04 A0 04 02 00"}},
    // KeWeiQi
    {MatrixKind::VGA,  24, "JiaXinJie",      true,  {"BA 01 01 04 A0 04 02 66"}},
    {MatrixKind::DVI,  1,  "PanGu",          true,  {"BA 01 01 04 A5 04 02 6B"}},
    {MatrixKind::HDMI, 10, "KeWeiQi",        true,  {"BA 01 01 04 A6 04 02 6C"}},
    // A5
    {MatrixKind::AV,   56, "蓝宝RGB",        true,  {"A5 01 01 03 A2 05 03 AF"}},
    {MatrixKind::VGA,  35, "蓝宝RGB",        true,  {"A5 01 01 03 A0 05 03 AD"}},
    {MatrixKind::AV,   58, "FuTaiEr",        true,  {"A5 01 01 01 05 03 01 B1"}},
    {MatrixKind::VGA,  38, "FuTaiEr",        true,  {"A5 01 01 01 05 03 01 B1"}},
    // ForeTell
    {MatrixKind::AV,   4,  "ForeTell1",      true,  {"BB 01 05 03 00 00 01 C5"}},
    {MatrixKind::AV,   5,  "ForeTell2",      true,  {"BB 01 04 02 00 00 01 C3"}},
    {MatrixKind::AV,   36, "LeBo120823",     true,  {"BB 02 01 04 00 00 01 C3", "wait 50",
                                                     "BB 02 02 02 00 00 01 C2"}},
    // YMVGA0404
    {MatrixKind::AV,   37, "JDLMatrix",      false, {"BB 04 02 41 99"}},
    {MatrixKind::VGA,  9,  "YMVGA0404",      false, {"BB 04 02 41 99"}},
    {MatrixKind::VGA,  23, "JuHongLiGao",    false, {"BB 04 02 41 99"}},
    // SITO
    {MatrixKind::AV,   62, "SITO",           false, {"FF 03 00 81 05 00 00 89"}},
    {MatrixKind::VGA,  46, "SITO",           false, {"FF 03 00 81 05 00 00 89"}},
    {MatrixKind::AV,   50, "ADT9096x",       false, {"F8 03 00 81 05 00 00 89"}},
    {MatrixKind::AV,   3,  "ADT8096x",       false, {"F8 03 00 81 05 00 00 89 FF"}},
    {MatrixKind::AV,   44, "CangLong120828", false, {"F8 03 00 81 05 00 00 89 FF"}},
    {MatrixKind::AV,   47, "ADT8200",        true,  {"FA 03 00 81 05 00 01 8A"}},
    {MatrixKind::AV,   61, "AE",             true,  {"A5 03 00 81 05 00 01 8A"}},
    {MatrixKind::AV,   39, "MMTMatrix",      false, {"F8 00 00 80 05 00 00 85 FF", "wait 500",
                                                     "F8 03 00 81 05 00 00 89 FF"}},
    {MatrixKind::AV,   52, "ANCEND",         false, {"03 00 00 81 05 00 86 00"}},
    // Layouts of their own
    {MatrixKind::AV,   8,  "Vinet",          false, {"FC 01 00 02 04 06 09"}},
    {MatrixKind::AV,   15, "ACMatrix",       false, {"F6 88 00 03 05 00 10"}},
    {MatrixKind::HDMI, 15, "IM44_IM88",      false, {"7B 7B 01 02 02 10 05 7D 7D"}},
};
// clang-format on

// Failures name the entry, not its bytes.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << kindName(e.kind) << ' ' << e.index << " " << e.brand;
}

// gtest accepts letters, digits and underscores in these names and wants them unique. Brand texts
// repeat and may be Chinese, so kind and position are used, as in AV_53.
std::string entryName(const ::testing::TestParamInfo<Entry>& info)
{
    return kindName(info.param.kind) + "_" + std::to_string(info.param.index);
}

class BinaryFamiliesAEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(BinaryFamiliesAEntry, FramesForInput3Output5Address1)
{
    const Entry& e = GetParam();
    // The arguments are input, output and address, in that order. Three different values make a
    // swapped pair show up in the frame.
    EXPECT_EQ(steps(planSwitch(e.kind, e.index, {3, 5, 1})), e.plan);
}

// 256 and -1 lie just outside the range of a byte on either side. A driver that sends the address
// must give an empty plan and not a frame with a truncated address; for the others the plan stays
// the same.
TEST_P(BinaryFamiliesAEntry, AddressPastAByte)
{
    const Entry& e = GetParam();
    const Steps expected = e.holdsA ? Steps{} : e.plan;
    EXPECT_EQ(steps(planSwitch(e.kind, e.index, {3, 5, 256})), expected);
    EXPECT_EQ(steps(planSwitch(e.kind, e.index, {3, 5, -1})), expected);
}

TEST_P(BinaryFamiliesAEntry, RegisteredUnderItsCatalogueText)
{
    const Entry& e = GetParam();
    // The position is an index into the brand list, so inserting a name in the middle of that list
    // would shift the later drivers to wrong brands.
    EXPECT_EQ(brandList(e.kind)[e.index], e.brand);
    // Kept in a variable so that both iterators, and the one found, belong to the same container.
    const auto entries = binaryFamiliesA();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const BrandEntry& b) { return b.kind == e.kind && b.index == e.index; });
    // Has to stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(it->brand, e.brand);
}

INSTANTIATE_TEST_SUITE_P(All, BinaryFamiliesAEntry, ::testing::ValuesIn(kEntries), entryName);

// The group registers exactly the positions above, each once.
TEST(BinaryFamiliesA, RegistersEachPositionOnce)
{
    std::set<std::pair<int, int>> expected;
    for (const auto& e : kEntries)
        expected.insert({static_cast<int>(e.kind), e.index});
    // The set merges equal positions, so a row entered twice in the table would leave fewer than
    // 43. A new brand needs both a row and a higher count.
    ASSERT_EQ(expected.size(), 43u);

    std::set<std::pair<int, int>> registered;
    const auto entries = binaryFamiliesA();
    for (const auto& b : entries)
        registered.insert({static_cast<int>(b.kind), b.index});
    // A position registered twice makes the list longer than the set, which the comparison of the
    // two sets alone would not notice.
    EXPECT_EQ(entries.size(), registered.size());
    // Equality works in both directions: it catches a driver without a table row as well as a row
    // without a driver.
    EXPECT_EQ(registered, expected);
}

// One edge case with its complete expected plan. Sums keep their low byte: for AV 7 with 255 three
// times, the bytes after the header add up to 349, so the check is 49. The AV 53 rows also combine
// the sum with 4D by exclusive or: 2A gives 67, and 3C gives 71.
struct Case {
    // Becomes the gtest name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    MatrixKind kind;
    int index;
    // Input, output and address. AV 8 splits input - 1: for 33 that is 32, sent as 01 and 00, and
    // for 255 it is 254 = 7 x 32 + 30, sent as 07 and 1E.
    SwitchArgs args;
    // Empty where no frame may be sent, as for VGA 23 with input or output 0. HDMI 15 drops input
    // 0 too but still sends output 0, with 00 as the output byte.
    Steps plan;
};

// clang-format off
const std::vector<Case> kCases{
    // Sums past FF keep their low byte.
    {"AV53_SumPastFF",        MatrixKind::AV,  53, {12, 16, 255}, {"F4 0C 21 10 FF 00 71 00"}},
    {"AV59_SumPastFF",        MatrixKind::AV,  59, {12, 16, 255}, {"F4 0C 21 10 FF 00 71 00 4D"}},
    {"AV7_SumPastFF",         MatrixKind::AV,  7,  {255, 255, 255}, {"F4 00 FF 21 FF FF 01 01 29 49"}},
    {"DVI1_SumPastFF",        MatrixKind::DVI, 1,  {12, 16, 255}, {"BA FF 01 04 A5 0F 0B 7D"}},
    {"DVI2_SumPastFF",        MatrixKind::DVI, 2,  {1, 1, 0},     {"96 00 01 04 AF 00 00 4A"}},
    // A check equal to the header is substituted only in IMatrix and A5 layout K.
    {"AV2_96To6A",            MatrixKind::AV,  2,  {1, 1, 87},    {"96 57 01 04 A4 00 00 6A"}},
    {"AV11_NoCheckEvenAt96",  MatrixKind::AV,  11, {1, 1, 90},    {"96 5A 01 04 A1 00 00 00"}},
    {"AV56_A5To5A",           MatrixKind::AV,  56, {0, 0, 255},   {"A5 FF 01 03 A2 00 00 5A"}},
    {"AV58_A5Kept",           MatrixKind::AV,  58, {0, 0, 253},   {"A5 FD 01 01 00 00 01 A5"}},
    {"VGA24_BAKept",          MatrixKind::VGA, 24, {1, 1, 91},    {"BA 5B 01 04 A0 00 00 BA"}},
    {"AV1_F4Kept",            MatrixKind::AV,  1,  {211, 0, 0},   {"F4 D3 21 00 00 00 F4"}},
    // Checks that leave out byte 0.
    {"AV47_HeaderNotSummed",  MatrixKind::AV,  47, {3, 5, 255},   {"FA 03 00 81 05 00 FF 88"}},
    {"AV52_InputNotSummed",   MatrixKind::AV,  52, {255, 5, 1},   {"FF 00 00 81 05 00 86 00"}},
    // z(0) leaves the byte at 00, so 0 and 1 give the same frame.
    {"AV2_ZeroLikeOne",       MatrixKind::AV,  2,  {0, 0, 0},     {"96 00 01 04 A4 00 00 3F"}},
    {"AV2_One",               MatrixKind::AV,  2,  {1, 1, 0},     {"96 00 01 04 A4 00 00 3F"}},
    {"AV33_InputZero",        MatrixKind::AV,  33, {0, 5, 1},     {"F4 00 21 05 00 0F 01 36"}},
    {"AV5_Zeros",             MatrixKind::AV,  5,  {0, 0, 1},     {"BB 01 00 00 00 00 01 BD"}},
    {"VGA9_Zeros",            MatrixKind::VGA, 9,  {0, 0, 0},     {"BB 00 00 3B 99"}},
    // a(0) drops the frame.
    {"VGA23_InputZero",       MatrixKind::VGA, 23, {0, 5, 1},     {}},
    {"VGA23_OutputZero",      MatrixKind::VGA, 23, {3, 0, 1},     {}},
    {"VGA23_Ones",            MatrixKind::VGA, 23, {1, 1, 0},     {"BB 00 00 3B 99"}},
    {"HDMI15_InputZero",      MatrixKind::HDMI, 15, {0, 5, 1},    {}},
    {"HDMI15_InputOne",       MatrixKind::HDMI, 15, {1, 5, 1},    {"7B 7B 01 02 00 10 03 7D 7D"}},
    // Masks keep the low seven bits.
    {"AV37_Mask",             MatrixKind::AV,  37, {69, 1, 0},    {"BB 00 44 7F 99"}},
    {"AV15_Mask",             MatrixKind::AV,  15, {255, 255, 0}, {"F6 88 00 FF FF 00 06"}},
    // HDMI 15's output bit.
    {"HDMI15_Output1",        MatrixKind::HDMI, 15, {3, 1, 0},    {"7B 7B 01 02 02 01 F6 7D 7D"}},
    {"HDMI15_Output8",        MatrixKind::HDMI, 15, {3, 8, 0},    {"7B 7B 01 02 02 80 75 7D 7D"}},
    {"HDMI15_Output9",        MatrixKind::HDMI, 15, {3, 9, 0},    {"7B 7B 01 02 02 00 F5 7D 7D"}},
    {"HDMI15_Output0",        MatrixKind::HDMI, 15, {3, 0, 0},    {"7B 7B 01 02 02 00 F5 7D 7D"}},
    {"HDMI15_Output16",       MatrixKind::HDMI, 15, {12, 16, 0},  {"7B 7B 01 02 0B 00 FE 7D 7D"}},
    // Vinet's split of IN - 1 into three high and five low bits.
    {"AV8_InputZero",         MatrixKind::AV,  8,  {0, 5, 0},     {"FC 01 00 00 04 06 07"}},
    {"AV8_Input32",           MatrixKind::AV,  8,  {32, 5, 0},    {"FC 01 00 1F 04 06 26"}},
    {"AV8_Input33",           MatrixKind::AV,  8,  {33, 5, 0},    {"FC 01 01 00 04 06 08"}},
    {"AV8_Input255",          MatrixKind::AV,  8,  {255, 255, 0}, {"FC 01 07 1E FE 06 26"}},
    // Two frames in one array.
    {"AV36_InputZero",        MatrixKind::AV,  36, {0, 5, 0},     {"BB 02 01 04 00 00 00 C2", "wait 50",
                                                                   "BB 02 02 04 00 00 00 C3"}},
    {"AV36_Zeros",            MatrixKind::AV,  36, {0, 0, 0},     {"BB 02 01 00 00 00 00 BE", "wait 50",
                                                                   "BB 02 02 00 00 00 00 BF"}},
    {"AV39_Input12",          MatrixKind::AV,  39, {12, 16, 0},   {"F8 00 00 80 10 00 00 90 FF", "wait 500",
                                                                   "F8 0C 00 81 10 00 00 9D FF"}},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the edge rows apart from the brand table, since a brand may have several of them or none.
class BinaryFamiliesACase : public ::testing::TestWithParam<Case> {};

// AV 36 shows why both frames are compared. They share one array, and input 0 leaves its byte
// untouched, so with output 5 the second frame still carries the 04 of the first and its check is
// BB + 02 + 02 + 04 = C3.
TEST_P(BinaryFamiliesACase, Plan)
{
    const Case& c = GetParam();
    // The whole plan is compared, including substituted checks. For AV 2 with address 87 the sum
    // ends in 96, equal to the header, and 6A is sent instead; VGA 24 meets the same situation
    // with BA and keeps it.
    EXPECT_EQ(steps(planSwitch(c.kind, c.index, c.args)), c.plan);
}

INSTANTIATE_TEST_SUITE_P(Edges, BinaryFamiliesACase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Uses the row's own name, so a failing case can be found in the
                             // table directly.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora
