// HuaTong: 13 bytes framed by 01 and 04, the numbers counted from 0 and written in hex.
//
//   checked:    | 01 | "WR" | L | "x" | HEX2(o) | "y" | HEX2(i) | HEX2(XOR(1..9)) | 04 |
//                 L      "V" or "N"
//                 o, i   OUT-1, IN-1; or z(OUT), z(IN), so that 0 and 1 both give 00
//                 the check covers the nine characters after 01
//   addressed:  | 01 | d2(A) | "WNN0" | HEX2(OUT-1) | "0" | HEX2(IN-1) | 04 |
//                 one row writes each number as "0" and a single digit, the same bytes for 1..16
//   OUT-1 or IN-1 at 0 is -1, which has no hex digits: that frame is not sent.

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

enum class Layout { Checked, Addressed };

struct HuaTongRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    Layout layout;
    std::string_view letter = ""; // checked: L
    bool zeroStays = false;       // checked: z() in place of n-1
    bool oneDigit = false;        // addressed: "0" and one digit in place of HEX2
};

constexpr HuaTongRow kRows[]{
    {.kind = MatrixKind::AV, .index = 64, .brand = "HuaTong", .layout = Layout::Checked, .letter = "V"},
    {.kind = MatrixKind::VGA, .index = 44, .brand = "HuaTong", .layout = Layout::Checked, .letter = "V"},
    {.kind = MatrixKind::DVI,
     .index = 7,
     .brand = "ASCMatrix",
     .layout = Layout::Checked,
     .letter = "N",
     .zeroStays = true},
    {.kind = MatrixKind::AV, .index = 66, .brand = "HuaTianCheng", .layout = Layout::Addressed},
    {.kind = MatrixKind::VGA, .index = 54, .brand = "HuaTianCheng", .layout = Layout::Addressed},
    // Its single digit holds 0..15; past that the letters go on, and from 202 nothing is sent.
    {.kind = MatrixKind::HDMI,
     .index = 9,
     .brand = "HuaTianCheng",
     .layout = Layout::Addressed,
     .oneDigit = true},
};

Frame checkedFrame(const HuaTongRow& row, const SwitchArgs& args)
{
    auto count = [&](long n) { return row.zeroStays && n == 0 ? 0 : n - 1; };
    Frame f;
    f.push(0x01).text("WR").text(row.letter).text("x").hex2(count(args.out)).text("y").hex2(count(args.in));
    f.hex2(f.xorOf(1, 9)).push(0x04);
    return f;
}

Frame addressedFrame(const HuaTongRow& row, const SwitchArgs& args)
{
    auto number = [&](Frame& f, long n) {
        if (row.oneDigit)
            f.text("0").hex1(n - 1);
        else
            f.hex2(n - 1);
    };
    Frame f;
    f.push(0x01).checkByte(args.addr).d2(args.addr).text("WNN0");
    number(f, args.out);
    f.text("0");
    number(f, args.in);
    f.push(0x04);
    return f;
}

Frame huaTongFrame(const HuaTongRow& row, const SwitchArgs& args)
{
    return row.layout == Layout::Checked ? checkedFrame(row, args) : addressedFrame(row, args);
}

} // namespace

std::vector<BrandEntry> huaTongEntries()
{
    return familyEntries(kRows, huaTongFrame);
}

} // namespace velmora::text_b
