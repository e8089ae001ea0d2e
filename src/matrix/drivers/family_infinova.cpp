// Infinova: the output followed by "Ma", the input followed by "#a".
//
//   one frame:   | d2(OUT) "Ma" | d2(IN) "#a" |
//   two frames:  | dec(OUT) "Ma" |   wait MatrixDelayMs   | dec(IN) "#a" |
//   Each of the two frames is 3 to 5 bytes and goes out by itself, the output first.

#include "text_families_b.h"

namespace velmora::text_b {

namespace {

struct InfinovaRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    bool split;
    Render n;
};

constexpr InfinovaRow kRows[]{
    {.kind = MatrixKind::AV, .index = 14, .brand = "Infinova", .split = false, .n = &Frame::d2},
    {.kind = MatrixKind::AV, .index = 28, .brand = "TFMatrix", .split = true, .n = &Frame::dec},
    {.kind = MatrixKind::DVI, .index = 9, .brand = "YunTaiDa", .split = true, .n = &Frame::dec},
};

SwitchPlan infinovaPlan(const InfinovaRow& row, const SwitchArgs& args)
{
    auto output = [&](Frame& f) -> Frame& { return (f.*row.n)(args.out).text("Ma"); };
    auto input = [&](Frame& f) -> Frame& { return (f.*row.n)(args.in).text("#a"); };

    SwitchPlan plan;
    Frame first;
    if (row.split) {
        Frame second;
        plan.send(output(first)).waitMatrixDelay().send(input(second));
    } else {
        plan.send(input(output(first)));
    }
    return plan;
}

} // namespace

std::vector<BrandEntry> infinovaEntries()
{
    return familyEntries(kRows, infinovaPlan);
}

} // namespace velmora::text_b
