#pragma once

// Paced batches: lists of steps that each send a frame or two, with a delay before each step,
// run one batch at a time from the interface's own event loop by a timer aimed at each step's
// deadline. Nothing waits in a nested event loop, so a handler that runs meanwhile (a click, a
// message box of another action) never runs inside a batch's wait.
//
// The pace: the delay before a step counts from the last frame the link sent since the step
// before began (from that beginning when nothing was sent since), so the work around a frame
// does not add up over the batch and no two frames of a batch come closer together than the
// delay. A frame of another action sent meanwhile only moves the deadline later. A step whose
// work outlasts the delay goes at once.
//
// The order: a batch asked for while another runs starts after it ends, its first step at least
// its own pace after the last frame of the one before. A single frame of another action still
// goes at once, between two steps.

#include "clock.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace velmora {

class SerialLink;

struct PacedStep {
    // The wait before the step, read as that wait begins.
    std::function<std::int32_t()> delayMs;
    std::function<void()> run;
    // Goes even when the batch's window is gone: the rest of a unit already begun.
    bool committed = false;
};

inline PacedStep pacedStep(std::int32_t ms, std::function<void()> run)
{
    return PacedStep{[ms] { return ms; }, std::move(run), false};
}

using PacedSteps = std::deque<PacedStep>;

struct PacedBatch {
    PacedSteps steps;
    // The least gap between the last frame of the batch before and this batch's first step.
    std::int32_t paceMs = 0;
    // A batch whose steps read its window ends once that window is gone; one without runs to its
    // end. The program's end stops every batch.
    QPointer<QObject> window;
    bool bound = false;
    // After the last step, when the batch ran to its end.
    std::function<void()> finished;
};

class BatchRunner {
public:
    explicit BatchRunner(SerialLink& link);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // Runs the batch after every batch asked for before it. When none runs and its first step is
    // due, that step goes before this returns.
    void run(PacedBatch batch);

    // From inside a step: steps that follow the running one before the rest of its batch, also
    // when its window goes meanwhile. Outside a step they make a batch of their own.
    void continueWith(PacedSteps steps);

    bool inStep() const { return inStep_; }
    // No batch runs or waits.
    bool idle() const { return queue_.empty() && !inStep_; }
    // Calls f once, as soon as no batch runs or waits: at once when none does.
    void whenIdle(std::function<void()> f);

private:
    void advance();
    // The wait before the front batch's next step begins now.
    void beginWait(bool afterAnotherBatch);
    void stopAll();

    SerialLink& link_;
    std::deque<PacedBatch> queue_; // the front one runs
    PacedSteps continuation_;
    std::vector<std::function<void()>> idleWaiters_;
    std::int32_t delayMs_ = 0;
    SteadyTime stepBegan_{};
    bool afterAnotherBatch_ = false; // the wait begun is the first of a batch after another
    bool inStep_ = false;
    bool advancing_ = false;
    DeadlineTimer timer_;
};

} // namespace velmora
