// IMatrix: header 96, eight bytes.
//
//   96 AA 01 04 KK OO II CC
//
//   AA device address, KK the member's byte, OO z(OUT), II z(IN);
//   CC = SUM(0..6), header included, a low byte of 96 sent as 6A,
//   or a fixed 00 for the members that send no check.

#include "binary_families_a.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

struct IMatrixRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::uint8_t k;
    bool check; // false: byte 7 stays 00
};

// clang-format off
constexpr std::array kRows{
    IMatrixRow{.kind = MatrixKind::AV,  .index = 2,  .brand = "IMatrix", .k = 0xA4, .check = true},
    IMatrixRow{.kind = MatrixKind::VGA, .index = 2,  .brand = "IMatrix", .k = 0xA0, .check = true},
    IMatrixRow{.kind = MatrixKind::DVI, .index = 2,  .brand = "USER",    .k = 0xAF, .check = true},
    IMatrixRow{.kind = MatrixKind::AV,  .index = 11, .brand = "MVII",    .k = 0xA1, .check = false},
    IMatrixRow{.kind = MatrixKind::VGA, .index = 3,  .brand = "ATER",    .k = 0xA0, .check = false},
    IMatrixRow{.kind = MatrixKind::DVI, .index = 10, .brand = "YunBang", .k = 0xA0, .check = false},
};
// clang-format on

SwitchPlan build(const IMatrixRow& row, const SwitchArgs& args)
{
    Frame f(8);
    f.set(0, 0x96).set(1, args.addr).set(2, 0x01).set(3, 0x04).set(4, row.k);
    f.setZ(5, args.out).setZ(6, args.in);
    long check = 0x00;
    if (row.check) {
        check = f.sum(0, 6);
        // A check equal to the header would read as the start of a frame.
        if (check == 0x96)
            check = 0x6A;
    }
    f.set(7, check);
    return sendOne(f);
}

} // namespace

std::vector<BrandEntry> iMatrixFamily()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
