// LOFTY: input and output separated by commas, a letter after them.
//
//   | open | dec(IN) | "," | dec(OUT) | "," | L | close |      "3,5,V", "<3,5,B>"
//
//   open, close   "" and "", or "<" and ">"
//   L             "V" or "B"

#include "text_families_a.h"

namespace velmora::text_a {

namespace {

struct LoftyRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::string_view open;
    char l;
    std::string_view close;
};

// clang-format off
constexpr LoftyRow kRows[] = {
    {.kind = MatrixKind::DVI, .index = 4, .brand = "LOFTY", .open = "", .l = 'V', .close = ""},
    {.kind = MatrixKind::VGA, .index = 45, .brand = "YunBang_VGA", .open = "", .l = 'V', .close = ""},
    {.kind = MatrixKind::VGA, .index = 32, .brand = "ShiTou", .open = "<", .l = 'B', .close = ">"},
};
// clang-format on

Frame loftyFrame(const LoftyRow& row, const SwitchArgs& args)
{
    Frame f;
    f.text(row.open).dec(args.in).text(",").dec(args.out).text(",").push(row.l).text(row.close);
    return f;
}

} // namespace

std::vector<BrandEntry> loftyFamily()
{
    return familyEntries(kRows, loftyFrame);
}

} // namespace velmora::text_a
