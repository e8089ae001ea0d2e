/*
 * Joins the entries of the text_b families into one list, in the order the functions are named,
 * each moved from its family's temporary vector.
 */
#include "text_families_b.h"
#include "families.h"

#include <utility>

namespace velmora {

std::vector<BrandEntry> textFamiliesB()
{
    using namespace text_b;
    std::vector<BrandEntry> all;
    for (auto group : {toptronEntries, huaTongEntries, jiaheEntries, letterEntries, infinovaEntries,
                       jcEntries, irCodeEntries, redAppleEntries, yMatrixEntries, singleEntries})
        for (auto& e : group())
            all.push_back(std::move(e));
    return all;
}

} // namespace velmora
