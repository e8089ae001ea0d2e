#include "clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>
#endif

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

namespace {

// One sleep of up to ms in a nested event loop. A nested loop runs every event, deferred deletions
// included, so a window closed during the wait really goes; callers hold a QPointer to their
// window for that reason. False when the loop was ended from outside: the program is ending.
bool sleepInEventLoop(int ms)
{
    // The program and every test make their application object before anything waits.
    Q_ASSERT(QCoreApplication::instance());
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
    return !timer.isActive();
}

} // namespace

void DelayMs(const MsClock& clock, std::int32_t ms)
{
    if (ms <= 0)
        return;
    const std::uint32_t t0 = clock.nowMs();
    const auto wait = static_cast<std::uint32_t>(ms);
    auto elapsed = [&] { return static_cast<std::uint32_t>(clock.nowMs() - t0); }; // modulo 2^32

    // The time left comes from one reading of the clock per turn: a deadline passing between two
    // readings must not turn into a wait of days.
    for (std::uint32_t done = elapsed(); done < wait; done = elapsed())
        if (!sleepInEventLoop(static_cast<int>(wait - done)))
            return;
}

#ifdef Q_OS_LINUX
namespace {

// Sleeps in a nested event loop until the monotonic clock reaches the deadline, woken by a timer
// file of the kernel's: it never wakes early, and unlike the event loop's own precise timers it does
// not spin through the last fraction of a millisecond. Null when no such timer can be made.
std::optional<bool> sleepInEventLoopUntil(SteadyTime deadline)
{
    const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    at.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0)
        at.it_value.tv_nsec = 1; // zero would disarm it
    if (::timerfd_settime(fd, TFD_TIMER_ABSTIME, &at, nullptr) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    bool fired = false;
    {
        QEventLoop loop;
        QSocketNotifier notifier(fd, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
            std::uint64_t expirations = 0;
            (void)!::read(fd, &expirations, sizeof expirations);
            fired = true;
            loop.quit();
        });
        loop.exec();
    }
    ::close(fd);
    return fired;
}

} // namespace
#endif

namespace {
constexpr std::chrono::microseconds kMostAimedEarly{250};
}

bool waitUntil(SteadyTime deadline)
{
    using namespace std::chrono;
    for (auto left = deadline - steady_clock::now(); left > nanoseconds::zero();
         left = deadline - steady_clock::now()) {
#ifdef Q_OS_LINUX
        // The kernel's wakeups come late by a fairly steady amount (more on a virtual machine); aim
        // that much early, within limits, and take the last stretch with the CPU awake.
        thread_local nanoseconds lateness{};
        const SteadyTime aim = deadline - std::min<nanoseconds>(lateness, kMostAimedEarly);
        if (const std::optional<bool> fired = sleepInEventLoopUntil(aim)) {
            if (!*fired)
                return false;
            const nanoseconds late = std::max(steady_clock::now() - aim, nanoseconds::zero());
            lateness = (lateness * 7 + late) / 8;
            while (steady_clock::now() < deadline)
                std::this_thread::yield();
            continue;
        }
#endif
        // The event loop's timers count whole milliseconds: they take the wait up to a millisecond
        // or so short of the deadline, and a plain sleep of well under two milliseconds ends it.
        const auto loopMs = duration_cast<milliseconds>(left).count() - 1;
        if (loopMs >= 1) {
            if (!sleepInEventLoop(static_cast<int>(std::min<long long>(loopMs, 1 << 30))))
                return false;
        } else {
            std::this_thread::sleep_until(deadline);
        }
    }
    return true;
}

} // namespace velmora
