#include "clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

namespace velmora {

std::uint32_t SystemClock::nowMs() const
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint32_t OffsetClock::nowMs() const
{
    return SystemClock().nowMs() + offset_;
}

void DelayMs(const MsClock& clock, std::int32_t ms)
{
    if (ms <= 0)
        return;
    const std::uint32_t t0 = clock.nowMs();
    const auto wait = static_cast<std::uint32_t>(ms);
    auto elapsed = [&] { return static_cast<std::uint32_t>(clock.nowMs() - t0); }; // modulo 2^32

    // The program and every test make their application object before anything waits, so there
    // is no wait without one. The time left comes from one reading of the clock per turn: a
    // deadline passing between two readings must not turn into a wait of days.
    Q_ASSERT(QCoreApplication::instance());
    // A nested loop runs every event, deferred deletions included, so a window closed during the
    // wait really goes; callers hold a QPointer to their window for that reason.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (std::uint32_t done = elapsed(); done < wait; done = elapsed()) {
        timer.start(static_cast<int>(wait - done));
        loop.exec();
        if (timer.isActive())
            return; // the loop was ended from outside: the program is ending, stop waiting
    }
}

} // namespace velmora
