// Mcom, 7 bytes, no check byte:
//
//   BB 04 P Q I O 55
//
//   P     the device address, or 00 for the members that take none
//   Q     the member's command byte
//   I O   IN and OUT, or a(IN) a(OUT) for the members counting from 0 (fails for 0)

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

struct McomRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    VarByte p;
    std::uint8_t q;
    bool fromZero = false; // numbers sent as a(n)
};

// clang-format off
constexpr std::array<McomRow, 6> kRows{{
    {.kind = MatrixKind::AV, .index = 10, .brand = "YINGMENG", .p = byte(0x00), .q = 0x02},
    {.kind = MatrixKind::VGA, .index = 4, .brand = "MERVIK", .p = byte(0x00), .q = 0x02},
    {.kind = MatrixKind::HDMI, .index = 16, .brand = "MERVIK", .p = byte(0x00), .q = 0x02},
    {.kind = MatrixKind::AV, .index = 19, .brand = "Mcom", .p = kAddr, .q = 0x01},
    {.kind = MatrixKind::VGA, .index = 12, .brand = "Mcom", .p = kAddr, .q = 0x01},
    {.kind = MatrixKind::VGA, .index = 48, .brand = "JIAHE1206", .p = kAddr, .q = 0x02, .fromZero = true},
}};
// clang-format on

Frame build(const McomRow& row, const SwitchArgs& args)
{
    Frame f(7);
    f.set(0, 0xBB).set(1, 0x04).set(2, row.p.of(args)).set(3, row.q);
    if (row.fromZero)
        f.set(4, a(args.in)).set(5, a(args.out));
    else
        f.set(4, args.in).set(5, args.out);
    f.set(6, 0x55);
    return f;
}

} // namespace

std::vector<BrandEntry> mcomEntries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
