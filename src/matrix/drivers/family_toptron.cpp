// TOPTRON: a prefix, the input, a letter, the output.
//
//   | P | "V" | n(IN) | S | n(OUT) |
//     P     "00", or n(A) for the rows that carry the address
//     S     "V" or "M"
//     n     d2, always two characters; one row uses p2 for all three numbers, so its frame grows
//           by a character for each number from 100 up

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

struct ToptronRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    bool address;
    std::string_view s;
    Render n;
};

constexpr ToptronRow kRows[]{
    {.kind = MatrixKind::AV, .index = 63, .brand = "SMATO-V3", .address = false, .s = "V", .n = &Frame::d2},
    {.kind = MatrixKind::VGA, .index = 41, .brand = "SMATO-V3", .address = false, .s = "V", .n = &Frame::d2},
    {.kind = MatrixKind::VGA, .index = 15, .brand = "TOPTRON", .address = false, .s = "M", .n = &Frame::d2},
    {.kind = MatrixKind::VGA, .index = 51, .brand = "AE", .address = false, .s = "M", .n = &Frame::d2},
    {.kind = MatrixKind::VGA, .index = 21, .brand = "FTMatrix", .address = true, .s = "V", .n = &Frame::d2},
    {.kind = MatrixKind::VGA, .index = 34, .brand = "VGA130116", .address = true, .s = "V", .n = &Frame::p2},
};

Frame toptronFrame(const ToptronRow& row, const SwitchArgs& args)
{
    Frame f;
    if (row.address)
        (f.checkByte(args.addr).*row.n)(args.addr);
    else
        f.text("00");
    f.text("V");
    (f.*row.n)(args.in);
    f.text(row.s);
    (f.*row.n)(args.out);
    return f;
}

} // namespace

std::vector<BrandEntry> toptronEntries()
{
    return familyEntries(kRows, toptronFrame);
}

} // namespace velmora::text_b
