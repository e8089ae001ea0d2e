// A user-mode recall on a pseudo-terminal: every unit of the wall recorded on the VGA matrix, so
// every unit gets its 100 ms wait and its route. Reports the wall time against the specified sum
// (units x 100 ms) and the CPU the process spends meanwhile. The wall side is the argument: CI runs
// a small wall; VELMORA_BENCH_SIDE=15 gives the 225-unit recall.

#include "app/program.h"
#include "bench_support.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace velmora {
namespace {

void BM_UserModeRecall(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int units = side * side;
    QTemporaryDir dir;
    for (int n = 1; n <= 16; ++n)
        qputenv(("VELMORA_COM" + std::to_string(n)).c_str(), dir.filePath("no-port").toLocal8Bit());
    DrainedPty wall(31), vga(32);
    {
        ProfileStore store(dir.filePath("config.ini"));
        store.WriteIni("Setting", "ComPort0", "31");
        store.WriteIni("Setting", "ComPort3", "32");
        store.WriteIni("Setting", "Hnumber", QString::number(side));
        store.WriteIni("Setting", "Vnumber", QString::number(side));
        store.WriteIni("ComEnable", "ComEnable3", "1");
        store.WriteIni("Matrix", "VGA_Company", "1");
        store.WriteIni("Matrix", "VGA_ID", "1");
        for (int u = 1; u <= units; ++u) {
            store.WriteIni("Matrix", "Matrix_VGA_Output" + QString::number(u), QString::number(u));
            store.WriteIni("SourceMode1", "ComPortSource" + QString::number(u), "VGA");
            store.WriteIni("SourceMode1", "ComPortMatrixIn" + QString::number(u), "3");
        }
    }
    CountingNotifier notifier;
    SystemClock clock;
    Program program(dir.path(), notifier, clock);
    program.start();
    DelayMs(clock, 200); // the main window's first paint is not part of the recall
    QWidget* mode = program.windows.find("Mode")->widget();
    mode->findChild<QListWidget*>("List1")->setCurrentRow(0);
    auto* apply = mode->findChild<QPushButton*>("Command2");

    double wallSum = 0, cpuSum = 0, threadSum = 0;
    for (auto _ : state) {
        vga.clear();
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID),
                     thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        apply->click();
        runBatchesToTheirEnd(program.link);
        const double thread1 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID),
                     cpu1 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        wallSum += seconds;
        cpuSum += cpu1 - cpu0;
        threadSum += thread1 - thread0;
    }
    const double n = static_cast<double>(state.iterations());
    const double specified = units * 0.1;
    state.counters["units"] = units;
    state.counters["specified_ms"] = specified * 1000;
    state.counters["wall_ms"] = wallSum / n * 1000;
    state.counters["over_spec_pct"] = (wallSum / n - specified) / specified * 100;
    state.counters["cpu_ms"] = cpuSum / n * 1000;
    state.counters["cpu_pct_of_wall"] = cpuSum / wallSum * 100;
    state.counters["ui_thread_cpu_pct"] = threadSum / wallSum * 100;
    // Every unit's route arrived (7 bytes each for this brand) and no port message stood.
    for (int waited = 0; vga.bytes() < units * 7 && waited < 1000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state.counters["routes_received"] = static_cast<double>(vga.bytes()) / 7;
    state.counters["messages"] = notifier.count;
    program.main()->setEndProgram({});
}
BENCHMARK(BM_UserModeRecall)
    ->Apply(benchWallSides)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
