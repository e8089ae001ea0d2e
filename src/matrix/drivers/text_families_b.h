#pragma once

// The short text commands: one file per frame family, the entries with a layout of their own
// together. Each family is a table of variant rows and one builder; text_families_b.cpp joins them.

#include "families.h"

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

} // namespace velmora::text_b
