// JXJ: twelve characters, the address first.
//
//   | P | d2(A) | S | d2(IN) | d2(OUT) | "NT" |      "PV01SV0305NT"
//
//   P, S   two letters each, per row
//   d2     always two wide; from 100 up the first character passes "9" (100 -> ":0")
//
// LeBo120820 keeps the letters but sends A, IN and OUT as single bytes: nine bytes,
// 50 52 A 53 57 IN OUT 4E 54.

#include "text_families_a.h"

namespace velmora::text_a {

namespace {

enum class Numbers { D2, Binary };

struct JxjRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::string_view p;
    std::string_view s;
    Numbers numbers = Numbers::D2;
};

// clang-format off
constexpr JxjRow kRows[] = {
    {.kind = MatrixKind::HDMI, .index = 12, .brand = "JXJ", .p = "PV", .s = "SV"},
    {.kind = MatrixKind::VGA, .index = 19, .brand = "JSBB", .p = "PV", .s = "SW"},
    {.kind = MatrixKind::VGA, .index = 28, .brand = "YunBang1", .p = "PV", .s = "SW"},
    {.kind = MatrixKind::DVI, .index = 11, .brand = "YunBang1", .p = "PD", .s = "SW"},
    {.kind = MatrixKind::AV, .index = 38, .brand = "BYMatrix", .p = "PA", .s = "SW"},
    {.kind = MatrixKind::AV, .index = 46, .brand = "YunBang1", .p = "PA", .s = "SW"},
    // The one entry with a binary address.
    {.kind = MatrixKind::AV, .index = 42, .brand = "LeBo120820", .p = "PR", .s = "SW",
     .numbers = Numbers::Binary},
};
// clang-format on

void number(Frame& f, Numbers how, long n)
{
    if (how == Numbers::D2)
        f.d2(n);
    else
        f.push(n);
}

Frame jxjFrame(const JxjRow& row, const SwitchArgs& args)
{
    Frame f;
    // An address outside 0..255 is no device address, in text as in binary.
    f.text(row.p).checkByte(args.addr);
    number(f, row.numbers, args.addr);
    f.text(row.s);
    number(f, row.numbers, args.in);
    number(f, row.numbers, args.out);
    f.text("NT");
    return f;
}

} // namespace

std::vector<BrandEntry> jxjFamily()
{
    return familyEntries(kRows, jxjFrame);
}

} // namespace velmora::text_a
