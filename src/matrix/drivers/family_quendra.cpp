// Quendra, 7 or 8 bytes:
//
//   A0 B2 N2 N3 N4 AF C [00]
//
//   N2 N3 N4   the numbers, placed per member:
//                XJMatrix  OUT, IN\100, BCD(IN mod 100)
//                Quendra   BCD(OUT), 00, BCD(IN)   (fails from 160 up)
//   C          XOR over bytes 0..5, header included
//   [00]       only in the 8-byte member, after the check and not covered by it
//
// No device address.

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

struct QuendraRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::size_t length;
    void (*numbers)(Frame&, const SwitchArgs&); // bytes 2..4
};

// clang-format off
constexpr std::array<QuendraRow, 2> kRows{{
    // Output in binary; input split into hundreds and a BCD remainder.
    {.kind = MatrixKind::AV, .index = 24, .brand = "XJMatrix", .length = 7,
     .numbers = [](Frame& f, const SwitchArgs& a) {
         f.set(2, a.out).set(3, a.in / 100).set(4, BCD(a.in % 100));
     }},
    {.kind = MatrixKind::VGA, .index = 37, .brand = "Quendra", .length = 8,
     .numbers = [](Frame& f, const SwitchArgs& a) {
         f.set(2, BCD(a.out)).set(3, 0x00).set(4, BCD(a.in));
     }},
}};
// clang-format on

Frame build(const QuendraRow& row, const SwitchArgs& args)
{
    Frame f(row.length);
    f.set(0, 0xA0).set(1, 0xB2);
    row.numbers(f, args);
    f.set(5, 0xAF);
    f.set(6, f.xorOf(0, 5));
    return f; // the 8-byte member's last byte stays 00
}

} // namespace

std::vector<BrandEntry> quendraEntries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
