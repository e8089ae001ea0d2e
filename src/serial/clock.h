#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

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

// Returns after at least ms milliseconds on the clock, handling interface events meanwhile in a
// nested event loop. The thread sleeps instead of spinning. A wait of 0 or less returns at once.
// Paced batches never wait in it (see paced_batch.h): a handler run inside such a wait would run
// whole before the rest of the waiting one. Needs the application object.
void DelayMs(const MsClock& clock, std::int32_t ms);

using SteadyTime = std::chrono::steady_clock::time_point;

// Calls its handler from the interface's own event loop once the steady (monotonic) clock has
// reached the deadline, never before it; no nested loop, no spinning. On Linux a kernel timer aimed
// at the absolute deadline; elsewhere the event loop's precise timer, re-armed until the deadline.
// Needs the application object when started.
class DeadlineTimer {
public:
    explicit DeadlineTimer(std::function<void()> fired);
    ~DeadlineTimer();
    DeadlineTimer(const DeadlineTimer&) = delete;
    DeadlineTimer& operator=(const DeadlineTimer&) = delete;

    // Replaces any deadline set before.
    void start(SteadyTime deadline);
    void stop();
    bool isActive() const { return active_; }

private:
    struct Impl;
    void fire();

    std::function<void()> fired_;
    std::unique_ptr<Impl> impl_;
    SteadyTime deadline_{};
    bool active_ = false;
};

} // namespace velmora
