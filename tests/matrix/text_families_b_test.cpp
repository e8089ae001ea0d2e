/*
 * Checks the exact bytes that a switch command becomes for one group of matrix drivers. The table
 * rows name a matrix kind, a list position and the IN, OUT and address numbers, with the expected
 * steps as hex text. The parameterised test asks planSwitch for a plan, turns it into the same
 * kind of text and compares the two lists, so the order and number of steps count too. A last test
 * holds the first table against what textFamiliesB() registers, so an entry cannot come or go
 * without its row here.
 */
#include "frame_hex.h"
#include "matrix/drivers/catalogue.h"
#include "matrix/drivers/families.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::ascii;
using testing::hex;
using testing::toHex;

constexpr auto AV = MatrixKind::AV;
constexpr auto VGA = MatrixKind::VGA;
constexpr auto DVI = MatrixKind::DVI;
constexpr auto HDMI = MatrixKind::HDMI;

// Expected text of a wait that carries no number in these rows. It must stay different from "wait
// N ms", or a fixed wait would pass for this one. It stands above the tables because objects at
// namespace scope are initialised in the order of their definitions, and the tables copy it.
const std::string kDelay = "wait MatrixDelayMs";

FrameBytes operator+(FrameBytes a, const FrameBytes& b)
{
    // a is a copy, so the caller's left operand is unchanged and a chain such as hex("01") +
    // ascii(s) + hex("04") appends from left to right.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string row(const FrameBytes& bytes)
{
    // Expected bytes go through the same toHex as the sent frames in steps(), so both sides have
    // one format and a failure prints readable hex.
    return toHex(bytes);
}
std::string text(const std::string& s)
{
    // text("A@1!") and row(hex("41 40 31 21")) give the same string, so a table row can use
    // whichever form reads better.
    return toHex(ascii(s));
}
// 01 ... 04, the HuaTong framing.
std::string framed(const std::string& s)
{
    // In the WRV and WRN rows the last two hex digits of s are the XOR of the characters before
    // them, without the 01 and 04 added here. For "WRVx04y02" the letters W, R, V, x and y give
    // 52, "04" turns that into 56 and "02" into 54, hence "WRVx04y0254".
    return toHex(hex("01") + ascii(s) + hex("04"));
}

// Every step of a plan: a frame as a hex row, or the wait it makes.
std::vector<std::string> steps(const SwitchPlan& plan)
{
    // One string per step, in plan order. A step type without a case below would add nothing and
    // make the plan look shorter than it is, so a new type needs its own case.
    std::vector<std::string> out;
    for (const auto& s : plan.steps()) {
        switch (s.type) {
        case PlanStep::Type::Send:
            out.push_back(toHex(s.frame));
            break;
        case PlanStep::Type::WaitMs:
            // No table row expects this form, so a driver in this group that plans a fixed wait
            // fails its comparison.
            out.push_back("wait " + std::to_string(s.ms) + " ms");
            break;
        case PlanStep::Type::WaitMatrixDelay:
            out.push_back(kDelay);
            break;
        }
    }
    return out;
}

// args are written in the order IN, OUT, address. index is the position in the brand list of that
// kind, so a change to the order of that list changes which brand a row tests.
struct Case {
    MatrixKind kind;
    int index;
    SwitchArgs args;
    std::vector<std::string> steps; // empty: nothing is sent
};

// The result doubles as a test name, and GoogleTest accepts only letters, digits and underscores
// there.
std::string describe(const Case& c)
{
    // A minus sign is not allowed in a test name, so -1 is written "m1".
    auto num = [](long n) { return n < 0 ? "m" + std::to_string(-n) : std::to_string(n); };
    return std::string(matrixKindName(c.kind)) + std::to_string(c.index) + "_In" + num(c.args.in) + "_Out" +
           num(c.args.out) + "_A" + num(c.args.addr);
}

// Two rows of one table with the same kind, index and args would get the same name, which
// GoogleTest refuses. A second case for an entry must therefore differ in at least one number.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return describe(info.param);
}

// GoogleTest finds this through the namespace of Case, so it has to stay beside the type. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << describe(c);
}

class TextFamiliesB : public ::testing::TestWithParam<Case> {};

TEST_P(TextFamiliesB, Plan)
{
    const Case& c = GetParam();
    // A row with {} demands a plan without any step, not a shortened one. VGA 31 shows the limit:
    // its first byte is 40 hex plus OUT, so OUT 191 gives FF and is sent, while OUT 192 would give
    // 100 hex and leaves the plan empty.
    EXPECT_EQ(steps(planSwitch(c.kind, c.index, c.args)), c.steps);
}

// Every entry with IN 3, OUT 5, A 1 (the IRcode entries with IN 3, OUT 2).
const std::vector<Case> kEveryEntry{
    // TOPTRON
    {AV, 63, {3, 5, 1}, {text("00V03V05")}},
    {VGA, 41, {3, 5, 1}, {text("00V03V05")}},
    {VGA, 15, {3, 5, 1}, {text("00V03M05")}},
    {VGA, 51, {3, 5, 1}, {text("00V03M05")}},
    {VGA, 21, {3, 5, 1}, {text("01V03V05")}},
    {VGA, 34, {3, 5, 1}, {text("01V03V05")}},
    // HuaTong
    {AV, 64, {3, 5, 1}, {framed("WRVx04y0254")}},
    {VGA, 44, {3, 5, 1}, {framed("WRVx04y0254")}},
    {DVI, 7, {3, 5, 1}, {framed("WRNx04y024C")}},
    {AV, 66, {3, 5, 1}, {framed("01WNN004002")}},
    {VGA, 54, {3, 5, 1}, {framed("01WNN004002")}},
    {HDMI, 9, {3, 5, 1}, {framed("01WNN004002")}},
    // JIAHE
    {VGA, 47, {3, 5, 1}, {text("003V005.")}},
    {HDMI, 11, {3, 5, 1}, {text("003V005.")}},
    {VGA, 50, {3, 5, 1}, {text("^SWI003005$")}},
    {VGA, 52, {3, 5, 1}, {text("^SWI003005$")}},
    // Letter
    {HDMI, 4, {3, 5, 1}, {row(hex("45 40 33 21"))}},
    {VGA, 26, {3, 5, 1}, {row(hex("45 33 0D 0A"))}},
    {VGA, 31, {3, 5, 1}, {row(hex("45 33 0D 0A"))}},
    // Infinova
    {AV, 14, {3, 5, 1}, {text("05Ma03#a")}},
    {AV, 28, {3, 5, 1}, {text("5Ma"), kDelay, text("3#a")}},
    {DVI, 9, {3, 5, 1}, {row(hex("35 4D 61")), kDelay, row(hex("33 23 61"))}},
    // JC
    {AV, 51, {3, 5, 1}, {text("*I3O5+!")}},
    {VGA, 33, {3, 5, 1}, {text("*I3O5(!")}},
    {VGA, 39, {3, 5, 1}, {text("*I3O5(!")}},
    // IRcode
    {HDMI, 2, {3, 2, 1}, {row(hex("61 35 39"))}},
    {HDMI, 8, {3, 2, 1}, {row(hex("63 69 72 20 35 39 0D 0A"))}},
    // RedApple
    {AV, 23, {3, 5, 1}, {text("A010050003031000000B")}},
    {AV, 26, {3, 5, 1}, {text("A010050003031000000B")}},
    // YMatrix
    {AV, 25, {3, 5, 1}, {row(ascii("!255:G3*5~") + hex("0D"))}},
    {VGA, 14, {3, 5, 1}, {row(ascii("!255:G3*5~") + hex("0D"))}},
    // layouts of their own
    {AV, 27, {3, 5, 1}, {row(ascii("LCM+ 3 5") + hex("0D"))}},
    {AV, 29, {3, 5, 1}, {row(hex("02") + ascii("00F0305") + hex("03"))}},
    {AV, 35, {3, 5, 1}, {text("L1003>005V#")}},
    {AV, 45, {3, 5, 1}, {row(hex("5B 03 5D 2A 5B 05 5D 21"))}},
    {VGA, 22, {3, 5, 1}, {text("A0503")}},
    {VGA, 29, {3, 5, 1}, {text("*03N05#")}},
    {VGA, 42, {3, 5, 1}, {text("0503V")}},
    {DVI, 5, {3, 5, 1}, {text("<open,0,5,3,0,0,0,0,5,5,5,5>")}},
    {DVI, 17, {3, 5, 1}, {text("<swit,5,3>")}},
    {DVI, 22, {3, 5, 1}, {text("[SWCH,1,3,0,5]")}},
};

// Names need to be unique within one instantiation only, as the first argument becomes a prefix
// that keeps the tables apart.
INSTANTIATE_TEST_SUITE_P(EveryEntry, TextFamiliesB, ::testing::ValuesIn(kEveryEntry), caseName);

// The d2 field writes n / 10 as one character counted on from "0", then n % 10. So 100 becomes
// ":0", 123 becomes "<3" and 255 becomes "I5". With p2 the same 123 stays "123", which is how VGA
// 34 differs from VGA 21 in its address. AV 26 keeps the last two digits of the address instead:
// 123 gives "23" and 255 gives "55".
const std::vector<Case> kExamples{
    // Worked examples with IN 12, OUT 5, A 1.
    {AV, 63, {12, 5, 1}, {row(hex("30 30 56 31 32 56 30 35"))}},
    {VGA, 15, {12, 5, 1}, {row(hex("30 30 56 31 32 4D 30 35"))}},
    {VGA, 21, {12, 5, 1}, {row(hex("30 31 56 31 32 56 30 35"))}},
    {VGA, 34, {12, 5, 1}, {row(hex("30 31 56 31 32 56 30 35"))}},
    {VGA, 47, {12, 5, 1}, {row(hex("30 31 32 56 30 30 35 2E"))}},
    {VGA, 50, {12, 5, 1}, {row(hex("5E 53 57 49 30 31 32 30 30 35 24"))}},
    {HDMI, 4, {12, 5, 1}, {text("E@<!")}},
    {VGA, 26, {12, 5, 1}, {row(hex("45 3C 0D 0A"))}},
    {AV, 14, {12, 5, 1}, {row(hex("30 35 4D 61 31 32 23 61"))}},
    {AV, 28, {12, 5, 1}, {row(hex("35 4D 61")), kDelay, row(hex("31 32 23 61"))}},
    {AV, 23, {12, 5, 1}, {text("A010050012031000000B")}},
    {AV, 26, {12, 5, 1}, {text("A010050012031000000B")}},
    {AV, 25, {12, 5, 1}, {row(hex("21 32 35 35 3A 47 31 32 2A 35 7E 0D"))}},
    {AV, 51, {12, 5, 1}, {row(hex("2A 49 31 32 4F 35 2B 21"))}},
    {VGA, 39, {12, 5, 1}, {row(hex("2A 49 31 32 4F 35 28 21"))}},
    {AV, 27, {12, 5, 1}, {row(hex("4C 43 4D 2B 20 31 32 20 35 0D"))}},
    {AV, 29, {12, 5, 1}, {row(hex("02 30 30 46 30 43 30 35 03"))}},
    {AV, 45, {12, 5, 1}, {row(hex("5B 0C 5D 2A 5B 05 5D 21"))}},
    {DVI, 5, {12, 5, 1}, {text("<open,0,5,12,0,0,0,0,5,5,5,5>")}},
    {DVI, 22, {12, 5, 1}, {row(hex("5B 53 57 43 48 2C 31 2C 31 32 2C 30 2C 35 5D"))}},

    // Three-digit numbers in the decimal fields.
    {AV, 27, {255, 100, 1}, {row(ascii("LCM+ 255 100") + hex("0D"))}},
    {AV, 25, {255, 100, 1}, {row(ascii("!255:G255*100~") + hex("0D"))}},
    {VGA, 33, {255, 100, 1}, {text("*I255O100(!")}},
    {DVI, 5, {255, 100, 1}, {text("<open,0,100,255,0,0,0,0,100,100,100,100>")}},
    {DVI, 17, {255, 100, 1}, {text("<swit,100,255>")}},
    {DVI, 22, {255, 0, 255}, {text("[SWCH,255,255,0,0]")}},
    {DVI, 9, {255, 255, 1}, {text("255Ma"), kDelay, text("255#a")}},

    // Fixed widths; p2 grows past two places, d2 stays two wide (its first character past "9").
    {VGA, 47, {255, 0, 1}, {text("255V000.")}},
    {AV, 35, {255, 0, 1}, {text("L1255>000V#")}},
    {VGA, 50, {255, 100, 1}, {text("^SWI255100$")}},
    {VGA, 52, {255, 100, 1}, {text("^SWI255100$")}},
    {AV, 23, {255, 255, 1}, {text("A012550255031000000B")}},
    {AV, 63, {99, 99, 1}, {text("00V99V99")}},
    {AV, 63, {100, 255, 1}, {text("00V:0VI5")}},
    {VGA, 42, {100, 123, 1}, {text("<3:0V")}},
    {VGA, 34, {255, 100, 0}, {text("00V255V100")}},

    // OUT 0, an unconnected unit, still reaches the driver.
    {AV, 63, {0, 0, 1}, {text("00V00V00")}},
    {AV, 14, {0, 0, 1}, {text("00Ma00#a")}},
    {AV, 51, {0, 0, 1}, {text("*I0O0+!")}},
    {DVI, 9, {0, 0, 1}, {text("0Ma"), kDelay, text("0#a")}},
    {HDMI, 11, {0, 0, 1}, {text("000V000.")}},
    {AV, 29, {0, 0, 1}, {row(hex("02") + ascii("00F0000") + hex("03"))}},
    {VGA, 31, {0, 0, 1}, {row(hex("40 30 0D 0A"))}},
    {AV, 45, {0, 255, 1}, {row(hex("5B 00 5D 2A 5B FF 5D 21"))}},

    // The address, where the frame holds it.
    {VGA, 21, {3, 5, 0}, {text("00V03V05")}},
    {VGA, 21, {3, 5, 99}, {text("99V03V05")}},
    {VGA, 21, {3, 5, 123}, {text("<3V03V05")}},
    {VGA, 34, {3, 5, 123}, {text("123V03V05")}},
    {AV, 26, {3, 5, 0}, {text("A000050003031000000B")}},
    {AV, 26, {3, 5, 123}, {text("A230050003031000000B")}},
    {AV, 26, {3, 5, 255}, {text("A550050003031000000B")}},
    {AV, 66, {3, 5, 0}, {framed("00WNN004002")}},
    {AV, 66, {3, 5, 99}, {framed("99WNN004002")}},
    {DVI, 22, {3, 5, 0}, {text("[SWCH,0,3,0,5]")}},

    // Letter: plain sums, nothing sent once one passes FF.
    {VGA, 31, {9, 26, 1}, {row(hex("5A 39 0D 0A"))}},
    {VGA, 31, {3, 191, 1}, {row(hex("FF 33 0D 0A"))}},
    {VGA, 31, {3, 192, 1}, {}},
    {VGA, 31, {207, 5, 1}, {row(hex("45 FF 0D 0A"))}},
    {VGA, 31, {208, 5, 1}, {}},
    {HDMI, 4, {1, 1, 1}, {text("A@1!")}},
    {HDMI, 4, {3, 192, 1}, {}},

    // IrCodeTable: row by output, column by input; 00 00 outside 1..4.
    {HDMI, 2, {2, 3, 1}, {text("a06")}},
    {HDMI, 8, {2, 3, 1}, {row(ascii("cir 06") + hex("0D 0A"))}},
    {HDMI, 2, {1, 1, 1}, {text("a09")}},
    {HDMI, 2, {4, 1, 1}, {text("a0D")}},
    {HDMI, 2, {1, 4, 1}, {text("a18")}},
    {HDMI, 2, {4, 4, 1}, {text("a51")}},
    {HDMI, 2, {3, 0, 1}, {row(hex("61 00 00"))}},
    {HDMI, 2, {3, 5, 1}, {row(hex("61 00 00"))}},
    {HDMI, 2, {0, 2, 1}, {row(hex("61 00 00"))}},
    {HDMI, 2, {5, 2, 1}, {row(hex("61 00 00"))}},
    {HDMI, 8, {5, 1, 1}, {row(hex("63 69 72 20 00 00 0D 0A"))}},

    // HuaTong hex digits and check.
    {AV, 64, {12, 11, 7}, {row(hex("01 57 52 56 78 30 41 79 30 42 35 31 04"))}},
    {DVI, 7, {12, 11, 7}, {framed("WRNx0Ay0B49")}},
    {AV, 66, {12, 11, 7}, {row(hex("01 30 37 57 4E 4E 30 30 41 30 30 42 04"))}},
    {VGA, 54, {12, 11, 7}, {framed("07WNN00A00B")}},
    {HDMI, 9, {12, 11, 7}, {framed("07WNN00A00B")}},
    {AV, 64, {255, 255, 1}, {framed("WRVxFEyFE52")}},
    {AV, 64, {1, 1, 1}, {framed("WRVx00y0052")}},
    {AV, 64, {16, 17, 1}, {framed("WRVx10y0F25")}},
    {AV, 66, {11, 12, 1}, {framed("01WNN00B00A")}},
    {AV, 66, {16, 16, 1}, {framed("01WNN00F00F")}},
    {AV, 66, {200, 171, 1}, {framed("01WNN0AA0C7")}},
    {HDMI, 9, {11, 12, 1}, {framed("01WNN00B00A")}},
    {HDMI, 9, {16, 16, 1}, {framed("01WNN00F00F")}},
    {AV, 29, {255, 171, 1}, {row(hex("02") + ascii("00FFFAB") + hex("03"))}},
    // z(): 0 and 1 give the same digits.
    {DVI, 7, {0, 0, 1}, {framed("WRNx00y004A")}},
    {DVI, 7, {1, 1, 1}, {framed("WRNx00y004A")}},
    // Counted from 0 without z(), 0 has no digits: nothing is sent.
    {AV, 64, {0, 5, 1}, {}},
    {VGA, 44, {3, 0, 1}, {}},
    {AV, 66, {0, 5, 1}, {}},
    {VGA, 54, {3, 0, 1}, {}},
    {HDMI, 9, {0, 5, 1}, {}},
    // HDMI 9's single digit goes on past F, up to the code FF.
    {HDMI, 9, {17, 5, 1}, {framed("01WNN00400G")}},
    {HDMI, 9, {3, 201, 1}, {row(hex("01") + ascii("01WNN00") + hex("FF") + ascii("002") + hex("04"))}},
    {HDMI, 9, {202, 5, 1}, {}},
};

// The HuaTong rows count from 0, so OUT 5 is written as 4. HDMI 9 has one character for the value:
// IN 17 counts as 16, six past "A", which is "G". OUT 201 counts as 200 and reaches the code FF,
// and IN 202 would go beyond it, so nothing is sent. AV 66 uses more hex digits instead, as OUT
// 171 gives "0AA".
INSTANTIATE_TEST_SUITE_P(Examples, TextFamiliesB, ::testing::ValuesIn(kExamples), caseName);

// An address past a byte drops the frames that hold it; the others go out unchanged.
const std::vector<Case> kAddressPastByte{
    {VGA, 21, {3, 5, 256}, {}},
    {VGA, 34, {3, 5, 256}, {}},
    {VGA, 34, {3, 5, -1}, {}},
    {AV, 26, {3, 5, 256}, {}},
    {AV, 66, {3, 5, 256}, {}},
    {VGA, 54, {3, 5, 256}, {}},
    {HDMI, 9, {3, 5, 256}, {}},
    {DVI, 22, {3, 5, 256}, {}},
    {AV, 63, {3, 5, 256}, {text("00V03V05")}},
    {AV, 23, {3, 5, 256}, {text("A010050003031000000B")}},
    {AV, 64, {3, 5, 256}, {framed("WRVx04y0254")}},
    {DVI, 9, {3, 5, 256}, {text("5Ma"), kDelay, text("3#a")}},
    {DVI, 17, {3, 5, 256}, {text("<swit,5,3>")}},
};

// What matters is whether the frame carries the address. VGA 21 writes it and sends nothing for
// 256, while AV 63 has a fixed "00" and AV 23 a fixed "01" in that place.
INSTANTIATE_TEST_SUITE_P(AddressPastByte, TextFamiliesB, ::testing::ValuesIn(kAddressPastByte), caseName);

// The group registers exactly the positions the table above covers, each under its list text.
TEST(TextFamiliesBEntries, MatchTheCatalogue)
{
    std::set<std::pair<MatrixKind, int>> covered;
    for (const Case& c : kEveryEntry)
        covered.insert({c.kind, c.index});
    // The set swallows repeats, so this number also shows that no position stands twice in
    // kEveryEntry. It has to change together with the table.
    ASSERT_EQ(covered.size(), 41u);

    std::set<std::pair<MatrixKind, int>> registered;
    for (const BrandEntry& e : textFamiliesB()) {
        // insert() reports false in second for a position already present; the comparison of the
        // sets at the end could not reveal such a repeat.
        EXPECT_TRUE(registered.insert({e.kind, e.index}).second)
            << matrixKindName(e.kind) << " " << e.index << " registered twice";
        // ASSERT rather than EXPECT, because the next line indexes the brand list and must not run
        // with a position past its end.
        ASSERT_LT(e.index, static_cast<int>(brandList(e.kind).size()));
        EXPECT_EQ(e.brand, brandList(e.kind)[e.index]) << matrixKindName(e.kind) << " " << e.index;
    }
    // Fails both for a registered entry without a table row and for a row whose entry is not
    // registered.
    EXPECT_EQ(registered, covered);
}

} // namespace
} // namespace velmora
