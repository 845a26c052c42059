// How long the editor takes until its main window shows, beside a bare QMainWindow, in
// one run: start-up makes every dialog once, and that must stay cheap. Measured twice:
// from a fresh process (what a user waits for: the program started until its window is
// painted), and within one running application (the editor's own share).
#ifndef KORVANE_NO_GBENCH
#include <benchmark/benchmark.h>
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/dialog_registry.h"
#include "app/startup.h"

namespace {

using namespace korvane::ui;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

#ifndef KORVANE_NO_GBENCH

// Until shown and painted once.
qint64 bareWindowNs() {
    QElapsedTimer t;
    t.start();
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    settle();
    return t.nsecsElapsed();
}

qint64 editorWindowNs(const QString& settingsFile) {
    dialogRegistry().reset();
    QElapsedTimer t;
    t.start();
    auto main = startEditor(std::make_unique<PreferencesStore>(
        std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)));
    main->show();
    settle();
    const qint64 ns = t.nsecsElapsed();
    main.reset();
    dialogRegistry().reset();
    settle();
    return ns;
}

void BM_BareMainWindowShows(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(double(bareWindowNs()) * 1e-9);
}
BENCHMARK(BM_BareMainWindowShows)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditorMainWindowShows(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("prefs.ini");
    for (auto _ : state)
        state.SetIterationTime(double(editorWindowNs(file)) * 1e-9);
}
BENCHMARK(BM_EditorMainWindowShows)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both, alternating, so that the ratio compares like with like; the goal is below 1.5.
void BM_EditorOverBareRatio(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("prefs.ini");
    qint64 bare = 0, editor = 0;
    for (auto _ : state) {
        bare += bareWindowNs();
        editor += editorWindowNs(file);
    }
    state.counters["ratio"] = bare ? double(editor) / double(bare) : 0.0;
}
BENCHMARK(BM_EditorOverBareRatio)->Unit(benchmark::kMillisecond);
#endif

// This program started again as "--child=bare", "--child=text" or "--child=editor": it
// shows that window, says so on its standard output and stops at once. "text" is a bare
// main window with a menu bar and a status line: the least that shows any text, so it pays
// what loading the system's fonts costs (fontconfig reading its configuration), which the
// bare window never does and the editor cannot avoid.
QString selfPath;

qint64 processUntilShownNs(const char* kind) {
    QProcess child;
    QElapsedTimer t;
    t.start();
    // On the parent's platform: under wine the environment's choice does not reach Qt.
    child.start(selfPath,
                {QString("--child=") + kind, "-platform", QGuiApplication::platformName()});
    if (!child.waitForReadyRead(30000))
        return -1;
    const qint64 ns = t.nsecsElapsed();
    child.waitForFinished(30000);
    return ns;
}

#ifndef KORVANE_NO_GBENCH

void processBenchmark(benchmark::State& state, const char* kind) {
    for (auto _ : state) {
        const qint64 ns = processUntilShownNs(kind);
        if (ns < 0) {
            state.SkipWithError("the child process did not show its window");
            return;
        }
        state.SetIterationTime(double(ns) * 1e-9);
    }
}

void BM_ProcessBareMainWindowShows(benchmark::State& state) {
    processBenchmark(state, "bare");
}
BENCHMARK(BM_ProcessBareMainWindowShows)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessTextMainWindowShows(benchmark::State& state) {
    processBenchmark(state, "text");
}
BENCHMARK(BM_ProcessTextMainWindowShows)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessEditorMainWindowShows(benchmark::State& state) {
    processBenchmark(state, "editor");
}
BENCHMARK(BM_ProcessEditorMainWindowShows)->UseManualTime()->Unit(benchmark::kMillisecond);

// ratio: the editor over the bare window (the goal is below 1.5); text_over_bare: what the
// fonts alone cost; over_text: the editor over the window with text, its own share.
void BM_ProcessEditorOverBareRatio(benchmark::State& state) {
    qint64 bare = 0, text = 0, editor = 0;
    for (auto _ : state) {
        bare += processUntilShownNs("bare");
        text += processUntilShownNs("text");
        editor += processUntilShownNs("editor");
    }
    const auto over = [](qint64 a, qint64 b) { return b > 0 ? double(a) / double(b) : 0.0; };
    state.counters["ratio"] = over(editor, bare);
    state.counters["text_over_bare"] = over(text, bare);
    state.counters["over_text"] = over(editor, text);
}
BENCHMARK(BM_ProcessEditorOverBareRatio)->Unit(benchmark::kMillisecond);
#endif

// "--ratio=N": N fresh processes of each kind, taken in turns, and their medians, with no
// Google Benchmark (the Windows build has none, and wine is where start-up is dearest).
int reportRatio(int rounds) {
    const char* kinds[] = {"bare", "text", "editor"};
    std::vector<qint64> times[3];
    for (int round = 0; round < rounds; ++round)
        for (int k = 0; k < 3; ++k) {
            const qint64 ns = processUntilShownNs(kinds[k]);
            if (ns < 0) {
                std::fprintf(stderr, "the %s child did not show its window\n", kinds[k]);
                return 1;
            }
            times[k].push_back(ns);
        }
    double median[3];
    for (int k = 0; k < 3; ++k) {
        auto& t = times[k];
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        median[k] =
            (n % 2 ? double(t[n / 2]) : (double(t[n / 2 - 1]) + double(t[n / 2])) / 2) / 1e6;
        std::printf("%-7s median %8.1f ms of %d processes\n", kinds[k], median[k], rounds);
    }
    std::printf("editor/bare %.2f  text/bare %.2f  editor/text %.2f\n", median[2] / median[0],
                median[1] / median[0], median[2] / median[1]);
    return 0;
}

int runChild(int argc, char** argv, const std::string& kind) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<QMainWindow> window;
    if (kind == "bare" || kind == "text") {
        window = std::make_unique<QMainWindow>();
        window->resize(800, 600);
        if (kind == "text") {
            for (const char* title : {"&File", "&Edit", "&Window", "&Help"})
                window->menuBar()->addMenu(title);
            window->statusBar()->showMessage("Ready");
        }
    } else {
        window = startEditor(std::make_unique<PreferencesStore>(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat)));
    }
    window->show();
    settle();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    // What comes after the window shows is not measured; the settings folder still goes,
    // since _Exit runs no destructors.
    dir.remove();
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (std::string arg = argv[i]; arg.rfind("--child=", 0) == 0)
            return runChild(argc, argv, arg.substr(8));
    QApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    for (int i = 1; i < argc; ++i)
        if (std::string arg = argv[i]; arg.rfind("--ratio", 0) == 0)
            return reportRatio(arg.size() > 8 ? std::max(1, std::atoi(arg.c_str() + 8)) : 15);
#ifdef KORVANE_NO_GBENCH
    std::fputs("usage: bench_app_startup --ratio[=N]\n", stderr);
    return 2;
#else
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
#endif
}
