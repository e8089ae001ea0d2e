#pragma once

// The binary families SISO, GKD, Quendra, Mcom, ROHA, TC8800, ShenLing and the single binary
// layouts next to them. Each family file holds one builder and a table of its members' rows.

#include "families.h"

#include <cstdint>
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

std::vector<BrandEntry> sisoEntries();
std::vector<BrandEntry> gkdEntries();
std::vector<BrandEntry> quendraEntries();
std::vector<BrandEntry> mcomEntries();
std::vector<BrandEntry> rohaEntries();
std::vector<BrandEntry> tc8800Entries();
std::vector<BrandEntry> shenLingEntries();
std::vector<BrandEntry> singleEntries();

} // namespace velmora::binary_b
