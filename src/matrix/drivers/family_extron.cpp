// EXTRON: the SIS tie command.
//
//   | dec(IN) | "*" | dec(OUT) | T |      "3*5!"
//
//   T   "!" ties video and audio, "%" video only

#include "text_families_a.h"

namespace velmora::text_a {

namespace {

struct ExtronRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    char t;
};

// clang-format off
constexpr ExtronRow kRows[] = {
    {.kind = MatrixKind::VGA, .index = 55, .brand = "EXTRON", .t = '!'},
    {.kind = MatrixKind::HDMI, .index = 14, .brand = "EXTRON", .t = '!'},
    {.kind = MatrixKind::VGA, .index = 43, .brand = "VGA130930", .t = '%'},
    {.kind = MatrixKind::DVI, .index = 24, .brand = "DVI140819", .t = '%'},
    {.kind = MatrixKind::HDMI, .index = 13, .brand = "YingJia", .t = '%'},
};
// clang-format on

Frame extronFrame(const ExtronRow& row, const SwitchArgs& args)
{
    Frame f;
    f.dec(args.in).text("*").dec(args.out).push(row.t);
    return f;
}

} // namespace

std::vector<BrandEntry> extronFamily()
{
    return familyEntries(kRows, extronFrame);
}

} // namespace velmora::text_a
