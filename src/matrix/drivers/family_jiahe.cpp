// JIAHE: the input and the output as three digits each, between constant texts.
//
//   | H | n(IN) | M | n(OUT) | T |
//     H, M, T   ""  "V" "."   or   "^SWI" "" "$"
//     n         d3 or p3; the two agree for every number 0..255

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

struct JiaheRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::string_view head;
    std::string_view mid;
    std::string_view tail;
    Render n;
};

constexpr JiaheRow kRows[]{
    {.kind = MatrixKind::VGA,
     .index = 47,
     .brand = "JIAHE",
     .head = "",
     .mid = "V",
     .tail = ".",
     .n = &Frame::d3},
    {.kind = MatrixKind::HDMI,
     .index = 11,
     .brand = "Teching3",
     .head = "",
     .mid = "V",
     .tail = ".",
     .n = &Frame::d3},
    {.kind = MatrixKind::VGA,
     .index = 50,
     .brand = "PC-VGA",
     .head = "^SWI",
     .mid = "",
     .tail = "$",
     .n = &Frame::p3},
    {.kind = MatrixKind::VGA,
     .index = 52,
     .brand = "MoLong",
     .head = "^SWI",
     .mid = "",
     .tail = "$",
     .n = &Frame::d3},
};

Frame jiaheFrame(const JiaheRow& row, const SwitchArgs& args)
{
    Frame f;
    (f.text(row.head).*row.n)(args.in);
    (f.text(row.mid).*row.n)(args.out);
    f.text(row.tail);
    return f;
}

} // namespace

std::vector<BrandEntry> jiaheEntries()
{
    return familyEntries(kRows, jiaheFrame);
}

} // namespace velmora::text_b
