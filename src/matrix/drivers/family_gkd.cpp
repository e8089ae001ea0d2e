// GKD, 16 bytes:
//
//   FF FF FF FF 00 00 20 A 00 OUT IN 80 C FE EE EE
//
//   A   device address
//   C   XOR over bytes 6..11; the FF preamble and the FE EE EE trailer stay outside it

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

struct GkdRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
};

// Both members send the same bytes.
// clang-format off
constexpr std::array<GkdRow, 2> kRows{{
    {.kind = MatrixKind::AV, .index = 9, .brand = "GKD"},
    {.kind = MatrixKind::AV, .index = 20, .brand = "SYYT"},
}};
// clang-format on

Frame build(const GkdRow&, const SwitchArgs& args)
{
    Frame f(16);
    f.set(0, 0xFF).set(1, 0xFF).set(2, 0xFF).set(3, 0xFF).set(4, 0x00).set(5, 0x00);
    f.set(6, 0x20).set(7, args.addr).set(8, 0x00).set(9, args.out).set(10, args.in).set(11, 0x80);
    f.set(12, f.xorOf(6, 11));
    f.set(13, 0xFE).set(14, 0xEE).set(15, 0xEE);
    return f;
}

} // namespace

std::vector<BrandEntry> gkdEntries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
