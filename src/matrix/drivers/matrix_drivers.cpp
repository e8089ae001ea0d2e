/*
 * Plans a switching command completely, then carries out its steps in order on the serial link. A
 * plan stopped by a failed frame still runs the steps recorded before it.
 */
#include "matrix_drivers.h"

#include "catalogue.h"

namespace velmora {

void runSwitchPlan(SerialLink& link, MatrixKind kind, const SwitchPlan& plan)
{
    for (const PlanStep& step : plan.steps()) {
        switch (step.type) {
        case PlanStep::Type::Send:
            link.sendToMatrix(kind, QByteArray(reinterpret_cast<const char*>(step.frame.data()),
                                               static_cast<qsizetype>(step.frame.size())));
            break;
        case PlanStep::Type::WaitMs:
            link.DelayMs(step.ms);
            break;
        case PlanStep::Type::WaitMatrixDelay:
            link.DelayMs(link.state().MatrixDelayMs); // the value as the wait begins
            break;
        }
    }
}

void switchMatrix(SerialLink& link, MatrixKind kind, std::uint8_t in, std::uint8_t out, std::uint8_t brand,
                  std::int16_t addr)
{
    // The arguments widen to long here, so layouts can compute values such as n - 1 without
    // wrapping.
    runSwitchPlan(link, kind, planSwitch(kind, brand, SwitchArgs{in, out, addr}));
}

} // namespace velmora
