// TC8800, 12 bytes, no check byte, output before input:
//
//   FA FA 0C 81 C0 00 OUT 00 IN A FD FD
//
//   A   device address

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

struct Tc8800Row {
    MatrixKind kind;
    int index;
    std::string_view brand;
};

// Both members send the same bytes.
// clang-format off
constexpr std::array<Tc8800Row, 2> kRows{{
    {.kind = MatrixKind::AV, .index = 6, .brand = "TC8800"},
    {.kind = MatrixKind::AV, .index = 67, .brand = "TianDi"},
}};
// clang-format on

Frame build(const Tc8800Row&, const SwitchArgs& args)
{
    Frame f(12);
    f.set(0, 0xFA).set(1, 0xFA).set(2, 0x0C).set(3, 0x81).set(4, 0xC0).set(5, 0x00);
    f.set(6, args.out).set(7, 0x00).set(8, args.in).set(9, args.addr).set(10, 0xFD).set(11, 0xFD);
    return f;
}

} // namespace

std::vector<BrandEntry> tc8800Entries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
