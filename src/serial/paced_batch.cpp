#include "paced_batch.h"

#include "serial_link.h"

#include <algorithm>

namespace velmora {

BatchRunner::BatchRunner(SerialLink& link) : link_(link), timer_([this] { advance(); }) {}

BatchRunner::~BatchRunner() = default;

void BatchRunner::run(PacedBatch batch)
{
    if (link_.state().ProgramEnding)
        return;
    const bool fresh = queue_.empty();
    queue_.push_back(std::move(batch));
    if (!fresh)
        return; // it starts when the ones before it have ended
    stepBegan_ = std::chrono::steady_clock::now();
    beginWait(false);
    advance();
}

void BatchRunner::continueWith(PacedSteps steps)
{
    if (!inStep_) {
        run(PacedBatch{std::move(steps), 0, nullptr, false, {}});
        return;
    }
    for (PacedStep& s : steps) {
        s.committed = true;
        continuation_.push_back(std::move(s));
    }
}

void BatchRunner::whenIdle(std::function<void()> f)
{
    if (idle())
        f();
    else
        idleWaiters_.push_back(std::move(f));
}

void BatchRunner::beginWait(bool afterAnotherBatch)
{
    const PacedBatch& b = queue_.front();
    afterAnotherBatch_ = afterAnotherBatch;
    delayMs_ = 0;
    if (!b.steps.empty() && b.steps.front().delayMs)
        delayMs_ = b.steps.front().delayMs();
    if (afterAnotherBatch)
        delayMs_ = std::max(delayMs_, b.paceMs);
}

void BatchRunner::stopAll()
{
    queue_.clear();
    continuation_.clear();
    timer_.stop();
}

void BatchRunner::advance()
{
    // A step in progress (a port message of its own may stand) holds its batch and every other.
    if (advancing_ || inStep_)
        return;
    advancing_ = true;
    while (!queue_.empty()) {
        if (link_.state().ProgramEnding) {
            stopAll();
            break;
        }
        PacedBatch& b = queue_.front();
        const bool ended = b.steps.empty();
        if (ended || (b.bound && !b.window && !b.steps.front().committed)) {
            std::function<void()> finished = ended ? std::move(b.finished) : nullptr;
            queue_.pop_front();
            if (!queue_.empty())
                beginWait(true);
            if (finished)
                finished();
            continue;
        }
        const SteadyTime now = std::chrono::steady_clock::now();
        const auto delay = std::chrono::milliseconds(delayMs_);
        // The first step after another batch counts its pace from that batch's last frame, and
        // comes no sooner than that batch's last step (a wait of its own, for the ID range).
        const SteadyTime deadline = afterAnotherBatch_
                                        ? std::max(stepBegan_, link_.lastFrameSentAt() + delay)
                                        : std::max(stepBegan_, link_.lastFrameSentAt()) + delay;
        if (now < deadline) {
            timer_.start(deadline);
            break;
        }
        PacedStep step = std::move(b.steps.front());
        b.steps.pop_front();
        stepBegan_ = now;
        afterAnotherBatch_ = false;
        inStep_ = true;
        if (step.run)
            step.run();
        inStep_ = false;
        // Nothing ends a batch while one of its steps runs, so the front one is still this one.
        PacedSteps& rest = queue_.front().steps;
        rest.insert(rest.begin(), std::make_move_iterator(continuation_.begin()),
                    std::make_move_iterator(continuation_.end()));
        continuation_.clear();
        beginWait(false);
    }
    advancing_ = false;
    if (queue_.empty()) {
        std::vector<std::function<void()>> waiters;
        waiters.swap(idleWaiters_);
        for (auto& f : waiters)
            f();
    }
}

} // namespace velmora
