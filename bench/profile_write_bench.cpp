// The bulk writes of one action on the fully populated 15 x 15 config.ini: Cancel All and One to
// One in turn (225 keys of [Matrix]) and a user-mode save (450 keys of [SourceMode3]), each written
// in one step that then ends, so the time covers the file's rewrite.

#include "bench_support.h"
#include "config/profile_store.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

// The step ends as every handled event's does: the event loop passes and would wait.
void endStep()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_BulkWriteInOneStep(benchmark::State& state)
{
    Folder folder;
    ProfileStore store(folder.dir.filePath("config.ini"));
    const bool modeSave = state.range(0) == 1;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        for (int u = 1; u <= 225; ++u) {
            const QString unit = QString::number(u);
            if (modeSave) {
                store.WriteIni("SourceMode3", "ComPortSource" + unit, flip ? "HDMI" : "VGA");
                store.WriteIni("SourceMode3", "ComPortMatrixIn" + unit, flip ? "12" : "3");
            } else {
                store.WriteIni("Matrix", "Matrix_VGA_Output" + unit, flip ? "0" : unit);
            }
        }
        endStep();
    }
    state.SetLabel(modeSave ? "user-mode save, 450 keys" : "Cancel All / One to One, 225 keys");
}
BENCHMARK(BM_BulkWriteInOneStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
