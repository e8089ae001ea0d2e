#pragma once

// The frame families, each group registering the catalogue positions it builds.

#include "switch_plan.h"

#include <iterator>
#include <type_traits>
#include <vector>

namespace velmora {

// One entry per row of a family's member table: the family's builder bound to the row. A row
// names its position with kind, index and brand (the text as the list shows it); build(row, args)
// returns the command's plan, or its one frame.
template <typename Rows, typename Build> std::vector<BrandEntry> familyEntries(const Rows& rows, Build build)
{
    using Row = std::remove_cvref_t<decltype(*std::begin(rows))>;
    std::vector<BrandEntry> entries;
    for (const Row& row : rows) {
        entries.push_back({row.kind, row.index, row.brand, [row, build](const SwitchArgs& args) {
                               if constexpr (std::is_same_v<decltype(build(row, args)), SwitchPlan>) {
                                   return build(row, args);
                               } else {
                                   SwitchPlan plan;
                                   plan.send(build(row, args));
                                   return plan;
                               }
                           }});
    }
    return entries;
}

// VIDEO0808, IMatrix, KeWeiQi, A5, ForeTell, YMVGA0404, SITO and their single entries.
std::vector<BrandEntry> binaryFamiliesA();
// The remaining binary families.
std::vector<BrandEntry> binaryFamiliesB();
// Teching, JCMatrix, JXJ, ITAV, EXTRON, LOFTY.
std::vector<BrandEntry> textFamiliesA();
// The remaining text families and their single entries.
std::vector<BrandEntry> textFamiliesB();

} // namespace velmora
