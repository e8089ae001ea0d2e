// YMVGA0404: header BB, trailer 99, five bytes; the address is not sent.
//
//   BB PP QQ CC 99                 CC = SUM(0..2) and 7F
//
//   PP QQ = z(OUT) z(IN), or a(OUT) a(IN) where the member counts 0 as no number at all.

#include "binary_families_a.h"

#include <array>

namespace velmora {

namespace {

struct Ymvga0404Row {
    MatrixKind kind;
    int index;
    std::string_view brand;
    bool zeroFails; // a() in place of z(): IN or OUT 0 sends nothing
};

// clang-format off
constexpr std::array kRows{
    Ymvga0404Row{.kind = MatrixKind::AV,  .index = 37, .brand = "JDLMatrix",   .zeroFails = false},
    Ymvga0404Row{.kind = MatrixKind::VGA, .index = 9,  .brand = "YMVGA0404",   .zeroFails = false},
    Ymvga0404Row{.kind = MatrixKind::VGA, .index = 23, .brand = "JuHongLiGao", .zeroFails = true},
};
// clang-format on

SwitchPlan build(const Ymvga0404Row& row, const SwitchArgs& args)
{
    Frame f(5);
    f.set(0, 0xBB);
    if (row.zeroFails)
        f.set(1, a(args.out)).set(2, a(args.in));
    else
        f.setZ(1, args.out).setZ(2, args.in);
    f.set(3, f.sum(0, 2) & 0x7F).set(4, 0x99);
    return sendOne(f);
}

} // namespace

std::vector<BrandEntry> ymvga0404Family()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
