/*
 * Joins the entries of eight family builders into one vector; on a shared position the catalogue
 * keeps the entry that comes first.
 */
#include "binary_families_a.h"
#include "families.h"

namespace velmora {

std::vector<BrandEntry> binaryFamiliesA()
{
    std::vector<BrandEntry> all;
    for (auto family : {video0808Family, sitoFamily, iMatrixFamily, a5Family, foreTellFamily, keWeiQiFamily,
                        ymvga0404Family, binarySingles})
        for (auto& entry : family())
            all.push_back(std::move(entry));
    return all;
}

} // namespace velmora
