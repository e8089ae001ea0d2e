// ShenLing, 6 bytes, no check byte, output before input:
//
//   AA 04 A FD a(OUT) a(IN)
//
//   A      device address
//   a(n)   n-1; for 0 there is no byte and the frame is dropped

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

struct ShenLingRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
};

// Both members send the same bytes.
// clang-format off
constexpr std::array<ShenLingRow, 2> kRows{{
    {.kind = MatrixKind::AV, .index = 65, .brand = "ShenLing"},
    {.kind = MatrixKind::VGA, .index = 53, .brand = "ShenLing"},
}};
// clang-format on

Frame build(const ShenLingRow&, const SwitchArgs& args)
{
    Frame f(6);
    f.set(0, 0xAA).set(1, 0x04).set(2, args.addr).set(3, 0xFD).set(4, a(args.out)).set(5, a(args.in));
    return f;
}

} // namespace

std::vector<BrandEntry> shenLingEntries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
