// ROHA, 6 bytes, no check byte:
//
//   FF P Q IN OUT AA
//
//   P   the device address, or 00 for the members that take none
//   Q   the member's command byte

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

struct RohaRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    VarByte p;
    std::uint8_t q;
};

// clang-format off
constexpr std::array<RohaRow, 8> kRows{{
    {.kind = MatrixKind::HDMI, .index = 5, .brand = "ROHA", .p = kAddr, .q = 0x09},
    {.kind = MatrixKind::VGA, .index = 5, .brand = "LeBo120823", .p = kAddr, .q = 0x05},
    {.kind = MatrixKind::AV, .index = 55, .brand = "RS232_1215", .p = kAddr, .q = 0x05},
    {.kind = MatrixKind::VGA, .index = 8, .brand = "JND", .p = kAddr, .q = 0x04},
    {.kind = MatrixKind::AV, .index = 49, .brand = "AV02", .p = kAddr, .q = 0x03},
    // Same text as VGA 8, but without an address and with another command byte.
    {.kind = MatrixKind::AV, .index = 32, .brand = "JND", .p = byte(0x00), .q = 0x03},
    {.kind = MatrixKind::DVI, .index = 8, .brand = "CKMatrix", .p = byte(0x00), .q = 0x03},
    {.kind = MatrixKind::DVI, .index = 19, .brand = "CKMatrix2", .p = byte(0x00), .q = 0x09},
}};
// clang-format on

Frame build(const RohaRow& row, const SwitchArgs& args)
{
    Frame f(6);
    f.set(0, 0xFF).set(1, row.p.of(args)).set(2, row.q).set(3, args.in).set(4, args.out).set(5, 0xAA);
    return f;
}

} // namespace

std::vector<BrandEntry> rohaEntries()
{
    return familyEntries(kRows, build);
}

} // namespace velmora::binary_b
