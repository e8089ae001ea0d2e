// Letter: the output counted from "@" and the input counted from "0", one byte each.
//
//   | 40+OUT | S | 30+IN | T |
//     S, T   "@" "!"   or   "" 0D 0A
//   The sums are plain bytes, not characters: an output from 192 up or an input from 208 up
//   passes FF and nothing is sent.

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

struct LetterRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::string_view sep;
    std::string_view tail;
};

constexpr LetterRow kRows[]{
    {.kind = MatrixKind::HDMI, .index = 4, .brand = "WUZHOU2", .sep = "@", .tail = "!"},
    {.kind = MatrixKind::VGA, .index = 26, .brand = "XinShiMei", .sep = "", .tail = "\r\n"},
    {.kind = MatrixKind::VGA, .index = 31, .brand = "VGA121015", .sep = "", .tail = "\r\n"},
};

Frame letterFrame(const LetterRow& row, const SwitchArgs& args)
{
    Frame f;
    f.push(0x40 + args.out).text(row.sep).push(0x30 + args.in).text(row.tail);
    return f;
}

} // namespace

std::vector<BrandEntry> letterEntries()
{
    return familyEntries(kRows, letterFrame);
}

} // namespace velmora::text_b
