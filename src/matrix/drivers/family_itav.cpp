// ITAV: ten characters, the address first.
//
//   | "@" | d2(A) | "," | d2(IN) | L | d2(OUT) | "!" |      "@01,03V05!"
//
//   L   "V" or "B", per row
//   d2  always two wide; from 100 up the first character passes "9" (100 -> ":0")

#include "text_families_a.h"

namespace velmora::text_a {

namespace {

struct ItavRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    char l;
};

// clang-format off
constexpr ItavRow kRows[] = {
    {.kind = MatrixKind::AV, .index = 31, .brand = "ITAV", .l = 'V'},
    {.kind = MatrixKind::AV, .index = 60, .brand = "ITAV", .l = 'V'},
    {.kind = MatrixKind::VGA, .index = 40, .brand = "ITAV", .l = 'V'},
    {.kind = MatrixKind::DVI, .index = 15, .brand = "ITAV", .l = 'V'},
    {.kind = MatrixKind::AV, .index = 17, .brand = "Jhlguard", .l = 'B'},
    {.kind = MatrixKind::VGA, .index = 10, .brand = "Jhlguard", .l = 'B'},
};
// clang-format on

Frame itavFrame(const ItavRow& row, const SwitchArgs& args)
{
    Frame f;
    f.text("@").checkByte(args.addr).d2(args.addr).text(",").d2(args.in).push(row.l).d2(args.out).text("!");
    return f;
}

} // namespace

std::vector<BrandEntry> itavFamily()
{
    return familyEntries(kRows, itavFrame);
}

} // namespace velmora::text_a
