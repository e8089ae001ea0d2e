// JCMatrix: the output before the input.
//
//   | H | OUT | M | IN | "!" |      "*05<03!", "B05<03!"
//
//   H        "*", or ltr(A): the character 0x41 + A ("A" for address 0)
//   OUT, IN  d2 (always two wide) or p2 (three digits from 100 up), per row
//   M        "<" or "["

#include "text_families_a.h"

namespace velmora::text_a {

namespace {

enum class Head { Star, Ltr };
enum class Numbers { D2, P2 };

struct JcmatrixRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    // The defaults are the plain layout: "*", d2, "<".
    Head h = Head::Star;
    Numbers numbers = Numbers::D2;
    char m = '<';
};

// clang-format off
constexpr JcmatrixRow kRows[] = {
    {.kind = MatrixKind::AV, .index = 12, .brand = "JCMatrix"},
    {.kind = MatrixKind::VGA, .index = 6, .brand = "HMT"},
    {.kind = MatrixKind::DVI, .index = 23, .brand = "JCMatrix"},
    {.kind = MatrixKind::HDMI, .index = 7, .brand = "JCMatrix"},
    {.kind = MatrixKind::VGA, .index = 17, .brand = "JCMatrix", .numbers = Numbers::P2},
    {.kind = MatrixKind::AV, .index = 22, .brand = "Trufeel2", .h = Head::Ltr, .numbers = Numbers::P2},
    {.kind = MatrixKind::VGA, .index = 13, .brand = "Trufeel2", .h = Head::Ltr, .numbers = Numbers::P2},
    {.kind = MatrixKind::AV, .index = 43, .brand = "LXD", .h = Head::Ltr, .numbers = Numbers::P2, .m = '['},
};
// clang-format on

void number(Frame& f, Numbers how, long n)
{
    if (how == Numbers::D2)
        f.d2(n);
    else
        f.p2(n);
}

Frame jcmatrixFrame(const JcmatrixRow& row, const SwitchArgs& args)
{
    Frame f;
    if (row.h == Head::Star)
        f.text("*");
    else
        // Past address 190 the code leaves the byte and the frame is dropped; a negative
        // address is no address at all.
        f.push(args.addr < 0 ? -1 : 0x41 + args.addr);
    number(f, row.numbers, args.out);
    f.push(row.m);
    number(f, row.numbers, args.in);
    f.text("!");
    return f;
}

} // namespace

std::vector<BrandEntry> jcmatrixFamily()
{
    return familyEntries(kRows, jcmatrixFrame);
}

} // namespace velmora::text_a
