/*
 * Records the sends and waits of one command as ordered steps. A failed frame stops the plan for
 * good: later sends and waits are ignored, while the steps already recorded stay.
 */
#include "switch_plan.h"

namespace velmora {

SwitchPlan& SwitchPlan::send(const Frame& frame)
{
    if (stopped_)
        return *this;
    if (frame.failed()) {
        stopped_ = true;
        return *this;
    }
    steps_.push_back({PlanStep::Type::Send, frame.bytes(), 0});
    return *this;
}

SwitchPlan& SwitchPlan::wait(int ms)
{
    if (!stopped_)
        steps_.push_back({PlanStep::Type::WaitMs, {}, ms});
    return *this;
}

SwitchPlan& SwitchPlan::waitMatrixDelay()
{
    if (!stopped_)
        steps_.push_back({PlanStep::Type::WaitMatrixDelay, {}, 0});
    return *this;
}

// Waits are left out, so the timing is lost.
std::vector<FrameBytes> SwitchPlan::frames() const
{
    std::vector<FrameBytes> out;
    for (const auto& s : steps_)
        if (s.type == PlanStep::Type::Send)
            out.push_back(s.frame);
    return out;
}

} // namespace velmora
