// Binary layouts that no other entry shares:
//
//   AV 18   PanGu             BB A z(IN) z(OUT)
//   AV 21   PEMatrix          F6 A 01 OUT IN\100 IN%100 1F
//   AV 54   6601B             F0 F0 6E OUT IN X
//   VGA 25  LeBo              2D A 05 IN OUT
//   DVI 6   AIMatrix          23 A 00 03 04 z(OUT) z(IN) 56 FF
//   DVI 14  JuHongLiGao1230   80 00 IN 00 FF, wait 500 ms, 80 01 OUT 00 FF
//   HDMI 17 YingJia           C8 A5 06 02 IN OUT 55 AA
//
//   A        device address
//   z(n)     n-1, the byte left 00 for n = 0
//   IN\100   hundreds and remainder as plain binary bytes (not BCD)
//   X        XOR over bytes 1..4, the first F0 left out

#include "binary_families_b.h"

#include <array>

namespace velmora::binary_b {

namespace {

SwitchPlan single(const Frame& f)
{
    SwitchPlan plan;
    plan.send(f);
    return plan;
}

SwitchPlan panGu(const SwitchArgs& args)
{
    Frame f(4);
    f.set(0, 0xBB).set(1, args.addr).setZ(2, args.in).setZ(3, args.out);
    return single(f);
}

SwitchPlan peMatrix(const SwitchArgs& args)
{
    Frame f(7);
    f.set(0, 0xF6).set(1, args.addr).set(2, 0x01).set(3, args.out);
    f.set(4, args.in / 100).set(5, args.in % 100).set(6, 0x1F);
    return single(f);
}

SwitchPlan b6601(const SwitchArgs& args)
{
    Frame f(6);
    f.set(0, 0xF0).set(1, 0xF0).set(2, 0x6E).set(3, args.out).set(4, args.in);
    f.set(5, f.xorOf(1, 4));
    return single(f);
}

SwitchPlan leBo(const SwitchArgs& args)
{
    Frame f(5);
    f.set(0, 0x2D).set(1, args.addr).set(2, 0x05).set(3, args.in).set(4, args.out);
    return single(f);
}

SwitchPlan aiMatrix(const SwitchArgs& args)
{
    Frame f(9);
    f.set(0, 0x23).set(1, args.addr).set(2, 0x00).set(3, 0x03).set(4, 0x04);
    f.setZ(5, args.out).setZ(6, args.in).set(7, 0x56).set(8, 0xFF);
    return single(f);
}

// The switcher takes the input and the output in two commands; the second reuses the first's array.
SwitchPlan juHongLiGao1230(const SwitchArgs& args)
{
    SwitchPlan plan;
    Frame first(5);
    first.set(0, 0x80).set(1, 0x00).set(2, args.in).set(3, 0x00).set(4, 0xFF);
    plan.send(first).wait(500);
    Frame second = first;
    second.set(0, 0x80).set(1, 0x01).set(2, args.out).set(3, 0x00).set(4, 0xFF);
    plan.send(second);
    return plan;
}

SwitchPlan yingJia(const SwitchArgs& args)
{
    Frame f(8);
    f.set(0, 0xC8).set(1, 0xA5).set(2, 0x06).set(3, 0x02).set(4, args.in).set(5, args.out);
    f.set(6, 0x55).set(7, 0xAA);
    return single(f);
}

struct SingleRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    SwitchPlan (*build)(const SwitchArgs&);
};

// clang-format off
constexpr std::array<SingleRow, 7> kRows{{
    {.kind = MatrixKind::AV, .index = 18, .brand = "PanGu", .build = panGu},
    {.kind = MatrixKind::AV, .index = 21, .brand = "PEMatrix", .build = peMatrix},
    {.kind = MatrixKind::AV, .index = 54, .brand = "6601B", .build = b6601},
    {.kind = MatrixKind::VGA, .index = 25, .brand = "LeBo", .build = leBo},
    {.kind = MatrixKind::DVI, .index = 6, .brand = "AIMatrix", .build = aiMatrix},
    {.kind = MatrixKind::DVI, .index = 14, .brand = "JuHongLiGao1230", .build = juHongLiGao1230},
    {.kind = MatrixKind::HDMI, .index = 17, .brand = "YingJia", .build = yingJia},
}};
// clang-format on

} // namespace

std::vector<BrandEntry> singleEntries()
{
    std::vector<BrandEntry> entries;
    for (const SingleRow& row : kRows)
        entries.push_back({row.kind, row.index, row.brand, row.build});
    return entries;
}

} // namespace velmora::binary_b
