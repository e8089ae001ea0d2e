#include "serial/paced_batch.h"
#include "serial_fixture.h"

#include <QTimer>

#include <chrono>
#include <thread>
#include <vector>

namespace velmora::testing {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

double ms(Steady::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The pty reader stamps a frame when it wakes, a little after the write: two stamps can stand that
// much closer together than the frames were sent.
constexpr double kStampSlackMs = 2;
// Generous for a loaded machine, yet far below one more delay.
constexpr double kLateMs = 15;
constexpr int kDelayMs = 50;

// A batch on the wall port; each step's work is a blocking stretch before and after its frame.
class PacedBatchTest : public SerialLinkTest {
protected:
    void SetUp() override
    {
        wall = &attach(kWallPort);
        ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    }
    void sendStep(int k) { link->SendAllUnitsCommand(0x40, static_cast<std::uint8_t>(k)); }
    // When each frame arrived, after waiting for n of them.
    std::vector<Steady::time_point> arrivals(int n)
    {
        EXPECT_EQ(wall->waitFor(7 * n).size(), 7 * n);
        std::vector<Steady::time_point> at;
        for (const auto& chunk : wall->chunks())
            for (int i = 0; i + 7 <= chunk.bytes.size(); i += 7)
                at.push_back(chunk.at);
        EXPECT_EQ(at.size(), static_cast<std::size_t>(n)) << "frames merged into one read";
        return at;
    }

    PtyPeer* wall = nullptr;
};

TEST_F(PacedBatchTest, FramesNeverComeCloserThanTheDelayAndSlowWorkDoesNotAddUp)
{
    struct Case {
        const char* what;
        std::chrono::milliseconds before; // work of a step before its frame
        std::chrono::milliseconds after;  // and after it
        double gapMs;                     // from one frame to the next
    };
    const Case cases[] = {
        {"no work", 0ms, 0ms, kDelayMs},
        {"work after the frame, shorter than the delay", 0ms, 30ms, kDelayMs},
        {"work after the frame outlasting the delay: the next goes at once", 0ms, 80ms, 80},
        {"work before the frame", 20ms, 0ms, kDelayMs + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall->clear();
        PacedBatch batch(*link);
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(batch.next(kDelayMs));
            std::this_thread::sleep_for(c.before);
            sendStep(k);
            std::this_thread::sleep_for(c.after);
        }
        const auto at = arrivals(4);
        for (std::size_t i = 1; i < at.size(); ++i) {
            EXPECT_GE(ms(at[i] - at[i - 1]), kDelayMs - kStampSlackMs) << i;
            EXPECT_LE(ms(at[i] - at[i - 1]), c.gapMs + kLateMs) << i;
        }
    }
}

// A step that sends nothing (a unit without a route) counts from the end of its own wait.
TEST_F(PacedBatchTest, AStepWithoutAFrameCountsFromTheEndOfItsWait)
{
    PacedBatch batch(*link);
    ASSERT_TRUE(batch.next(kDelayMs));
    sendStep(1);
    ASSERT_TRUE(batch.next(kDelayMs));
    std::this_thread::sleep_for(30ms); // work, no frame
    ASSERT_TRUE(batch.next(kDelayMs));
    sendStep(2);
    const auto at = arrivals(2);
    EXPECT_GE(ms(at[1] - at[0]), 2 * kDelayMs - kStampSlackMs);
    EXPECT_LE(ms(at[1] - at[0]), 2 * kDelayMs + kLateMs);
}

// Many steps add up to their specified sum within a fraction of a millisecond each, sleeping.
TEST_F(PacedBatchTest, ASumOfWaitsIsMetClosely)
{
    constexpr int kSteps = 40, kStepMs = 20;
    PacedBatch batch(*link);
    ASSERT_TRUE(batch.next(0));
    sendStep(0);
    const double cpu0 = threadCpuMs();
    for (int k = 1; k <= kSteps; ++k) {
        ASSERT_TRUE(batch.next(kStepMs));
        sendStep(k);
    }
    const double cpu = threadCpuMs() - cpu0;
    const auto at = arrivals(kSteps + 1);
    const double took = ms(at.back() - at.front());
    EXPECT_GE(took, kSteps * kStepMs - kStampSlackMs);
    // A loaded machine (or a sanitizer build) wakes late now and then; a millisecond a step is
    // still far below what a wait counted from the end of each step's work would add.
    EXPECT_LE(took, kSteps * (kStepMs + 1.0)) << "more than a millisecond per step";
    EXPECT_LT(cpu, 0.05 * kSteps * kStepMs) << "CPU ms over " << kSteps * kStepMs << " ms of waiting";
}

TEST_F(PacedBatchTest, HandlesEventsWhileItWaits)
{
    PacedBatch batch(*link);
    const auto t0 = Steady::now();
    double firedAt = -1;
    QTimer::singleShot(10, [&] { firedAt = ms(Steady::now() - t0); });
    ASSERT_TRUE(batch.next(kDelayMs));
    EXPECT_GE(firedAt, 9);
    EXPECT_LT(firedAt, kDelayMs - 5) << "the timer ran only after the wait";
    EXPECT_GE(ms(Steady::now() - t0), kDelayMs);
}

// A batch bound to a window ends with it; one that needs none goes on. The program's end stops
// both, and a wait begun after it does not wait.
TEST_F(PacedBatchTest, WhatStopsABatch)
{
    struct Case {
        const char* what;
        bool bound;
        bool closeWindow;
        bool endProgram;
        bool goesOn;
    };
    const Case cases[] = {
        {"bound, nothing happens", true, false, false, true},
        {"bound, its window goes", true, true, false, false},
        {"unbound, the window goes", false, true, false, true},
        {"bound, the program ends", true, false, true, false},
        {"unbound, the program ends", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.ProgramEnding = false;
        QPointer<QObject> window = new QObject;
        auto batch = c.bound ? PacedBatch(*link, window.data()) : PacedBatch(*link);
        QTimer::singleShot(10, [&] {
            if (c.closeWindow)
                window->deleteLater();
            if (c.endProgram)
                state.ProgramEnding = true;
        });
        EXPECT_EQ(batch.next(kDelayMs), c.goesOn);
        EXPECT_EQ(window.isNull(), c.closeWindow) << "deferred deletions run during the wait";
        if (!c.goesOn) {
            const auto t0 = Steady::now();
            EXPECT_FALSE(batch.next(kDelayMs));
            EXPECT_LT(ms(Steady::now() - t0), 5) << "a stopped batch waits no more";
        }
        delete window.data();
    }
    state.ProgramEnding = false;
}

} // namespace
} // namespace velmora::testing
