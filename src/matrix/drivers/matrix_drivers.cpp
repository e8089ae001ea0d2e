#include "matrix_drivers.h"

#include "catalogue.h"
#include "serial/paced_batch.h"

namespace velmora {

void runSwitchPlan(SerialLink& link, MatrixKind kind, const SwitchPlan& plan)
{
    // The plan as paced steps: the frames up to each wait go out together after that wait.
    PacedSteps steps;
    std::vector<QByteArray> frames;
    std::function<std::int32_t()> delay = [] { return 0; };
    const auto closeStep = [&] {
        steps.push_back(PacedStep{std::move(delay), [&link, kind, frames = std::move(frames)] {
                                      for (const QByteArray& f : frames)
                                          link.sendToMatrix(kind, f);
                                  }});
        frames.clear();
    };
    std::int32_t paceMs = 0;
    for (const PlanStep& step : plan.steps()) {
        switch (step.type) {
        case PlanStep::Type::Send:
            frames.push_back(QByteArray(reinterpret_cast<const char*>(step.frame.data()),
                                        static_cast<qsizetype>(step.frame.size())));
            break;
        case PlanStep::Type::WaitMs:
            closeStep();
            delay = [ms = step.ms] { return ms; };
            paceMs = std::max(paceMs, step.ms);
            break;
        case PlanStep::Type::WaitMatrixDelay:
            closeStep();
            // The value as the wait begins.
            delay = [&state = link.state()] { return state.MatrixDelayMs; };
            paceMs = std::max(paceMs, link.state().MatrixDelayMs);
            break;
        }
    }
    if (!frames.empty())
        closeStep();
    if (steps.empty())
        return;
    BatchRunner& batches = link.batches();
    if (steps.size() == 1 || batches.inStep()) {
        // A single step goes at once; inside a batch's step the rest continues that batch.
        PacedStep first = std::move(steps.front());
        steps.pop_front();
        first.run();
        if (!steps.empty())
            batches.continueWith(std::move(steps));
        return;
    }
    // The command needs no window.
    batches.run(PacedBatch{std::move(steps), paceMs, nullptr, false, {}});
}

void switchMatrix(SerialLink& link, MatrixKind kind, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                  std::int16_t addr)
{
    // The arguments widen to long here, so layouts can compute values such as n - 1 without
    // wrapping.
    runSwitchPlan(link, kind, planSwitch(kind, brand, SwitchArgs{in, out, addr}));
}

} // namespace velmora
