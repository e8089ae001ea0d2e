// A5: header A5, eight bytes, two layouts.
//
//   K  A5 AA 01 03 KK OO II CC     CC = SUM(1..6), header left out; a low byte of A5 sent as 5A
//   F  A5 AA 01 01 OO II 01 SS     SS = SUM(0..6), header included, sent as it is
//
//   AA device address, KK the member's byte, OO and II output and input as they are.

#include "binary_families_a.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

enum class Layout { K, F };

struct A5Row {
    MatrixKind kind;
    int index;
    std::string_view brand;
    Layout layout;
    std::uint8_t k = 0x00; // layout K only
};

// clang-format off
constexpr std::array kRows{
    A5Row{.kind = MatrixKind::AV,  .index = 56, .brand = "蓝宝RGB", .layout = Layout::K, .k = 0xA2},
    A5Row{.kind = MatrixKind::VGA, .index = 35, .brand = "蓝宝RGB", .layout = Layout::K, .k = 0xA0},
    A5Row{.kind = MatrixKind::AV,  .index = 58, .brand = "FuTaiEr", .layout = Layout::F},
    A5Row{.kind = MatrixKind::VGA, .index = 38, .brand = "FuTaiEr", .layout = Layout::F},
};
// clang-format on

SwitchPlan build(const A5Row& row, const SwitchArgs& args)
{
    Frame f(8);
    f.set(0, 0xA5).set(1, args.addr).set(2, 0x01);
    if (row.layout == Layout::K) {
        f.set(3, 0x03).set(4, row.k).set(5, args.out).set(6, args.in);
        long check = f.sum(1, 6);
        // A check equal to the header would read as the start of a frame.
        if (check == 0xA5)
            check = 0x5A;
        f.set(7, check);
    } else {
        f.set(3, 0x01).set(4, args.out).set(5, args.in).set(6, 0x01);
        f.set(7, f.sum(0, 6));
    }
    return sendOne(f);
}

} // namespace

std::vector<BrandEntry> a5Family()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
