// Teching: the input, a letter, the output, an optional full stop.
//
//   | IN | S | OUT | T |      "3V5."
//
//   IN, OUT  numbers, rendered per row: dec (1-3 digits), binary bytes, or one/two digits
//   S        one letter per row ("V", "X", "B", "G")
//   T        "." or nothing; Trutom sends a 00 byte after it

#include "text_families_a.h"

namespace velmora::text_a {

namespace {

enum class Numbers {
    Dec,     // decimal text of any length
    Binary,  // the number itself as one byte
    UpToTwo, // '0'+n below 10, else '0'+n\10 and '0'+n mod 10 (two wide, past '9' from 100)
};

struct TechingRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    char s;
    std::string_view t;
    Numbers numbers = Numbers::Dec;
    bool nulAfter = false;
};

// clang-format off
constexpr TechingRow kRows[] = {
    {.kind = MatrixKind::AV, .index = 34, .brand = "Teching", .s = 'V', .t = "."},
    {.kind = MatrixKind::VGA, .index = 11, .brand = "Teching", .s = 'V', .t = "."},
    {.kind = MatrixKind::DVI, .index = 12, .brand = "LeBo120910", .s = 'V', .t = "."},
    {.kind = MatrixKind::DVI, .index = 16, .brand = "Teching", .s = 'V', .t = "."},
    {.kind = MatrixKind::HDMI, .index = 1, .brand = "Teching", .s = 'V', .t = "."},
    {.kind = MatrixKind::VGA, .index = 49, .brand = "Teching2", .s = 'V', .t = ""},
    {.kind = MatrixKind::DVI, .index = 18, .brand = "Teching2", .s = 'V', .t = ""},
    {.kind = MatrixKind::HDMI, .index = 6, .brand = "Teching2", .s = 'V', .t = ""},
    // Same as Teching2 below 100; its numbers stay at most two characters wide.
    {.kind = MatrixKind::VGA, .index = 27, .brand = "YouSe", .s = 'V', .t = "", .numbers = Numbers::UpToTwo},
    {.kind = MatrixKind::DVI, .index = 3, .brand = "CHM-88M", .s = 'X', .t = "."},
    {.kind = MatrixKind::DVI, .index = 20, .brand = "Teching3", .s = 'X', .t = "."},
    {.kind = MatrixKind::VGA, .index = 18, .brand = "HMTMatrix", .s = 'B', .t = "."},
    // One byte longer than its text: a trailing 00.
    {.kind = MatrixKind::VGA, .index = 20, .brand = "Trutom", .s = 'G', .t = ".", .nulAfter = true},
    // Always four bytes: the numbers go out as bytes between the letters.
    {.kind = MatrixKind::VGA, .index = 7, .brand = "CREATEK", .s = 'V', .t = ".", .numbers = Numbers::Binary},
};
// clang-format on

void number(Frame& f, Numbers how, long n)
{
    switch (how) {
    case Numbers::Dec:
        f.dec(n);
        return;
    case Numbers::Binary:
        f.push(n);
        return;
    case Numbers::UpToTwo:
        if (n >= 0 && n < 10)
            f.push(0x30 + n);
        else
            f.d2(n);
        return;
    }
}

Frame techingFrame(const TechingRow& row, const SwitchArgs& args)
{
    Frame f;
    number(f, row.numbers, args.in);
    f.push(row.s);
    number(f, row.numbers, args.out);
    f.text(row.t);
    if (row.nulAfter)
        f.push(0x00);
    return f;
}

} // namespace

std::vector<BrandEntry> techingFamily()
{
    return familyEntries(kRows, techingFrame);
}

} // namespace velmora::text_a
