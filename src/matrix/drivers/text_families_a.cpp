/*
 * Joins the entries of the short ASCII families into one list, family by family, moving each from
 * its family's temporary vector.
 */
#include "text_families_a.h"
#include "families.h"

namespace velmora {

std::vector<BrandEntry> textFamiliesA()
{
    std::vector<BrandEntry> entries;
    for (auto family : {text_a::techingFamily, text_a::jcmatrixFamily, text_a::jxjFamily, text_a::itavFamily,
                        text_a::extronFamily, text_a::loftyFamily})
        for (auto& e : family())
            entries.push_back(std::move(e));
    return entries;
}

} // namespace velmora
