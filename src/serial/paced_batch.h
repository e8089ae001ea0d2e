#pragma once

// The pace of a batch: steps that each send a frame or two, with a delay before each step. The
// delay counts from the last frame the link sent during the step before, so the work around a
// frame does not add up over the batch, and no two frames of the batch come closer together than
// the delay. A step whose work outlasts the delay goes at once.

#include "clock.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace velmora {

class SerialLink;

class PacedBatch {
public:
    // A batch whose steps read its window: it ends once that window is gone or the program ends.
    PacedBatch(SerialLink& link, QObject* window);
    // A batch that needs no window runs to its end; only the program's end stops it.
    explicit PacedBatch(SerialLink& link);

    // The wait before the next step: until ms after the last frame sent since the previous step
    // began (the batch, for the first step), or after that beginning when nothing was sent since.
    // A frame of another action sent meanwhile only moves the deadline later. True when the batch
    // goes on; false once it must stop, and then at once.
    bool next(std::int32_t ms);

private:
    bool goesOn() const;

    SerialLink& link_;
    QPointer<QObject> window_;
    bool bound_;
    SteadyTime stepBegan_;
};

} // namespace velmora
