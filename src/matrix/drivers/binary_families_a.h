#pragma once

// The binary families of group A, one file each, and the way their member tables become entries.

#include "families.h"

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

} // namespace velmora
