// SITO: the input, then 00 81, then the output.
//
//   S     HH II 00 81 OO 00 YY SS [FF]     SS = SUM(1..6); FF only where the row says
//   N     II 00 00 81 OO 00 SS 00          SS = SUM(1..5), byte 0 left out
//   two   HH 00 00 80 OO 00 YY SS FF       then, 500 ms later, in the same array,
//         HH II 00 81 OO 00 YY SS FF       the S frame
//
//   HH the member's header, II and OO input and output as they are, YY 00 or the device
//   address. No check covers byte 0 or the trailing FF.

#include "binary_families_a.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

enum class Layout { S, N, TwoFrames };

struct SitoRow {
    MatrixKind kind;
    int index;
    std::string_view brand;
    Layout layout;
    std::uint8_t h = 0x00;   // S and two frames
    bool yAddr = false;      // byte 6 carries the address, else 00
    bool trailingFF = false; // a ninth byte FF
};

// clang-format off
constexpr std::array kRows{
    SitoRow{.kind = MatrixKind::AV,  .index = 62, .brand = "SITO",           .layout = Layout::S, .h = 0xFF},
    SitoRow{.kind = MatrixKind::VGA, .index = 46, .brand = "SITO",           .layout = Layout::S, .h = 0xFF},
    SitoRow{.kind = MatrixKind::AV,  .index = 50, .brand = "ADT9096x",       .layout = Layout::S, .h = 0xF8},
    SitoRow{.kind = MatrixKind::AV,  .index = 3,  .brand = "ADT8096x",       .layout = Layout::S, .h = 0xF8,
            .trailingFF = true},
    SitoRow{.kind = MatrixKind::AV,  .index = 44, .brand = "CangLong120828", .layout = Layout::S, .h = 0xF8,
            .trailingFF = true},
    SitoRow{.kind = MatrixKind::AV,  .index = 47, .brand = "ADT8200",        .layout = Layout::S, .h = 0xFA,
            .yAddr = true},
    SitoRow{.kind = MatrixKind::AV,  .index = 61, .brand = "AE",             .layout = Layout::S, .h = 0xA5,
            .yAddr = true},
    // First the output with no input (80 in place of 81), then the full route.
    SitoRow{.kind = MatrixKind::AV,  .index = 39, .brand = "MMTMatrix",      .layout = Layout::TwoFrames, .h = 0xF8,
            .trailingFF = true},
    SitoRow{.kind = MatrixKind::AV,  .index = 52, .brand = "ANCEND",         .layout = Layout::N},
};
// clang-format on

constexpr int kTwoFramesWaitMs = 500;

// The S layout in place: every byte set again, so a reused array holds only this frame's values.
void fillS(Frame& f, const SitoRow& row, long in, long code, const SwitchArgs& args)
{
    f.set(0, row.h).set(1, in).set(2, 0x00).set(3, code).set(4, args.out).set(5, 0x00);
    f.set(6, row.yAddr ? args.addr : 0x00);
    f.set(7, f.sum(1, 6));
    if (row.trailingFF)
        f.set(8, 0xFF);
}

SwitchPlan build(const SitoRow& row, const SwitchArgs& args)
{
    switch (row.layout) {
    case Layout::S: {
        Frame f(row.trailingFF ? 9 : 8);
        fillS(f, row, args.in, 0x81, args);
        return sendOne(f);
    }
    case Layout::N: {
        Frame f(8);
        f.set(0, args.in).set(1, 0x00).set(2, 0x00).set(3, 0x81).set(4, args.out).set(5, 0x00);
        f.set(6, f.sum(1, 5)).set(7, 0x00);
        return sendOne(f);
    }
    case Layout::TwoFrames: {
        Frame f(row.trailingFF ? 9 : 8);
        fillS(f, row, 0x00, 0x80, args);
        SwitchPlan plan;
        plan.send(f).wait(kTwoFramesWaitMs);
        Frame second = f;
        fillS(second, row, args.in, 0x81, args);
        plan.send(second);
        return plan;
    }
    }
    return {};
}

} // namespace

std::vector<BrandEntry> sitoFamily()
{
    return familyEntries(kRows, build);
}

} // namespace velmora
