// Binary entries with a layout of their own; none of them sends the address.
//
//   Vinet      FC 01 HH LL OO 06 CC               HH LL = (IN-1)\32, (IN-1) mod 32 (00 00 for IN 0)
//                                                 OO = z(OUT); CC = SUM(0..5) and 7F
//   ACMatrix   F6 88 00 II OO 00 CC               CC = SUM(1..5) and 7F
//   IM44_IM88  7B 7B 01 02 II MM CC 7D 7D         II = a(IN); MM = the bit of OUT 1..8, else 00
//                                                 CC = low byte of F3 + II + MM

#include "binary_families_a.h"

#include <array>

namespace velmora {

namespace {

SwitchPlan vinet(const SwitchArgs& args)
{
    Frame f(7);
    f.set(0, 0xFC).set(1, 0x01);
    // The input counted from 0, split into its top three and low five bits.
    if (args.in != 0) {
        const long n = args.in - 1;
        f.set(2, n / 32).set(3, n % 32);
    }
    f.setZ(4, args.out).set(5, 0x06);
    f.set(6, f.sum(0, 5) & 0x7F);
    return sendOne(f);
}

SwitchPlan acMatrix(const SwitchArgs& args)
{
    Frame f(7);
    f.set(0, 0xF6).set(1, 0x88).set(2, 0x00).set(3, args.in).set(4, args.out).set(5, 0x00);
    f.set(6, f.sum(1, 5) & 0x7F);
    return sendOne(f);
}

SwitchPlan im44Im88(const SwitchArgs& args)
{
    Frame f(9);
    f.set(0, 0x7B).set(1, 0x7B).set(2, 0x01).set(3, 0x02).set(4, a(args.in));
    // One bit per output of an eight-output switcher; other outputs select none.
    f.set(5, args.out >= 1 && args.out <= 8 ? 1L << (args.out - 1) : 0x00);
    f.set(6, (0xF3 + f.sum(4, 5)) & 0xFF);
    f.set(7, 0x7D).set(8, 0x7D);
    return sendOne(f);
}

struct SingleRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    SwitchPlan (*build)(const SwitchArgs&);
};

// clang-format off
constexpr std::array kRows{
    SingleRow{.kind = MatrixKind::AV,   .index = 8,  .brand = "Vinet",     .build = vinet},
    SingleRow{.kind = MatrixKind::AV,   .index = 15, .brand = "ACMatrix",  .build = acMatrix},
    SingleRow{.kind = MatrixKind::HDMI, .index = 15, .brand = "IM44_IM88", .build = im44Im88},
};
// clang-format on

} // namespace

std::vector<BrandEntry> binarySingles()
{
    return familyEntries(kRows, [](const SingleRow& row, const SwitchArgs& args) { return row.build(args); });
}

} // namespace velmora
