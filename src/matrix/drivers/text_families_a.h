#pragma once

// The short ASCII command families: one table of variant rows per family, one frame builder each.

#include "switch_plan.h"

#include <span>
#include <vector>

namespace velmora::text_a {

std::vector<BrandEntry> techingFamily();
std::vector<BrandEntry> jcmatrixFamily();
std::vector<BrandEntry> jxjFamily();
std::vector<BrandEntry> itavFamily();
std::vector<BrandEntry> extronFamily();
std::vector<BrandEntry> loftyFamily();

// One single-frame entry per row. Rows live in static tables, so the builders keep a pointer.
template <typename Row>
std::vector<BrandEntry> entriesOf(std::span<const Row> rows, Frame (*frame)(const Row&, const SwitchArgs&))
{
    std::vector<BrandEntry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows)
        entries.push_back({row.kind, row.index, row.brand, [row = &row, frame](const SwitchArgs& args) {
                               SwitchPlan plan;
                               plan.send(frame(*row, args));
                               return plan;
                           }});
    return entries;
}

} // namespace velmora::text_a
