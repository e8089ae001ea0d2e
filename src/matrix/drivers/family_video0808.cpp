// VIDEO0808: header F4 and the byte 21, five layouts.
//
//   V7   F4 II 21 OO AA 00 SS              SS = SUM(1..5)
//   V8   F4 II 21 OO AA 00 SS 00
//   VX   F4 II 21 OO AA 00 XX 00 [4D]      XX = SUM(1..5) xor 4D; 4D only where the row says
//   V10  F4 00 II 21 OO AA K1 K2 K3 SS     SS = SUM(1..8)
//   VF   F4 PP 21 QQ 00 0F AA SS           SS = SUM(1..6); PP QQ = z(IN) OUT, or OUT IN
//
//   II input, OO output, AA device address; every byte binary.

#include "binary_families_a.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

enum class Layout { V7, V8, VX, V10, VF };

struct Video0808Row {
    MatrixKind kind;
    int index;
    std::string_view brand;
    Layout layout;
    std::array<std::uint8_t, 3> k{}; // V10's K1 K2 K3
    bool trailing4D = false;         // VX: a ninth byte 4D
    bool outFirst = false;           // VF: OUT then IN, both as they are
};

// clang-format off
constexpr std::array kRows{
    Video0808Row{.kind = MatrixKind::AV,  .index = 1,  .brand = "BaoAnTong",   .layout = Layout::V7},
    Video0808Row{.kind = MatrixKind::AV,  .index = 41, .brand = "LeBo",        .layout = Layout::V7},
    Video0808Row{.kind = MatrixKind::VGA, .index = 1,  .brand = "VIDEO0808",   .layout = Layout::V7},
    Video0808Row{.kind = MatrixKind::AV,  .index = 13, .brand = "ChirKing",    .layout = Layout::V8},
    Video0808Row{.kind = MatrixKind::AV,  .index = 53, .brand = "麦卡伦2",     .layout = Layout::VX},
    Video0808Row{.kind = MatrixKind::AV,  .index = 59, .brand = "AnDiWeiShi",  .layout = Layout::VX,
                 .trailing4D = true},
    Video0808Row{.kind = MatrixKind::AV,  .index = 30, .brand = "YSMatrix",    .layout = Layout::V10},
    Video0808Row{.kind = MatrixKind::VGA, .index = 36, .brand = "MyTech",      .layout = Layout::V10},
    // AV's MyTech: the same layout with a fixed tail of its own.
    Video0808Row{.kind = MatrixKind::AV,  .index = 7,  .brand = "MyTech",      .layout = Layout::V10,
                 .k = {0x01, 0x01, 0x29}},
    Video0808Row{.kind = MatrixKind::AV,  .index = 33, .brand = "BATMatrix",   .layout = Layout::VF},
    Video0808Row{.kind = MatrixKind::AV,  .index = 57, .brand = "JIAHE",       .layout = Layout::VF},
    // Output first, and neither number counted from 0.
    Video0808Row{.kind = MatrixKind::AV,  .index = 40, .brand = "JuHongLiGao", .layout = Layout::VF,
                 .outFirst = true},
};
// clang-format on

SwitchPlan build(const Video0808Row& row, const SwitchArgs& args)
{
    switch (row.layout) {
    case Layout::V7:
    case Layout::V8:
    case Layout::VX: {
        const std::size_t length = row.layout == Layout::V7 ? 7 : row.trailing4D ? 9 : 8;
        Frame f(length);
        f.set(0, 0xF4).set(1, args.in).set(2, 0x21).set(3, args.out).set(4, args.addr).set(5, 0x00);
        f.set(6, row.layout == Layout::VX ? (f.sum(1, 5) ^ 0x4D) : f.sum(1, 5));
        if (length > 7)
            f.set(7, 0x00);
        if (row.trailing4D)
            f.set(8, 0x4D);
        return sendOne(f);
    }
    case Layout::V10: {
        Frame f(10);
        f.set(0, 0xF4).set(1, 0x00).set(2, args.in).set(3, 0x21).set(4, args.out).set(5, args.addr);
        f.set(6, row.k[0]).set(7, row.k[1]).set(8, row.k[2]);
        f.set(9, f.sum(1, 8));
        return sendOne(f);
    }
    case Layout::VF: {
        Frame f(8);
        f.set(0, 0xF4);
        if (row.outFirst)
            f.set(1, args.out).set(2, 0x21).set(3, args.in);
        else
            f.setZ(1, args.in).set(2, 0x21).set(3, args.out);
        f.set(4, 0x00).set(5, 0x0F).set(6, args.addr);
        f.set(7, f.sum(1, 6));
        return sendOne(f);
    }
    }
    return {};
}

} // namespace

std::vector<BrandEntry> video0808Family()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
