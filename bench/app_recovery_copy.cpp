// What keeping a recovery copy costs: the UI thread's part (laying the mission out as its
// file, and queueing the write) for a retail-sized mission in a real mission window, and
// the writer thread's part (the copy and its note, each saved whole) on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/recovery_wiring.h"
#include "app/startup.h"
#include "bench_missions.h"
#include "korvane/mission/tie_file.h"

namespace {
using namespace korvane;
using namespace korvane::ui;

struct Editor {
    QTemporaryDir dir;
    std::unique_ptr<TTIEMainWindow> main;
    RecoveryStore* store = nullptr;
    RecoveryKeeper* keeper = nullptr;
    qint64 bytes = 0;

    Editor() {
        main = startEditor(std::make_unique<PreferencesStore>(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat)));
        store = startRecovery(*main, dir.filePath("recovery"));
        Mission m = bench::retailMission();
        const QString file = dir.filePath("m.tie");
        saveMission(m, std::filesystem::path(file.toStdString()));
        bytes = static_cast<qint64>(std::filesystem::file_size(file.toStdString()));
        DocumentWindow* doc = main->openFile(file);
        auto* w = dynamic_cast<TTIEMissionWindow*>(doc->widget());
        w->document().edit("Edit", [](Mission& mm) { mm.flightGroups[1].setName("Changed"); });
        keeper = keeperOf(*doc);
    }
};

// The UI thread's share of one copy.
void BM_KeepCopyOnTheUiThread(benchmark::State& state) {
    Editor e;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        e.keeper->keepNow();
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) * 1e-9);
        e.store->waitForWrites();
    }
    state.counters["mission_bytes"] = static_cast<double>(e.bytes);
}
BENCHMARK(BM_KeepCopyOnTheUiThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One copy end to end: laid out, queued and written by the writer thread.
void BM_KeepCopyWritten(benchmark::State& state) {
    Editor e;
    for (auto _ : state) {
        e.keeper->keepNow();
        e.store->waitForWrites();
    }
}
BENCHMARK(BM_KeepCopyWritten)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
