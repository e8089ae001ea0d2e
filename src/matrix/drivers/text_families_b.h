#pragma once

// The short text commands: one file per frame family, the entries with a layout of their own
// together. Each family is a table of variant rows and one builder; text_families_b.cpp joins them.

#include "switch_plan.h"

#include <cstddef>
#include <vector>

namespace velmora::text_b {

std::vector<BrandEntry> toptronEntries();
std::vector<BrandEntry> huaTongEntries();
std::vector<BrandEntry> jiaheEntries();
std::vector<BrandEntry> letterEntries();
std::vector<BrandEntry> infinovaEntries();
std::vector<BrandEntry> jcEntries();
std::vector<BrandEntry> irCodeEntries();
std::vector<BrandEntry> redAppleEntries();
std::vector<BrandEntry> yMatrixEntries();
std::vector<BrandEntry> singleEntries();

// Renders one number field: &Frame::dec, &Frame::d2, &Frame::p3, ...
using Render = Frame& (Frame::*)(long);

// One entry per row, built by the family's builder from the row and the call's arguments.
template <typename Row, std::size_t N>
std::vector<BrandEntry> entriesOf(const Row (&rows)[N], SwitchPlan (*plan)(const Row&, const SwitchArgs&))
{
    std::vector<BrandEntry> out;
    for (const Row& row : rows)
        out.push_back({row.kind, row.index, row.brand,
                       [row, plan](const SwitchArgs& args) { return plan(row, args); }});
    return out;
}

// Most layouts are a single frame.
template <typename Row, std::size_t N>
std::vector<BrandEntry> entriesOf(const Row (&rows)[N], Frame (*frame)(const Row&, const SwitchArgs&))
{
    std::vector<BrandEntry> out;
    for (const Row& row : rows)
        out.push_back({row.kind, row.index, row.brand, [row, frame](const SwitchArgs& args) {
                           SwitchPlan plan;
                           plan.send(frame(row, args));
                           return plan;
                       }});
    return out;
}

} // namespace velmora::text_b
