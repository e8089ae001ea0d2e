// ForeTell: header BB, eight bytes, AV only.
//
//   BB GG PP QQ 00 00 AA SS        SS = SUM(0..6), header included
//
//   AA device address. GG PP QQ by member:
//     as is   01  OUT     IN
//     z       01  z(OUT)  z(IN)
//     split   02  01      z(OUT)    then, 50 ms later, in the same array:
//             02  02      z(IN)     (z(0) writes nothing: QQ keeps z(OUT))

#include "binary_families_a.h"

#include <array>

namespace velmora {

namespace {

enum class Numbers { AsIs, Z, Split };

struct ForeTellRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    Numbers numbers;
};

// clang-format off
constexpr std::array kRows{
    ForeTellRow{.kind = MatrixKind::AV, .index = 4,  .brand = "ForeTell1",  .numbers = Numbers::AsIs},
    ForeTellRow{.kind = MatrixKind::AV, .index = 5,  .brand = "ForeTell2",  .numbers = Numbers::Z},
    // Output and input as two commands, 50 ms apart.
    ForeTellRow{.kind = MatrixKind::AV, .index = 36, .brand = "LeBo120823", .numbers = Numbers::Split},
};
// clang-format on

constexpr int kSplitWaitMs = 50;

void finish(Frame& f, long addr)
{
    f.set(4, 0x00).set(5, 0x00).set(6, addr);
    f.set(7, f.sum(0, 6));
}

SwitchPlan build(const ForeTellRow& row, const SwitchArgs& args)
{
    Frame f(8);
    f.set(0, 0xBB);
    switch (row.numbers) {
    case Numbers::AsIs:
        f.set(1, 0x01).set(2, args.out).set(3, args.in);
        break;
    case Numbers::Z:
        f.set(1, 0x01).setZ(2, args.out).setZ(3, args.in);
        break;
    case Numbers::Split: {
        f.set(1, 0x02).set(2, 0x01).setZ(3, args.out);
        finish(f, args.addr);
        SwitchPlan plan;
        plan.send(f).wait(kSplitWaitMs);
        // The second command reuses the first one's bytes; for IN 0 byte 3 is left as it was.
        Frame second = f;
        second.set(0, 0xBB).set(1, 0x02).set(2, 0x02).setZ(3, args.in);
        finish(second, args.addr);
        plan.send(second);
        return plan;
    }
    }
    finish(f, args.addr);
    return sendOne(f);
}

} // namespace

std::vector<BrandEntry> foreTellFamily()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
