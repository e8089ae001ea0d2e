#include "serial/paced_batch.h"
#include "serial_fixture.h"
#include "support/batch_wait.h"

#include <QEventLoop>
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
constexpr double kStampSlackMs = 4;
// Generous for a loaded machine, yet far below one more delay.
constexpr double kLateMs = 15;
constexpr int kDelayMs = 50;

// Runs a nested event loop for ms, as a modal box of another action does while it stands.
void standLikeAModalBox(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Batches on the wall port; each frame carries its batch and step so the order shows.
class PacedBatchTest : public SerialLinkTest {
protected:
    void SetUp() override
    {
        wall = &attach(kWallPort);
        ASSERT_EQ(link->channel(kWallPort).open(), ChannelOutcome::Done);
    }
    void send(int batch, int k)
    {
        link->SendAllUnitsCommand(static_cast<std::uint8_t>(batch), static_cast<std::uint8_t>(k));
    }
    // n steps of delay ms, the first one too; step k sends (batch, k) between work before and after.
    PacedBatch batchOf(int batch, int n, int delay = kDelayMs, std::chrono::milliseconds before = 0ms,
                       std::chrono::milliseconds after = 0ms)
    {
        PacedBatch b;
        b.paceMs = delay;
        for (int k = 0; k < n; ++k)
            b.steps.push_back(pacedStep(delay, [=, this] {
                std::this_thread::sleep_for(before);
                send(batch, k);
                std::this_thread::sleep_for(after);
            }));
        return b;
    }
    // The frames in the order they arrived, as (batch, step), with the time each arrived.
    struct Arrival {
        int batch, step;
        Steady::time_point at;
    };
    std::vector<Arrival> arrivals(int n)
    {
        EXPECT_EQ(wall->waitFor(7 * n, 10000).size(), 7 * n);
        std::vector<Arrival> got;
        for (const auto& chunk : wall->chunks())
            for (int i = 0; i + 7 <= chunk.bytes.size(); i += 7)
                got.push_back({static_cast<std::uint8_t>(chunk.bytes[i + 4]),
                               static_cast<std::uint8_t>(chunk.bytes[i + 5]), chunk.at});
        EXPECT_EQ(got.size(), static_cast<std::size_t>(n)) << "frames merged into one read";
        return got;
    }
    static void expectGapsAtLeast(const std::vector<Arrival>& at, double least)
    {
        for (std::size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(ms(at[i].at - at[i - 1].at), least - kStampSlackMs) << i;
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
        link->batches().run(batchOf(0x40, 4, kDelayMs, c.before, c.after));
        const auto at = arrivals(4);
        expectGapsAtLeast(at, kDelayMs);
        for (std::size_t i = 1; i < at.size(); ++i)
            EXPECT_LE(ms(at[i].at - at[i - 1].at), c.gapMs + kLateMs) << i;
        ASSERT_TRUE(waitForBatches(*link));
    }
}

// A step that sends nothing (a unit without a route) counts from its own beginning.
TEST_F(PacedBatchTest, AStepWithoutAFrameCountsFromItsBeginning)
{
    PacedBatch b;
    b.steps.push_back(pacedStep(kDelayMs, [this] { send(0x40, 1); }));
    b.steps.push_back(pacedStep(kDelayMs, [] { std::this_thread::sleep_for(30ms); }));
    b.steps.push_back(pacedStep(kDelayMs, [this] { send(0x40, 2); }));
    link->batches().run(std::move(b));
    const auto at = arrivals(2);
    EXPECT_GE(ms(at[1].at - at[0].at), 2 * kDelayMs - kStampSlackMs);
    EXPECT_LE(ms(at[1].at - at[0].at), 2 * kDelayMs + kLateMs);
}

// Many steps add up to their specified sum within a fraction of a millisecond each, sleeping.
TEST_F(PacedBatchTest, ASumOfDelaysIsMetClosely)
{
    constexpr int kSteps = 40, kStepMs = 20;
    PacedBatch b = batchOf(0x40, kSteps + 1, kStepMs);
    b.steps.front().delayMs = [] { return 0; };
    bool done = false;
    b.finished = [&] { done = true; };
    const double cpu0 = threadCpuMs();
    link->batches().run(std::move(b));
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done)
            loop.quit();
    });
    poll.start(100);
    loop.exec();
    const double cpu = threadCpuMs() - cpu0;
    const auto at = arrivals(kSteps + 1);
    const double took = ms(at.back().at - at.front().at);
    EXPECT_GE(took, kSteps * kStepMs - kStampSlackMs);
    // A loaded machine (or a sanitizer build) wakes late now and then; a millisecond a step is
    // still far below what a delay counted from the end of each step's work would add.
    EXPECT_LE(took, kSteps * (kStepMs + 1.0)) << "more than a millisecond per step";
    EXPECT_LT(cpu, 0.05 * kSteps * kStepMs) << "CPU ms over " << kSteps * kStepMs << " ms of waiting";
}

// The first step goes before run() returns when it is due; the rest come from the event loop,
// which handles other events between the steps.
TEST_F(PacedBatchTest, StepsRunFromTheEventLoopWhichStaysLive)
{
    PacedBatch b = batchOf(0x40, 3);
    b.steps.front().delayMs = [] { return 0; };
    link->batches().run(std::move(b));
    EXPECT_EQ(wall->waitFor(7).size(), 7) << "the due first step went at once";
    EXPECT_FALSE(link->batches().idle());
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    ASSERT_TRUE(waitForBatches(*link));
    EXPECT_TRUE(fired);
    expectGapsAtLeast(arrivals(3), kDelayMs);
}

// A frame of another action goes at once between two steps and moves the next one later.
TEST_F(PacedBatchTest, AFrameOfAnotherActionGoesBetweenTwoStepsAndMovesTheNextLater)
{
    link->batches().run(batchOf(0x40, 3));
    QTimer::singleShot(kDelayMs + 25, [this] { send(0x10, 1); });
    const auto at = arrivals(4);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[1].batch, 0x10) << "the single frame came between the batch's first two";
    EXPECT_GE(ms(at[2].at - at[1].at), kDelayMs - kStampSlackMs);
}

// A second batch asked for while one runs starts after it, at its own pace; nothing of either is
// lost or reordered. Asked for from inside a step, it waits for the step's batch as well.
TEST_F(PacedBatchTest, BatchesRunOneAtATimeInTheOrderAsked)
{
    struct Case {
        const char* what;
        int askAfterMs;
        bool fromAStep;
    };
    for (const Case& c :
         {Case{"asked during a wait", kDelayMs + 10, false}, Case{"asked inside a step", 0, true}}) {
        SCOPED_TRACE(c.what);
        wall->clear();
        PacedBatch first = batchOf(1, 4);
        first.steps.front().delayMs = [] { return 0; };
        if (c.fromAStep) {
            first.steps[1].run = [this] {
                send(1, 1);
                PacedBatch second = batchOf(2, 3, 30);
                second.steps.front().delayMs = [] { return 0; };
                link->batches().run(std::move(second));
            };
        } else {
            QTimer::singleShot(c.askAfterMs, [this] {
                PacedBatch second = batchOf(2, 3, 30);
                second.steps.front().delayMs = [] { return 0; };
                link->batches().run(std::move(second));
            });
        }
        link->batches().run(std::move(first));
        const auto at = arrivals(7);
        ASSERT_EQ(at.size(), 7u);
        const int order[7][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(at[i].batch, order[i][0]) << i;
            EXPECT_EQ(at[i].step, order[i][1]) << i;
        }
        expectGapsAtLeast({at.begin(), at.begin() + 4}, kDelayMs);
        EXPECT_GE(ms(at[4].at - at[3].at), 30 - kStampSlackMs) << "the second batch's own pace";
        expectGapsAtLeast({at.begin() + 4, at.end()}, 30);
        ASSERT_TRUE(waitForBatches(*link));
    }
}

// A modal box of another action runs its own event loop: the batch goes on meanwhile.
TEST_F(PacedBatchTest, AModalBoxOfAnotherActionDoesNotStopTheBatch)
{
    link->batches().run(batchOf(0x40, 6));
    QTimer::singleShot(kDelayMs + 10, [] { standLikeAModalBox(4 * kDelayMs); });
    const auto at = arrivals(6);
    expectGapsAtLeast(at, kDelayMs);
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_LE(ms(at[i].at - at[i - 1].at), kDelayMs + kLateMs) << i;
}

// The port message of a batch's own frame holds the batch, and every batch after it, until it is
// answered; one message at a time.
TEST_F(PacedBatchTest, APortMessageOfItsOwnFrameHoldsTheBatchUntilAnswered)
{
    link->channel(kWallPort).close();
    int standing = 0, most = 0;
    std::vector<Steady::time_point> shown;
    messages.whileShown = [&](const MessageRecorder::Message&) {
        shown.push_back(Steady::now());
        most = std::max(most, ++standing);
        standLikeAModalBox(3 * kDelayMs);
        --standing;
    };
    link->batches().run(batchOf(0x40, 3));
    link->batches().run(batchOf(0x41, 1));
    ASSERT_TRUE(waitForBatches(*link));
    messages.whileShown = nullptr;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(most, 1);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(ms(shown[i] - shown[i - 1]), 3 * kDelayMs) << i;
}

// A batch bound to a window ends with it; one that needs none goes on, and so does the rest of a
// step already begun. The program's end stops every batch, those waiting their turn too.
TEST_F(PacedBatchTest, WhatStopsABatch)
{
    struct Case {
        const char* what;
        bool bound;
        bool closeWindow;
        bool endProgram;
        int frames; // of 3 steps and one continued step after the first
    };
    const Case cases[] = {
        {"bound, nothing happens", true, false, false, 4},
        {"bound, its window goes: the begun step ends", true, true, false, 2},
        {"unbound, the window goes", false, true, false, 4},
        {"bound, the program ends", true, false, true, 1},
        {"unbound, the program ends", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall->clear();
        state.ProgramEnding = false;
        QPointer<QObject> window = new QObject;
        PacedBatch b = batchOf(0x40, 3);
        b.steps.front().delayMs = [] { return 0; };
        b.steps.front().run = [this] {
            send(0x40, 0);
            link->batches().continueWith({pacedStep(kDelayMs, [this] { send(0x40, 9); })});
        };
        b.window = window.data();
        b.bound = c.bound;
        bool finished = false;
        b.finished = [&] { finished = true; };
        link->batches().run(std::move(b));
        link->batches().run(batchOf(0x41, 1)); // waits its turn
        QTimer::singleShot(10, [&] {
            if (c.closeWindow)
                window->deleteLater();
            if (c.endProgram)
                state.ProgramEnding = true;
        });
        ASSERT_TRUE(waitForBatches(*link));
        const QByteArray got = wall->settle(2 * kDelayMs);
        EXPECT_EQ(got.size(), 7 * (c.frames + (c.endProgram ? 0 : 1))) << hexRow(got);
        EXPECT_EQ(got.mid(7, 7) == QByteArray::fromHex("F5B011FF4009AE"), c.frames > 1) << "continued step";
        EXPECT_EQ(finished, c.frames == 4);
        delete window.data();
    }
    state.ProgramEnding = false;
}

} // namespace
} // namespace velmora::testing
