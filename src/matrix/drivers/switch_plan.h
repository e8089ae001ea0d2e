#pragma once

// What one switching command does, decided before anything is sent: its frames in order and the
// waits between them. Building a plan is pure; the drivers execute it through the senders.

#include "frame.h"
#include "state/matrix_kind.h"

#include <functional>
#include <string_view>
#include <vector>

namespace velmora {

// The arguments of every driver: input and output numbers, the device address as stored.
struct SwitchArgs {
    long in = 0;
    long out = 0;
    long addr = 0;
};

struct PlanStep {
    enum class Type { Send, WaitMs, WaitMatrixDelay };
    Type type = Type::Send;
    FrameBytes frame; // Send
    int ms = 0;       // WaitMs
};

class SwitchPlan {
public:
    // Adds the frame, or stops the plan when a field of it did not fit its byte: neither this
    // frame nor anything after it is sent.
    SwitchPlan& send(const Frame& frame);
    SwitchPlan& wait(int ms);
    // A wait of MatrixDelayMs as it stands when the wait begins.
    SwitchPlan& waitMatrixDelay();

    const std::vector<PlanStep>& steps() const { return steps_; }
    bool stopped() const { return stopped_; }
    std::vector<FrameBytes> frames() const;

private:
    std::vector<PlanStep> steps_;
    bool stopped_ = false;
};

using PlanBuilder = std::function<SwitchPlan(const SwitchArgs&)>;

// One catalogue position: the builder a family table registers for it.
struct BrandEntry {
    MatrixKind kind;
    int index;
    std::string_view brand; // as the brand list shows it
    PlanBuilder build;
};

} // namespace velmora
