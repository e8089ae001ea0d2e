#include "matrix_drivers.h"

#include "catalogue.h"
#include "serial/paced_batch.h"

namespace velmora {

void runSwitchPlan(SerialLink& link, MatrixKind kind, const SwitchPlan& plan)
{
    // The wait between two frames counts from the first one's sending; the command needs no window.
    PacedBatch batch(link);
    for (const PlanStep& step : plan.steps()) {
        switch (step.type) {
        case PlanStep::Type::Send:
            link.sendToMatrix(kind, QByteArray(reinterpret_cast<const char*>(step.frame.data()),
                                               static_cast<qsizetype>(step.frame.size())));
            break;
        case PlanStep::Type::WaitMs:
            if (!batch.next(step.ms))
                return;
            break;
        case PlanStep::Type::WaitMatrixDelay:
            if (!batch.next(link.state().MatrixDelayMs)) // the value as the wait begins
                return;
            break;
        }
    }
}

void switchMatrix(SerialLink& link, MatrixKind kind, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                  std::int16_t addr)
{
    runSwitchPlan(link, kind, planSwitch(kind, brand, SwitchArgs{in, out, addr}));
}

} // namespace velmora
