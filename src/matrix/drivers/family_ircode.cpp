// IRcode: a code K of two characters, taken from the IrCodeTable by output (row) and input
// (column).
//
//   | H | K | T |
//     H, T   "a" ""   or   "cir " 0D 0A
//   With the output or the input outside 1..4, K is the two bytes 00 00 and the frame still goes out.

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

constexpr std::string_view kIrCodeTable[4][4]{
    {"09", "1D", "1F", "0D"}, // OUT 1, IN 1..4
    {"17", "12", "59", "08"}, // OUT 2
    {"5E", "06", "05", "03"}, // OUT 3
    {"18", "44", "0F", "51"}, // OUT 4
};

struct IrCodeRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    std::string_view head;
    std::string_view tail;
};

constexpr IrCodeRow kRows[]{
    {.kind = MatrixKind::HDMI, .index = 2, .brand = "WUZHOU", .head = "a", .tail = ""},
    {.kind = MatrixKind::HDMI, .index = 8, .brand = "XSM", .head = "cir ", .tail = "\r\n"},
};

Frame irCodeFrame(const IrCodeRow& row, const SwitchArgs& args)
{
    Frame f;
    f.text(row.head);
    if (args.out >= 1 && args.out <= 4 && args.in >= 1 && args.in <= 4)
        f.text(kIrCodeTable[args.out - 1][args.in - 1]);
    else
        f.push(0x00).push(0x00);
    f.text(row.tail);
    return f;
}

} // namespace

std::vector<BrandEntry> irCodeEntries()
{
    return familyEntries(kRows, irCodeFrame);
}

} // namespace velmora::text_b
