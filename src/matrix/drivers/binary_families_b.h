#pragma once

// The binary families SISO, GKD, Quendra, Mcom, ROHA, TC8800, ShenLing and the single binary
// layouts next to them. Each family file holds one builder and a table of its members' rows.

#include "switch_plan.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora::binary_b {

// A byte that differs between the members of a family: a constant, or the device address.
struct VarByte {
    bool isAddr = false;
    std::uint8_t value = 0;

    long of(const SwitchArgs& args) const { return isAddr ? args.addr : value; }
};

inline constexpr VarByte kAddr{.isAddr = true};
constexpr VarByte byte(std::uint8_t value)
{
    return {.value = value};
}

// One entry per row, each sending the single frame that build(row, args) returns.
template <class Row, class Build>
std::vector<BrandEntry> singleFrameEntries(std::span<const Row> rows, Build build)
{
    std::vector<BrandEntry> entries;
    for (const Row& row : rows)
        entries.push_back({row.kind, row.index, row.brand, [row, build](const SwitchArgs& args) {
                               SwitchPlan plan;
                               plan.send(build(row, args));
                               return plan;
                           }});
    return entries;
}

std::vector<BrandEntry> sisoEntries();
std::vector<BrandEntry> gkdEntries();
std::vector<BrandEntry> quendraEntries();
std::vector<BrandEntry> mcomEntries();
std::vector<BrandEntry> rohaEntries();
std::vector<BrandEntry> tc8800Entries();
std::vector<BrandEntry> shenLingEntries();
std::vector<BrandEntry> singleEntries();

} // namespace velmora::binary_b
