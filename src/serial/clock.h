#pragma once

#include <chrono>
#include <cstdint>

namespace velmora {

// The system's millisecond clock: a 32-bit count that wraps to zero after about 49.7 days.
class MsClock {
public:
    virtual std::uint32_t nowMs() const = 0;

protected:
    ~MsClock() = default;
};

class SystemClock final : public MsClock {
public:
    std::uint32_t nowMs() const override;
};

// The system clock moved by a fixed amount, so a test can stand just before the wrap.
class OffsetClock final : public MsClock {
public:
    explicit OffsetClock(std::uint32_t offset) : offset_(offset) {}
    std::uint32_t nowMs() const override;

private:
    std::uint32_t offset_;
};

// Returns after at least ms milliseconds on the clock, handling interface events meanwhile.
// The thread sleeps in the event loop instead of spinning. A wait of 0 or less returns at once.
// Needs the application object.
void DelayMs(const MsClock& clock, std::int32_t ms);

using SteadyTime = std::chrono::steady_clock::time_point;

// Returns once the steady clock has reached the deadline, never before it, handling interface
// events meanwhile. The wait sleeps in the event loop: on Linux on a kernel timer aimed early by
// the wakeups' usual lateness (a quarter of a millisecond at most), the rest awake; elsewhere on
// the event loop's timer, the last millisecond in a plain short sleep. A deadline already passed
// returns at once without handling events. False when the event loop was ended from outside (the
// program is ending). Needs the application object.
bool waitUntil(SteadyTime deadline);

} // namespace velmora
