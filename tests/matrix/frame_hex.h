#pragma once

// Readable hex rows for frame tables: hex("F4 03 21") and back.

#include "matrix/drivers/switch_plan.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {

inline FrameBytes hex(const std::string& row)
{
    FrameBytes out;
    std::istringstream in(row);
    std::string byte;
    while (in >> byte)
        out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

// ASCII text as the bytes it is sent as.
inline FrameBytes ascii(const std::string& text)
{
    return FrameBytes(text.begin(), text.end());
}

inline std::string toHex(const FrameBytes& bytes)
{
    std::string out;
    char buf[4];
    for (auto b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        if (!out.empty())
            out += ' ';
        out += buf;
    }
    return out;
}

// The frames a plan sends, one hex row each, for readable failures.
inline std::vector<std::string> frameRows(const SwitchPlan& plan)
{
    std::vector<std::string> rows;
    for (const auto& f : plan.frames())
        rows.push_back(toHex(f));
    return rows;
}

} // namespace velmora::testing
