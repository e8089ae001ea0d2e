#include "paced_batch.h"

#include "serial_link.h"

#include <algorithm>

namespace velmora {

PacedBatch::PacedBatch(SerialLink& link, QObject* window)
    : link_(link), window_(window), bound_(true), stepBegan_(std::chrono::steady_clock::now())
{
}

PacedBatch::PacedBatch(SerialLink& link)
    : link_(link), bound_(false), stepBegan_(std::chrono::steady_clock::now())
{
}

bool PacedBatch::goesOn() const
{
    return !link_.state().ProgramEnding && (!bound_ || window_);
}

bool PacedBatch::next(std::int32_t ms)
{
    if (!goesOn())
        return false;
    if (ms > 0) {
        const SteadyTime since = std::max(stepBegan_, link_.lastFrameSentAt());
        if (!waitUntil(since + std::chrono::milliseconds(ms)))
            return false;
    }
    stepBegan_ = std::chrono::steady_clock::now();
    return goesOn();
}

} // namespace velmora
