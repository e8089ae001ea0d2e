#include "clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>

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

struct DeadlineTimer::Impl {
#ifdef Q_OS_LINUX
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    ~Impl()
    {
        notifier.reset();
        if (fd >= 0)
            ::close(fd);
    }
#endif
    QTimer timer; // where no kernel timer can be made
};

DeadlineTimer::DeadlineTimer(std::function<void()> fired)
    : fired_(std::move(fired)), impl_(std::make_unique<Impl>())
{
    impl_->timer.setSingleShot(true);
    impl_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { fire(); });
}

DeadlineTimer::~DeadlineTimer() = default;

void DeadlineTimer::start(SteadyTime deadline)
{
    deadline_ = deadline;
    active_ = true;
#ifdef Q_OS_LINUX
    Impl& d = *impl_;
    if (d.fd < 0 && !d.notifier) {
        d.fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (d.fd >= 0) {
            d.notifier = std::make_unique<QSocketNotifier>(d.fd, QSocketNotifier::Read);
            QObject::connect(d.notifier.get(), &QSocketNotifier::activated, [this] {
                std::uint64_t expirations = 0;
                (void)!::read(impl_->fd, &expirations, sizeof expirations);
                fire();
            });
        }
    }
    if (d.fd >= 0) {
        // steady_clock is CLOCK_MONOTONIC here: the kernel wakes the loop at the deadline itself.
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
        itimerspec at{};
        at.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        at.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
        if (at.it_value.tv_sec <= 0 && at.it_value.tv_nsec <= 0) {
            at.it_value.tv_sec = 0;
            at.it_value.tv_nsec = 1; // zero would disarm it
        }
        if (::timerfd_settime(d.fd, TFD_TIMER_ABSTIME, &at, nullptr) == 0)
            return;
    }
#endif
    using namespace std::chrono;
    const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
    impl_->timer.start(static_cast<int>(std::clamp<long long>(left, 0, 1 << 30)));
}

void DeadlineTimer::stop()
{
    active_ = false;
    impl_->timer.stop();
#ifdef Q_OS_LINUX
    if (impl_->fd >= 0) {
        const itimerspec off{};
        ::timerfd_settime(impl_->fd, 0, &off, nullptr);
    }
#endif
}

void DeadlineTimer::fire()
{
    if (!active_)
        return;
    // A timer counting whole milliseconds may come a fraction early: aim again.
    if (std::chrono::steady_clock::now() < deadline_) {
        start(deadline_);
        return;
    }
    active_ = false;
    fired_();
}

} // namespace velmora
