/*
 * Joins the entries of eight binary_b builders into one vector; the catalogue reads it after group
 * A, so group A wins a shared position.
 */
#include "binary_families_b.h"

#include "families.h"

namespace velmora {

std::vector<BrandEntry> binaryFamiliesB()
{
    std::vector<BrandEntry> all;
    for (auto group :
         {binary_b::sisoEntries, binary_b::gkdEntries, binary_b::quendraEntries, binary_b::mcomEntries,
          binary_b::rohaEntries, binary_b::tc8800Entries, binary_b::shenLingEntries, binary_b::singleEntries})
        for (auto& entry : group())
            all.push_back(std::move(entry));
    return all;
}

} // namespace velmora
