#pragma once

// The brand catalogue: for every kind, the list of brand texts in list order (the position is the
// brand's identity, what is stored and what selects the frame layout) and the builder of each.
// Position 0 is "NotUsed"; it and every position past the list build nothing.

#include "switch_plan.h"

#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// The brand texts of a kind's list, position 0 ("NotUsed") first.
std::span<const std::string_view> brandList(MatrixKind kind);

// The builder registered for the position, or nullptr for 0 and past the list.
const PlanBuilder* brandBuilder(MatrixKind kind, int index);

// Every registered entry, for the catalogue's own checks and the benchmark.
std::span<const BrandEntry> catalogueEntries();

// The plan of one switching command: empty for 0 and past the list.
SwitchPlan planSwitch(MatrixKind kind, int brand, const SwitchArgs& args);

} // namespace velmora
