// SISO, 8 bytes:
//
//   H 00 IN 22 OUT P Q C
//
//   H     header, F2 or F3
//   P Q   the address and 00 in one order or the other
//   C     XOR or low byte of the sum over bytes from..6; the header is never covered

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

enum class Check { Xor, Sum };

struct SisoRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::uint8_t header;
    VarByte p;
    VarByte q;
    Check check;
    std::size_t checkFrom;
};

// clang-format off
constexpr std::array<SisoRow, 10> kRows{{
    {.kind = MatrixKind::AV, .index = 16, .brand = "SISO", .header = 0xF2, .p = kAddr, .q = byte(0x00),
     .check = Check::Xor, .checkFrom = 1},
    {.kind = MatrixKind::VGA, .index = 16, .brand = "SISO", .header = 0xF2, .p = kAddr, .q = byte(0x00),
     .check = Check::Xor, .checkFrom = 1},
    {.kind = MatrixKind::DVI, .index = 13, .brand = "SISO", .header = 0xF2, .p = kAddr, .q = byte(0x00),
     .check = Check::Xor, .checkFrom = 1},
    // The DVI list holds the same brand a second time.
    {.kind = MatrixKind::DVI, .index = 21, .brand = "SISO", .header = 0xF2, .p = kAddr, .q = byte(0x00),
     .check = Check::Xor, .checkFrom = 1},
    {.kind = MatrixKind::HDMI, .index = 3, .brand = "SISO", .header = 0xF2, .p = kAddr, .q = byte(0x00),
     .check = Check::Xor, .checkFrom = 1},
    // Address moved behind a fixed 01.
    {.kind = MatrixKind::AV, .index = 48, .brand = "SISO20120925", .header = 0xF2, .p = byte(0x01),
     .q = kAddr, .check = Check::Xor, .checkFrom = 1},
    {.kind = MatrixKind::VGA, .index = 30, .brand = "SISO20120925", .header = 0xF2, .p = byte(0x01),
     .q = kAddr, .check = Check::Xor, .checkFrom = 1},
    // Sum from the input on; byte 1 is left out.
    {.kind = MatrixKind::AV, .index = 69, .brand = "LeiXing", .header = 0xF2, .p = byte(0x01), .q = kAddr,
     .check = Check::Sum, .checkFrom = 2},
    {.kind = MatrixKind::VGA, .index = 56, .brand = "LeiXing", .header = 0xF2, .p = byte(0x01), .q = kAddr,
     .check = Check::Sum, .checkFrom = 2},
    // Own header, sum from byte 1.
    {.kind = MatrixKind::AV, .index = 68, .brand = "SISO20140616", .header = 0xF3, .p = kAddr,
     .q = byte(0x00), .check = Check::Sum, .checkFrom = 1},
}};
// clang-format on

Frame build(const SisoRow& row, const SwitchArgs& args)
{
    Frame f(8);
    f.set(0, row.header).set(1, 0x00).set(2, args.in).set(3, 0x22).set(4, args.out);
    f.set(5, row.p.of(args)).set(6, row.q.of(args));
    f.set(7, row.check == Check::Xor ? f.xorOf(row.checkFrom, 6) : f.sum(row.checkFrom, 6));
    return f;
}

} // namespace

std::vector<BrandEntry> sisoEntries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
