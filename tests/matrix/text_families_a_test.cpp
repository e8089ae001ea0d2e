// Frames of the short ASCII command families: Teching, JCMatrix, JXJ, ITAV, EXTRON, LOFTY.

#include "matrix/drivers/catalogue.h"
#include "matrix/drivers/families.h"
#include "matrix/frame_hex.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::ascii;
using testing::frameRows;
using testing::hex;
using testing::toHex;

// Short names keep each table row on one line.
constexpr MatrixKind AV = MatrixKind::AV;
constexpr MatrixKind VGA = MatrixKind::VGA;
constexpr MatrixKind DVI = MatrixKind::DVI;
constexpr MatrixKind HDMI = MatrixKind::HDMI;

// Gives names such as AV34, used both as test name suffix and as trace text. Kind and index
// identify a position, while brand texts such as Teching occur under several kinds.
std::string positionName(MatrixKind kind, int index)
{
    return std::string(matrixKindName(kind)) + std::to_string(index);
}

// Every position of these families with IN 3, OUT 5, A 1.
struct EntryCase {
    MatrixKind kind;
    int index;
    std::string_view brand;
    // Kept as bytes because some frames are not plain text. Trutom ends in 00, which a string
    // literal passed to ascii would lose, and CREATEK sends input 3 as the byte 03, not as the
    // digit 33.
    FrameBytes frame;
};

// The unequal numbers 3 and 5 show the order of the fields: Teching sends the input first, as in
// 3V5., while JCMatrix sends the output first, as in *05<03!.
const std::vector<EntryCase> kEntries = {
    // Teching
    {AV, 34, "Teching", ascii("3V5.")},
    {VGA, 11, "Teching", ascii("3V5.")},
    {DVI, 12, "LeBo120910", ascii("3V5.")},
    {DVI, 16, "Teching", ascii("3V5.")},
    {HDMI, 1, "Teching", ascii("3V5.")},
    {VGA, 49, "Teching2", ascii("3V5")},
    {DVI, 18, "Teching2", ascii("3V5")},
    {HDMI, 6, "Teching2", ascii("3V5")},
    {VGA, 27, "YouSe", ascii("3V5")},
    {DVI, 3, "CHM-88M", ascii("3X5.")},
    {DVI, 20, "Teching3", ascii("3X5.")},
    {VGA, 18, "HMTMatrix", ascii("3B5.")},
    {VGA, 20, "Trutom", hex("33 47 35 2E 00")},
    {VGA, 7, "CREATEK", hex("03 56 05 2E")},
    // EXTRON
    {VGA, 55, "EXTRON", ascii("3*5!")},
    {HDMI, 14, "EXTRON", ascii("3*5!")},
    {VGA, 43, "VGA130930", ascii("3*5%")},
    {DVI, 24, "DVI140819", ascii("3*5%")},
    {HDMI, 13, "YingJia", ascii("3*5%")},
    // LOFTY
    {DVI, 4, "LOFTY", ascii("3,5,V")},
    {VGA, 45, "YunBang_VGA", ascii("3,5,V")},
    {VGA, 32, "ShiTou", ascii("<3,5,B>")},
    // JCMatrix
    {AV, 12, "JCMatrix", ascii("*05<03!")},
    {VGA, 6, "HMT", ascii("*05<03!")},
    {DVI, 23, "JCMatrix", ascii("*05<03!")},
    {HDMI, 7, "JCMatrix", ascii("*05<03!")},
    {VGA, 17, "JCMatrix", ascii("*05<03!")},
    {AV, 22, "Trufeel2", ascii("B05<03!")},
    {VGA, 13, "Trufeel2", ascii("B05<03!")},
    {AV, 43, "LXD", ascii("B05[03!")},
    // ITAV
    {AV, 31, "ITAV", ascii("@01,03V05!")},
    {AV, 60, "ITAV", ascii("@01,03V05!")},
    {VGA, 40, "ITAV", ascii("@01,03V05!")},
    {DVI, 15, "ITAV", ascii("@01,03V05!")},
    {AV, 17, "Jhlguard", ascii("@01,03B05!")},
    {VGA, 10, "Jhlguard", ascii("@01,03B05!")},
    // JXJ
    {HDMI, 12, "JXJ", ascii("PV01SV0305NT")},
    {VGA, 19, "JSBB", ascii("PV01SW0305NT")},
    {VGA, 28, "YunBang1", ascii("PV01SW0305NT")},
    {DVI, 11, "YunBang1", ascii("PD01SW0305NT")},
    {AV, 38, "BYMatrix", ascii("PA01SW0305NT")},
    {AV, 46, "YunBang1", ascii("PA01SW0305NT")},
    {AV, 42, "LeBo120820", hex("50 52 01 53 57 03 05 4E 54")},
};

class TextFamiliesAEntry : public ::testing::TestWithParam<EntryCase> {};

// Checks that the position still carries the expected brand text before its frame is compared, so
// a shifted list is reported as such.
TEST_P(TextFamiliesAEntry, SendsOneFrameForIn3Out5Addr1)
{
    const EntryCase& c = GetParam();
    // Fatal, because the following line indexes the list.
    ASSERT_LT(c.index, static_cast<int>(brandList(c.kind).size()));
    EXPECT_EQ(brandList(c.kind)[c.index], c.brand);

    const SwitchPlan plan = planSwitch(c.kind, c.index, {3, 5, 1});
    // Both sides are compared as hex text, so a difference in a byte that cannot be printed is
    // still readable in the failure.
    EXPECT_EQ(frameRows(plan), std::vector<std::string>{toHex(c.frame)});
    // The rows above show only frames, so a stray wait before or after the frame is caught here.
    EXPECT_EQ(plan.steps().size(), 1u) << "a single frame, no wait";
}

INSTANTIATE_TEST_SUITE_P(AllEntries, TextFamiliesAEntry, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return positionName(info.param.kind, info.param.index); });

// The group registers exactly these positions, once each, under the catalogue's own texts.
TEST(TextFamiliesA, RegistersEachPositionOnceWithItsCatalogueText)
{
    std::set<std::pair<MatrixKind, int>> expected;
    for (const auto& c : kEntries)
        expected.insert({c.kind, c.index});
    // The set drops repeated positions, so the fixed count catches a doubled row as well as a lost
    // one.
    ASSERT_EQ(expected.size(), 43u);

    std::set<std::pair<MatrixKind, int>> registered;
    for (const auto& e : textFamiliesA()) {
        SCOPED_TRACE(positionName(e.kind, e.index));
        // The result of insert is checked because the set by itself would silently swallow a
        // second registration.
        EXPECT_TRUE(registered.insert({e.kind, e.index}).second) << "registered twice";
        // Index 0 is the NotUsed text in each list, so no builder may claim it.
        ASSERT_GT(e.index, 0);
        ASSERT_LT(e.index, static_cast<int>(brandList(e.kind).size()));
        EXPECT_EQ(e.brand, brandList(e.kind)[e.index]);
    }
    // Fails for a missing position and for an extra one alike.
    EXPECT_EQ(registered, expected);
}

// Worked examples and edges; no frame means the command sends nothing.
struct EdgeCase {
    // Becomes the test name suffix, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    MatrixKind kind;
    int index;
    // In the order input, output, address.
    SwitchArgs args;
    // An absent value means that the command must be dropped. It is kept apart from an empty
    // frame, which would be a frame without bytes.
    std::optional<FrameBytes> frame;
};

const std::vector<EdgeCase> kEdges = {
    // Teching: dec of one to three digits.
    {"TechingIn12", AV, 34, {12, 5, 1}, ascii("12V5.")},
    {"TechingZeros", AV, 34, {0, 0, 1}, ascii("0V0.")},
    {"TechingThreeDigits", AV, 34, {255, 100, 1}, ascii("255V100.")},
    {"Teching2In12", DVI, 18, {12, 5, 1}, ascii("12V5")},
    {"Teching2ThreeDigits", VGA, 49, {100, 255, 1}, ascii("100V255")},
    {"ChmIn12", DVI, 3, {12, 5, 1}, ascii("12X5.")},
    {"TrutomEndsWithNul", VGA, 20, {12, 5, 1}, hex("31 32 47 35 2E 00")},
    {"TrutomThreeDigits", VGA, 20, {255, 100, 1}, hex("32 35 35 47 31 30 30 2E 00")},
    // CREATEK: binary numbers among the letters, even where they equal the letters' codes.
    {"CreatekIn12", VGA, 7, {12, 5, 1}, hex("0C 56 05 2E")},
    {"CreatekZeros", VGA, 7, {0, 0, 1}, hex("00 56 00 2E")},
    {"CreatekLetterCodes", VGA, 7, {46, 86, 1}, hex("2E 56 56 2E")},
    {"CreatekHighest", VGA, 7, {255, 255, 1}, hex("FF 56 FF 2E")},
    {"CreatekIgnoresAddr256", VGA, 7, {3, 5, 256}, hex("03 56 05 2E")},
    // YouSe: one character below 10, two from 10; from 100 up the tens pass "9".
    {"YouSeOneAndOne", VGA, 27, {5, 9, 1}, ascii("5V9")},
    {"YouSeTwoAndOne", VGA, 27, {10, 9, 1}, ascii("10V9")},
    {"YouSeTwoAndTwo", VGA, 27, {99, 10, 1}, ascii("99V10")},
    {"YouSeFrom100", VGA, 27, {100, 255, 1}, ascii(":0VI5")},
    // EXTRON
    {"ExtronIn12", VGA, 55, {12, 5, 1}, ascii("12*5!")},
    {"ExtronThreeDigits", DVI, 24, {255, 100, 1}, ascii("255*100%")},
    // LOFTY
    {"LoftyIn12", DVI, 4, {12, 5, 1}, ascii("12,5,V")},
    {"ShiTouIn12", VGA, 32, {12, 5, 1}, ascii("<12,5,B>")},
    {"ShiTouThreeDigits", VGA, 32, {255, 100, 1}, ascii("<255,100,B>")},
    // JCMatrix: d2 stays two wide, p2 grows to three digits.
    {"JcIn12", AV, 12, {12, 5, 1}, ascii("*05<12!")},
    {"JcOut0", AV, 12, {3, 0, 1}, ascii("*00<03!")},
    {"JcD2From100", HDMI, 7, {100, 255, 1}, ascii("*I5<:0!")},
    {"JcD2At123", DVI, 23, {123, 5, 1}, ascii("*05<<3!")},
    {"JcP2ThreeDigits", VGA, 17, {255, 100, 1}, ascii("*100<255!")},
    {"JcIgnoresAddr256", VGA, 17, {3, 5, 256}, ascii("*05<03!")},
    {"Trufeel2In12", AV, 22, {12, 5, 1}, ascii("B05<12!")},
    {"LxdIn12", AV, 43, {12, 5, 1}, ascii("B05[12!")},
    {"Trufeel2ThreeDigits", AV, 22, {255, 100, 0}, ascii("A100<255!")},
    // ltr(A): 0x41 + A while it fits a byte.
    {"LtrAddr0", AV, 22, {3, 5, 0}, ascii("A05<03!")},
    {"LtrAddr25", AV, 22, {3, 5, 25}, ascii("Z05<03!")},
    {"LtrAddr26", AV, 22, {3, 5, 26}, ascii("[05<03!")},
    {"LtrAddr62", AV, 22, {3, 5, 62}, hex("7F 30 35 3C 30 33 21")},
    {"LtrAddr63", VGA, 13, {3, 5, 63}, hex("80 30 35 3C 30 33 21")},
    {"LtrAddr190", AV, 43, {3, 5, 190}, hex("FF 30 35 5B 30 33 21")},
    {"LtrAddr191", AV, 43, {3, 5, 191}, std::nullopt},
    {"LtrAddr255", VGA, 13, {3, 5, 255}, std::nullopt},
    {"LtrAddrNegative", AV, 22, {3, 5, -1}, std::nullopt},
    // ITAV: the address is always two characters.
    {"ItavIn12", AV, 31, {12, 5, 1}, ascii("@01,12V05!")},
    {"ItavAddr0", AV, 31, {3, 5, 0}, ascii("@00,03V05!")},
    {"ItavAddr99", AV, 31, {3, 5, 99}, ascii("@99,03V05!")},
    {"ItavFrom100", VGA, 10, {100, 255, 123}, ascii("@<3,:0BI5!")},
    // JXJ
    {"JxjIn12", AV, 38, {12, 5, 1}, ascii("PA01SW1205NT")},
    {"JxjZeros", HDMI, 12, {0, 0, 0}, ascii("PV00SV0000NT")},
    {"JxjAddr0", AV, 38, {3, 5, 0}, ascii("PA00SW0305NT")},
    {"JxjFrom100", DVI, 11, {100, 255, 123}, ascii("PD<3SW:0I5NT")},
    // LeBo120820: the binary A, IN, OUT between the letters.
    {"LeBoIn12", AV, 42, {12, 5, 1}, hex("50 52 01 53 57 0C 05 4E 54")},
    {"LeBoZeros", AV, 42, {0, 0, 0}, hex("50 52 00 53 57 00 00 4E 54")},
    {"LeBoHighNumbers", AV, 42, {255, 100, 0}, hex("50 52 00 53 57 FF 64 4E 54")},
    {"LeBoAddr255", AV, 42, {3, 5, 255}, hex("50 52 FF 53 57 03 05 4E 54")},
    {"LeBoAddr256", AV, 42, {3, 5, 256}, std::nullopt},
    {"JxjTextAddr256", HDMI, 12, {3, 5, 256}, std::nullopt},
    {"ItavTextAddr256", AV, 31, {3, 5, 256}, std::nullopt},
    {"LeBoAddrNegative", AV, 42, {3, 5, -1}, std::nullopt},
};

class TextFamiliesAEdge : public ::testing::TestWithParam<EdgeCase> {};

// Covers the two possible outcomes: exactly one frame with the given bytes, or a plan that stopped
// and holds nothing.
TEST_P(TextFamiliesAEdge, SendsTheExpectedFrameOrNothing)
{
    const EdgeCase& c = GetParam();
    const SwitchPlan plan = planSwitch(c.kind, c.index, c.args);
    if (c.frame) {
        // Comparing with a list of one row also fails if the plan sends a second frame.
        EXPECT_EQ(frameRows(plan), std::vector<std::string>{toHex(*c.frame)});
    } else {
        // The stop flag tells a value that did not fit from a position without a builder, which
        // would give an empty plan too.
        EXPECT_TRUE(plan.stopped());
        // Nothing may remain in a stopped plan, neither a frame nor a wait. Address 256 is refused
        // in this way even by ITAV and JXJ, which write the address as two characters.
        EXPECT_TRUE(plan.steps().empty());
    }
}

// The lambda turns the C string into the std::string that GoogleTest expects as a name.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, TextFamiliesAEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
