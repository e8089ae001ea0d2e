// YMatrix: "!255:G" dec(IN) "*" dec(OUT) "~" 0D, 11 to 15 bytes; the "255" is constant text.

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

struct YMatrixRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
};

constexpr YMatrixRow kRows[]{
    {.kind = MatrixKind::AV, .index = 25, .brand = "YMatrix"},
    {.kind = MatrixKind::VGA, .index = 14, .brand = "XJMatrix"},
};

Frame yMatrixFrame(const YMatrixRow&, const SwitchArgs& args)
{
    Frame f;
    f.text("!255:G").dec(args.in).text("*").dec(args.out).text("~").push(0x0D);
    return f;
}

} // namespace

std::vector<BrandEntry> yMatrixEntries()
{
    return familyEntries(kRows, yMatrixFrame);
}

} // namespace velmora::text_b
