// What the operator feels: start-up on a 15 x 15 wall, a config.ini read, a full repaint of the
// wall, the CPU a paced wait costs, building every brand's switching frame and one login check.

#include "access/password.h"
#include "app/program.h"
#include "bench_support.h"
#include "matrix/drivers/catalogue.h"
#include "wall/wall_grid.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace velmora {
namespace {

void BM_StartupToShownWindow15x15(benchmark::State& state)
{
    Folder folder;
    SilentNotifier notifier;
    SystemClock clock;
    for (auto _ : state) {
        Program program(folder.dir.path(), notifier, clock);
        Main& main = program.start();
        QCoreApplication::processEvents(); // the first paint
        benchmark::DoNotOptimize(main.isVisible());
        state.PauseTiming();
        main.setEndProgram({});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToShownWindow15x15)->Unit(benchmark::kMillisecond);

void BM_ReadIniFullConfig(benchmark::State& state)
{
    Folder folder;
    ProfileStore store(folder.dir.filePath("config.ini"));
    const bool last = state.range(0) == 1;
    const QString section = last ? "SourceMode16" : "Setting", key = last ? "ComPortMatrixIn225" : "Hnumber";
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadIni(section, key, "0"));
    state.SetLabel(last ? "last key of the file" : "first section");
}
BENCHMARK(BM_ReadIniFullConfig)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint225Cells(benchmark::State& state)
{
    SharedState shared;
    shared.settings = builtInSettings();
    shared.settings.Hnumber = shared.settings.Vnumber = 15;
    shared.resetUnitLabels();
    for (int u = 1; u <= 225; ++u)
        shared.UnitSourceLabel[u] = " VGA", shared.UnitMatrixLabel[u] = "--3";
    WallGrid grid(shared);
    grid.resize(548, 379);
    grid.rebuild();
    QPixmap target(grid.size());
    bool flip = false;
    for (auto _ : state) {
        shared.selection = flip ? UnitSelection{1, 1, 15, 15} : UnitSelection{2, 2, 3, 3};
        flip = !flip;
        grid.repaintSelection(true);
        grid.render(&target);
    }
}
BENCHMARK(BM_FullRepaint225Cells)->Unit(benchmark::kMillisecond);

// A drag step on a 15 x 15 wall with custom colours on: every unselected cell reads its stored
// colour from the fully populated config.ini.
void BM_CustomColourRepaint225Cells(benchmark::State& state)
{
    Folder folder;
    ProfileStore(folder.dir.filePath("config.ini")).WriteIni("PanelColor", "PanelColorChecked", "1");
    SilentNotifier notifier;
    SystemClock clock;
    Program program(folder.dir.path(), notifier, clock);
    Main& main = program.start();
    bool flip = false;
    for (auto _ : state) {
        program.state.selection = flip ? UnitSelection{1, 1, 15, 15} : UnitSelection{2, 2, 3, 3};
        flip = !flip;
        main.grid().repaintSelection(false);
    }
    main.setEndProgram({});
}
BENCHMARK(BM_CustomColourRepaint225Cells)->Unit(benchmark::kMillisecond);

// CPU time of one DelayMs(100): the wait must sleep, not spin.
void BM_DelayMs100CpuTime(benchmark::State& state)
{
    SystemClock clock;
    for (auto _ : state) {
        const std::clock_t before = std::clock();
        DelayMs(clock, 100);
        state.SetIterationTime(static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC);
    }
}
BENCHMARK(BM_DelayMs100CpuTime)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_BuildEveryBrandFrame(benchmark::State& state)
{
    const auto entries = catalogueEntries();
    for (auto _ : state)
        for (const BrandEntry& e : entries)
            benchmark::DoNotOptimize(e.build({3, 5, 1}));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}
BENCHMARK(BM_BuildEveryBrandFrame)->Unit(benchmark::kMicrosecond);

// One login check: an Argon2id verify at the interactive limits.
void BM_Argon2idVerify(benchmark::State& state)
{
    const QString stored = hashPassword("Operator-1").value_or(QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(passwordMatches(stored, "Operator-1"));
}
BENCHMARK(BM_Argon2idVerify)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!velmora::initPasswordHashing())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
