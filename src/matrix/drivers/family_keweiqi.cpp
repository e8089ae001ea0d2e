// KeWeiQi: header BA, eight bytes.
//
//   BA AA 01 04 KK OO II SS
//
//   AA device address, KK the member's byte, OO z(OUT), II z(IN);
//   SS = SUM(0..6), header included, sent as it is even when it equals BA.

#include "binary_families_a.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

struct KeWeiQiRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::uint8_t k;
};

// clang-format off
constexpr std::array kRows{
    KeWeiQiRow{.kind = MatrixKind::VGA,  .index = 24, .brand = "JiaXinJie", .k = 0xA0},
    KeWeiQiRow{.kind = MatrixKind::DVI,  .index = 1,  .brand = "PanGu",     .k = 0xA5},
    KeWeiQiRow{.kind = MatrixKind::HDMI, .index = 10, .brand = "KeWeiQi",   .k = 0xA6},
};
// clang-format on

SwitchPlan build(const KeWeiQiRow& row, const SwitchArgs& args)
{
    Frame f(8);
    f.set(0, 0xBA).set(1, args.addr).set(2, 0x01).set(3, 0x04).set(4, row.k);
    f.setZ(5, args.out).setZ(6, args.in);
    f.set(7, f.sum(0, 6));
    return sendOne(f);
}

} // namespace

std::vector<BrandEntry> keWeiQiFamily()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
