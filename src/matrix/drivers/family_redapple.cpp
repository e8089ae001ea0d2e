// RedApple: 20 bytes, the output before the input.
//
//   | "A" | N | d3(OUT) | d4(IN) | "031000000B" |
//     N   "01", or d2(A mod 100): the address's last two decimal digits

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

struct RedAppleRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    bool address;
};

constexpr RedAppleRow kRows[]{
    {.kind = MatrixKind::AV, .index = 23, .brand = "RedApple", .address = false},
    {.kind = MatrixKind::AV, .index = 26, .brand = "MTMatrix", .address = true},
};

Frame redAppleFrame(const RedAppleRow& row, const SwitchArgs& args)
{
    Frame f;
    f.text("A");
    if (row.address)
        f.checkByte(args.addr).d2(args.addr % 100);
    else
        f.text("01");
    f.d3(args.out).d4(args.in).text("031000000B");
    return f;
}

} // namespace

std::vector<BrandEntry> redAppleEntries()
{
    return familyEntries(kRows, redAppleFrame);
}

} // namespace velmora::text_b
