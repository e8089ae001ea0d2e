#pragma once

// Paced batches run from the event loop: tests run it until every batch has ended.

#include "serial/paced_batch.h"
#include "serial/serial_link.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace velmora::testing {

// Runs the event loop until no batch runs or waits, for at most timeoutMs; true when none does.
inline bool waitForBatches(SerialLink& link, int timeoutMs = 10000)
{
    if (link.batches().idle())
        return true;
    QEventLoop loop;
    const QPointer<QEventLoop> running(&loop);
    link.batches().whenIdle([running] {
        if (running)
            running->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return link.batches().idle();
}

} // namespace velmora::testing
