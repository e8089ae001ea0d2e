#pragma once

// The four switching drivers: route one matrix input to one matrix output on the kind's switcher,
// in the protocol of the brand at its list position. Every frame goes to the kind's own sender.

#include "serial/serial_link.h"
#include "switch_plan.h"

#include <cstdint>

namespace velmora {

// Sends the plan's frames through the kind's sender, waiting between them as it says.
void runSwitchPlan(SerialLink& link, MatrixKind kind, const SwitchPlan& plan);

void switchMatrix(SerialLink& link, MatrixKind kind, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                  std::int16_t addr);

inline void SwitchAVMatrix(SerialLink& link, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                           std::int16_t addr)
{
    switchMatrix(link, MatrixKind::AV, in, out, brand, addr);
}
inline void SwitchVGAMatrix(SerialLink& link, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                            std::int16_t addr)
{
    switchMatrix(link, MatrixKind::VGA, in, out, brand, addr);
}
inline void SwitchDVIMatrix(SerialLink& link, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                            std::int16_t addr)
{
    switchMatrix(link, MatrixKind::DVI, in, out, brand, addr);
}
inline void SwitchHDMIMatrix(SerialLink& link, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                             std::int16_t addr)
{
    switchMatrix(link, MatrixKind::HDMI, in, out, brand, addr);
}

} // namespace velmora
