// The matrix settings window's creation on a full wall, and a paced routing of the whole wall
// measured against the pacing it is specified to take.

#include "app/program.h"
#include "bench_support.h"
#include "config/profile_store.h"
#include "routing/matrix.h"
#include "wall/wall_grid.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace velmora {
namespace {

// Created and loaded as at every use after the window was closed: the grid built and refreshed
// three times (675 map reads on 15 x 15) and the four tabs' lists.
void BM_MatrixCreated15x15(benchmark::State& state)
{
    Folder folder;
    SilentNotifier notifier;
    SystemClock clock;
    Program program(folder.dir.path(), notifier, clock);
    program.start();
    for (auto _ : state) {
        if (QWidget* w = program.windows.find("Matrix") ? program.windows.find("Matrix")->widget() : nullptr)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(matrixWindow(program.windows));
    }
}
BENCHMARK(BM_MatrixCreated15x15)->Unit(benchmark::kMillisecond);

// One OK of the source window over a side x side wall, 50 ms per unit, on a pseudo-terminal, with
// the full config.ini the operator's program reads at every unit.
void BM_RouteWholeWall(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    Folder folder;
    {
        ProfileStore store(folder.dir.filePath("config.ini"));
        store.WriteIni("Setting", "ComPort0", "3");
        store.WriteIni("Setting", "Hnumber", QString::number(side));
        store.WriteIni("Setting", "Vnumber", QString::number(side));
        store.WriteIni("Matrix", "VGA_DelayTime", "1");
    }
    DrainedPty wall(3);
    SilentNotifier notifier;
    SystemClock clock;
    Program program(folder.dir.path(), notifier, clock);
    program.start();
    DelayMs(clock, 200); // the main window's first paint is not part of the batch
    const int units = side * side;
    double wallMs = 0, cpuMs = 0, threadMs = 0, frameMs = 0;
    for (auto _ : state) {
        program.state.selection = UnitSelection{1, 1, side, side};
        auto* ok = program.windows.ensure("MatrixSource")->widget()->findChild<QPushButton*>("Command1");
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), t0cpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        ok->click();
        runBatchesToTheirEnd(program.link);
        threadMs += 1000.0 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0cpu);
        cpuMs += 1000.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - c0);
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // From the wall frame to the last switching frame, as they reached the line's far end.
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // every frame is on the line by now
        frameMs += wall.spanMs();
        wall.clear();
    }
    const double n = static_cast<double>(state.iterations());
    const double specified = units * 50.0;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["specified_ms"] = specified;
    state.counters["over_pct"] = 100.0 * (wallMs / n - specified) / specified;
    state.counters["frames_over_pct"] = 100.0 * (frameMs / n - specified) / specified;
    state.counters["cpu_pct"] = 100.0 * cpuMs / wallMs;
    state.counters["ui_thread_cpu_pct"] = 100.0 * threadMs / wallMs;
}
BENCHMARK(BM_RouteWholeWall)->Apply(benchWallSides)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick of the routing's CPU: the least Qt Widgets loop that does one unit's work per
// delay, a 7-byte write to a pseudo-terminal and one cell's repaint, on a plain precise timer.
void BM_LeastQtLoopPerUnit(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int units = side * side;
    DrainedPty wall(3);
    QSerialPort port(QString::fromLocal8Bit(qgetenv("VELMORA_COM3")));
    if (!port.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    QWidget window;
    window.resize(780, 625);
    window.show();
    QCoreApplication::processEvents();
    double wallMs = 0, cpuMs = 0;
    for (auto _ : state) {
        int done = 0;
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            static const char frame[7] = {'\xF5', '\xB0', 0x11, 0x11, 0x10, 0x01, '\xAE'};
            port.write(frame, 7);
            port.flush();
            window.update(QRect((done % side) * 50, (done / side) * 40, 50, 40));
            if (++done == units)
                loop.quit();
        });
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        timer.start(50);
        loop.exec();
        cpuMs += 1000.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - c0);
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["cpu_pct"] = 100.0 * cpuMs / wallMs;
}
BENCHMARK(BM_LeastQtLoopPerUnit)->Apply(benchWallSides)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
