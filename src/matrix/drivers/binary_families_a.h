#pragma once

// The binary families of group A, one file each, and the way their member tables become entries.

#include "switch_plan.h"

#include <span>
#include <vector>

namespace velmora {

std::vector<BrandEntry> video0808Family();
std::vector<BrandEntry> sitoFamily();
std::vector<BrandEntry> iMatrixFamily();
std::vector<BrandEntry> a5Family();
std::vector<BrandEntry> foreTellFamily();
std::vector<BrandEntry> keWeiQiFamily();
std::vector<BrandEntry> ymvga0404Family();
// Vinet, ACMatrix and IM44_IM88: layouts of their own.
std::vector<BrandEntry> binarySingles();

// The plan of a one-frame command.
inline SwitchPlan sendOne(const Frame& frame)
{
    SwitchPlan plan;
    plan.send(frame);
    return plan;
}

// One entry per row: the family's builder bound to the row's variant bytes. A row names its
// position with kind, index and brand (the brand text as the list shows it).
template <typename Row, typename Build>
std::vector<BrandEntry> familyEntries(std::span<const Row> rows, Build build)
{
    std::vector<BrandEntry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows)
        entries.push_back({row.kind, row.index, row.brand,
                           [row, build](const SwitchArgs& args) { return build(row, args); }});
    return entries;
}

} // namespace velmora
