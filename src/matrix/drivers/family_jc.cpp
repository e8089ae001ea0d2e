// JC: "*I" dec(IN) "O" dec(OUT) T, 7 to 11 bytes.
//     T   "+!" or "(!"

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

// Turns a table of brands into entries that share one frame builder, jcFrame; the rows differ on
// the wire only in their closing text.
struct JcRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::string_view tail;
};

constexpr JcRow kRows[]{
    {.kind = MatrixKind::AV, .index = 51, .brand = "JC", .tail = "+!"},
    {.kind = MatrixKind::VGA, .index = 33, .brand = "JC", .tail = "(!"},
    {.kind = MatrixKind::VGA, .index = 39, .brand = "JC2", .tail = "(!"},
};

Frame jcFrame(const JcRow& row, const SwitchArgs& args)
{
    Frame f;
    // Input 3 and output 12 give "*I3O12+!" for the AV row; the numbers are not padded, so the
    // frame length varies.
    f.text("*I").dec(args.in).text("O").dec(args.out).text(row.tail);
    return f;
}

} // namespace

std::vector<BrandEntry> jcEntries()
{
    return familyEntries(kRows, jcFrame);
}

} // namespace velmora::text_b
