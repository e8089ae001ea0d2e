/*
 * Checks the event-handling wait DelayMs and the DeadlineTimer for pacing: neither may end early,
 * both must end soon after their time, and the wait must survive the wrap of the 32-bit
 * millisecond clock. Most tests measure against the steady clock, independent of the MsClock
 * handed to the wait, while offset and scripted clocks force readings that real time would rarely
 * give. The last tests carry the same checks over to SerialLink, up to the spacing of frames on a
 * pseudo-terminal.
 */
#include "serial_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace velmora::testing {
namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

// A clock standing `before` milliseconds short of the 32-bit wrap.
OffsetClock clockBeforeWrap(std::uint32_t before)
{
    // Unsigned arithmetic wraps by definition. With the system clock at 5000 and `before` at 10
    // the offset is 2^32 - 5010, so the sum reads 2^32 - 10.
    return OffsetClock(0u - SystemClock().nowMs() - before);
}

// Generous for a loaded machine, yet far below a second wait.
constexpr double kLateMs = 25;

TEST(DelayMs, ReturnsAfterAtLeastTheWaitAndSoonAfter)
{
    const SystemClock clock;
    for (int ms : {1, 2, 15, 50, 100}) {
        const std::uint32_t c0 = clock.nowMs();
        const auto t0 = Steady::now();
        DelayMs(clock, ms);
        // The lower bound uses the clock the wait itself reads, whose whole milliseconds must
        // differ by at least `ms`; the upper bound uses real time.
        EXPECT_GE(clock.nowMs() - c0, static_cast<std::uint32_t>(ms)) << ms;
        EXPECT_LT(msSince(t0), ms + kLateMs) << ms;
    }
}

TEST(DelayMs, ZeroOrLessReturnsAtOnceWithoutHandlingEvents)
{
    const SystemClock clock;
    // A negative wait taken as unsigned would last for weeks: -1 would become 4294967295 ms.
    for (int ms : {0, -1, -100, std::numeric_limits<std::int32_t>::min()}) {
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        const auto t0 = Steady::now();
        DelayMs(clock, ms);
        EXPECT_LT(msSince(t0), 20) << ms;
        EXPECT_FALSE(ran) << ms;
        // The zero timer is still pending and refers to `ran`, so it has to fire before this turn
        // of the loop ends and the variable goes away.
        QCoreApplication::processEvents();
        ASSERT_TRUE(ran);
    }
}

TEST(DelayMs, WaitsRightAcrossTheClockWrap)
{
    // All four values are below 100, so the wrap falls inside the wait. With 10, c0 is 2^32 - 10
    // and c1 about 90: c1 is the smaller number, yet the unsigned difference c1 - c0 is still 100.
    for (std::uint32_t before : {10u, 3u, 50u, 95u}) {
        const OffsetClock clock = clockBeforeWrap(before);
        const std::uint32_t c0 = clock.nowMs();
        const auto t0 = Steady::now();
        DelayMs(clock, 100);
        const std::uint32_t c1 = clock.nowMs();
        EXPECT_LT(c1, c0) << "the clock did not pass its wrap, before " << before;
        EXPECT_GE(c1 - c0, 100u) << before;
        // One millisecond of slack, because whole-millisecond readings can differ by 100 after
        // slightly more than 99 ms of real time.
        EXPECT_GE(msSince(t0), 99) << before;
        EXPECT_LT(msSince(t0), 100 + kLateMs) << before;
    }
}

// Readings given one by one, the last repeated: a deadline that passes between two readings.
class ScriptedClock final : public MsClock {
public:
    explicit ScriptedClock(std::vector<std::uint32_t> readings) : readings_(std::move(readings)) {}
    std::uint32_t nowMs() const override
    {
        // Needs at least one reading, since size() - 1 would wrap on an empty list. next_ runs on
        // past the end, and min keeps returning the last reading.
        const std::uint32_t r = readings_[std::min(next_, readings_.size() - 1)];
        ++next_;
        return r;
    }

private:
    std::vector<std::uint32_t> readings_;
    mutable std::size_t next_ = 0;
};

TEST(DelayMs, DeadlinePassedBetweenReadingsEndsTheWait)
{
    // kNearWrap is 51 short of 2^32, so adding 99 gives 48 and adding 150 gives 99. The elapsed
    // times are still 99 and 150. In the second case 8000 ms have passed, and an unsigned 100 -
    // 8000 would turn into a wait of weeks.
    constexpr std::uint32_t kNearWrap = std::numeric_limits<std::uint32_t>::max() - 50;
    const std::vector<std::uint32_t> cases[] = {
        {1000, 1099, 1100},                           // the last millisecond then the deadline
        {1000, 1099, 9000},                           // the last millisecond then far past it
        {1000, 1050, 1099, 1101},                     // several turns, the last one over
        {kNearWrap, kNearWrap + 99, kNearWrap + 150}, // past the deadline across the wrap
    };
    for (const auto& readings : cases) {
        const ScriptedClock clock(readings);
        const auto t0 = Steady::now();
        DelayMs(clock, 100);
        EXPECT_LT(msSince(t0), 100) << "readings from " << readings.front();
    }
}

TEST(DelayMs, SleepsInsteadOfSpinning)
{
    const SystemClock clock;
    DelayMs(clock, 1); // first-use set-up of the event loop is not the wait's cost
    const double cpu0 = threadCpuMs();
    const auto t0 = Steady::now();
    DelayMs(clock, 100);
    const double cpu = threadCpuMs() - cpu0;
    EXPECT_GE(msSince(t0), 99);
    // A loop that kept polling the clock would use close to 100 ms of CPU time here.
    EXPECT_LT(cpu, 10) << "CPU ms spent in a 100 ms wait";
}

TEST(DelayMs, HandlesEventsWhileItWaits)
{
    const SystemClock clock;
    const auto t0 = Steady::now();
    // Stays negative if the timer never runs, which fails the first check below.
    double firedAt = -1;
    QTimer::singleShot(10, [&] { firedAt = msSince(t0); });
    DelayMs(clock, 50);
    EXPECT_GE(firedAt, 9);
    EXPECT_LT(firedAt, 45) << "the timer ran only after the wait";
    EXPECT_GE(msSince(t0), 49);
}

TEST(DelayMs, AWaitInsideAHandlerOfTheWaitLeavesTheOuterWaitWhole)
{
    const SystemClock clock;
    const auto t0 = Steady::now();
    bool innerDone = false;
    // The inner wait runs from about 10 to 30 ms, inside the outer one. Were the outer wait to
    // start over afterwards, it would end near 90 ms, past the 85 allowed.
    QTimer::singleShot(10, [&] {
        DelayMs(clock, 20);
        innerDone = true;
    });
    DelayMs(clock, 60);
    EXPECT_TRUE(innerDone);
    EXPECT_GE(msSince(t0), 59);
    EXPECT_LT(msSince(t0), 60 + kLateMs);
}

// Windows closed during a paced batch must really go; their handlers rely on it.
TEST(DelayMs, CarriesOutDeferredDeletionsMeanwhile)
{
    const SystemClock clock;
    // QPointer turns null when its object is destroyed, so it shows that the deletion took place
    // during the wait and was not merely requested.
    QPointer<QObject> doomed = new QObject;
    QTimer::singleShot(5, [&] { doomed->deleteLater(); });
    DelayMs(clock, 40);
    EXPECT_TRUE(doomed.isNull());
}

// The deadline of a paced step falls between two milliseconds: never before it, soon after it.
TEST(DeadlineTimer, NeverFiresBeforeTheDeadlineAndSoonAfter)
{
    using namespace std::chrono;
    // Fractions of a millisecond expose rounding: 300 us cut down to 0 ms would fire too early,
    // and the check against the deadline allows no slack on that side.
    for (const auto left : {0us, 300us, 1500us, 2700us, 10200us, 50900us}) {
        bool fired = false;
        Steady::time_point at{};
        DeadlineTimer timer([&] {
            fired = true;
            at = Steady::now();
        });
        const auto deadline = Steady::now() + left;
        timer.start(deadline);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (fired)
                loop.quit();
        });
        poll.start(1);
        // Keeps a timer that never fires from hanging the test. Tying it to `loop` cancels it when
        // this turn's loop is destroyed.
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_TRUE(fired) << left.count() << " us";
        EXPECT_FALSE(timer.isActive());
        EXPECT_GE(at, deadline) << left.count() << " us";
        EXPECT_LT((duration<double, std::milli>(at - deadline).count()), kLateMs) << left.count() << " us";
    }
}

TEST(DeadlineTimer, AStoppedOrReplacedDeadlineDoesNotFire)
{
    int fired = 0;
    DeadlineTimer timer([&] { ++fired; });
    timer.start(Steady::now() + std::chrono::milliseconds(5));
    timer.stop();
    // The 5 ms deadline was stopped and the 200 ms one gives way to 10 ms, so a 60 ms loop sees
    // one firing. A stop that failed could add another, and a replacement that failed would give
    // none.
    timer.start(Steady::now() + std::chrono::milliseconds(200));
    timer.start(Steady::now() + std::chrono::milliseconds(10));
    const auto t0 = Steady::now();
    QEventLoop loop;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(fired, 1);
    EXPECT_LT(msSince(t0), 100);
}

TEST(DelayMs, TheLinkWaitsOnItsOwnClock)
{
    QTemporaryDir dir;
    SharedState state;
    ProfileStore store(dir.filePath(QStringLiteral("config.ini")));
    MessageRecorder messages;
    const OffsetClock clock = clockBeforeWrap(10);
    // Declared last, so the link is destroyed before the state, store, recorder and clock it was
    // given.
    SerialLink link(state, store, messages, clock);
    const std::uint32_t c0 = clock.nowMs();
    link.DelayMs(100);
    EXPECT_GE(clock.nowMs() - c0, 100u);
    EXPECT_LT(clock.nowMs(), c0) << "the link's wait ran past the wrap";
}

// Two frames with a wait between them reach the line that far apart.
TEST_F(SerialLinkTest, PacedFramesArriveAboutTheWaitApart)
{
    PtyPeer& peer = attach(kWallPort);
    ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    link->SendAllUnitsCommand(0x40, 0x01);
    // Waiting for the first seven bytes before the pause keeps the two frames from arriving as one
    // chunk. The second wait asks for 14 because the peer's count runs on.
    ASSERT_EQ(peer.waitFor(7).size(), 7);
    link->DelayMs(50);
    link->SendAllUnitsCommand(0x40, 0x02);
    ASSERT_EQ(peer.waitFor(14).size(), 14);

    const auto chunks = peer.chunks();
    ASSERT_GE(chunks.size(), 2u);
    const double apart =
        std::chrono::duration<double, std::milli>(chunks.back().at - chunks.front().at).count();
    EXPECT_GE(apart, 45);
    EXPECT_LE(apart, 250);
}

} // namespace
} // namespace velmora::testing
