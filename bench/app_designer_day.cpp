// What a designer does all day, on the largest mission the editor makes (255 flight
// groups, 255 messages, a full briefing), offscreen: each step should fit in one frame
// (16 ms). The steps run through the editor's own commands, as the menus run them.
// The Cold benchmarks run each first opening in a fresh process, after the editor's idle
// preparation (as a user clicks some time after the window shows; "AtOnce": before it),
// beside a later opening in the same process, each after the user looked at the mission a
// third of a second: the first should take at most 1.5 times the later one.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialog_registry.h"
#include "app/idle_warmup.h"
#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/startup.h"
#include "bench_missions.h"
#include "korvane/mission/tie_file.h"
#include "ui/command_registry.h"
#include "ui/modal.h"
#include "ui/prompt.h"
#include <QLayout>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

using namespace korvane;
using namespace korvane::ui;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Mission maximalMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < kMaxEditorRecords; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setCraftType(static_cast<std::uint8_t>(1 + i % 90));
        fg.setIff(static_cast<std::uint8_t>(i % 6));
        fg.setNumCraft(static_cast<std::uint8_t>(1 + i % 6));
        for (int k = 0; k < 15; ++k) {
            fg.setPointX(k, static_cast<std::int16_t>((i * 37 + k * 211) % 8000 - 4000));
            fg.setPointY(k, static_cast<std::int16_t>((i * 53 + k * 97) % 8000 - 4000));
            fg.setPointZ(k, static_cast<std::int16_t>((i * 11 + k * 31) % 2000 - 1000));
            fg.setPointUsed(k, 1);
        }
        m.flightGroups.push_back(fg);
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText(std::to_string(i % 4) + "Message number " + std::to_string(i));
        msg.setShortText("M" + std::to_string(i));
        m.messages.push_back(msg);
    }
    m.flightGroups[0].setPlayerPosition(1);
    m.syncCounts();
    // Text tags and flight group tags over the whole length, up to the table's limit.
    m.events = TBriefingEventTable{};
    int n = 0;
    for (; n < 60; ++n)
        m.events.Events[static_cast<std::size_t>(n)] = {
            static_cast<std::int16_t>(n * 10),
            static_cast<std::int16_t>(EvTextTag1 + n % 8),
            static_cast<std::int16_t>(n % 32),
            static_cast<std::int16_t>(n * 100 % 4000),
            static_cast<std::int16_t>(-n * 100 % 4000),
            static_cast<std::int16_t>(n % 8)};
    m.events.EventCount = n;
    m.events.BriefingLength = 9998;
    const std::string text(60, 'T');
    for (auto* entries : {&m.tags, &m.strings})
        for (auto& e : *entries)
            e = {0, text};
    return m;
}

// One started editor with the mission file written once; every benchmark opens it anew.
// No message box may block: any that shows is an error of the benchmark.
struct Session {
    ScopedScriptedPrompt prompts;
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<TTIEMainWindow> main;

    qint64 writingNs = 0; // making the mission file: not part of the start

    Session() {
        QElapsedTimer writing;
        writing.start();
        file = dir.filePath("MAXIMAL.TIE");
        Mission m = maximalMission();
        saveMission(m, std::filesystem::path(file.toStdString()));
        writingNs = writing.nsecsElapsed();
        main = startEditor(std::make_unique<PreferencesStore>(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat)));
        main->resize(1024, 768);
        main->show();
        settle();
    }
    TTIEMissionWindow* open() { return openFile(file); }
    TTIEMissionWindow* openFile(const QString& path) {
        DocumentWindow* doc = main->openPath(path);
        settle();
        return doc ? dynamic_cast<TTIEMissionWindow*>(doc->widget()) : nullptr;
    }
    // Edited missions are closed without saving.
    void closeAll() {
        for (int i = 0; i < main->documents().size(); ++i)
            prompts.yesNoCancelAnswers << Prompt::Answer::No;
        main->mdiArea()->closeAllSubWindows();
        prompts.shown.removeIf([](const auto& m) { return m.kind == "yesnocancel"; });
        prompts.yesNoCancelAnswers.clear();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settle();
        }
    }
};

Session& session() {
    static Session s;
    return s;
}

// The user looks at the dialog, then presses Cancel (or OK).
int showThen(QDialog& d, int result) {
    QWidget* active = QApplication::activeWindow();
    d.show();
    settle();
    d.hide();
    // A window manager gives the activation back to the window that had it; offscreen
    // does not, which would leave every later opening without the main window's repaint.
    if (active) {
        active->activateWindow();
        settle();
    }
    return result;
}

void BM_FileOpenUntilListsFilled(benchmark::State& state) {
    Session& s = session();
    for (auto _ : state) {
        TTIEMissionWindow* w = s.open();
        if (!w || w->ListBox1->count() != kMaxEditorRecords || !s.prompts.shown.isEmpty()) {
            state.SkipWithError("the mission did not open whole");
            return;
        }
        state.PauseTiming();
        s.closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FileOpenUntilListsFilled)->Unit(benchmark::kMillisecond);

// With one mission open, its last flight group selected.
template <class Step> void onOpenMission(benchmark::State& state, Step step) {
    Session& s = session();
    TTIEMissionWindow* w = s.open();
    if (!w) {
        state.SkipWithError("the mission did not open");
        return;
    }
    w->selectFlightGroup(kMaxEditorRecords - 1);
    step(state, *w);
    if (!s.prompts.shown.isEmpty()) {
        static std::string error;
        error = ("a message box: " + s.prompts.shown.last().text).toStdString();
        state.SkipWithError(error.c_str());
    }
    s.prompts.shown.clear();
    s.closeAll();
}

void BM_ShipEditorOpens(benchmark::State& state) {
    ScopedDialogExecutor cancel([](QDialog& d) { return showThen(d, QDialog::Rejected); });
    onOpenMission(state, [](benchmark::State& st, TTIEMissionWindow& w) {
        for (auto _ : st)
            w.runMissionCommand(CommandId::EditShip);
    });
}
BENCHMARK(BM_ShipEditorOpens)->Unit(benchmark::kMillisecond);

// The user renames the flight group and presses OK: the record is stored and the lists
// rebuilt.
void BM_ShipEditorOkStoresAndRefreshes(benchmark::State& state) {
    int edits = 0;
    ScopedDialogExecutor ok([&](QDialog& d) {
        if (auto* name = d.findChild<QLineEdit*>("FGName"))
            name->setText(QString("Edited %1").arg(++edits % 1000));
        return int(QDialog::Accepted);
    });
    onOpenMission(state, [&](benchmark::State& st, TTIEMissionWindow& w) {
        for (auto _ : st) {
            w.runMissionCommand(CommandId::EditShip);
            settle();
        }
        if (!w.ListBox1->item(kMaxEditorRecords - 1)->text().contains("Edited"))
            st.SkipWithError("OK stored nothing");
    });
}
BENCHMARK(BM_ShipEditorOkStoresAndRefreshes)->Unit(benchmark::kMillisecond);

void BM_BriefingTabShows(benchmark::State& state) {
    onOpenMission(state, [](benchmark::State& st, TTIEMissionWindow& w) {
        for (auto _ : st) {
            w.PageControl1->setCurrentWidget(w.BreifingSheet);
            settle();
            st.PauseTiming();
            w.PageControl1->setCurrentWidget(w.ShipSheet);
            settle();
            st.ResumeTiming();
        }
    });
}
BENCHMARK(BM_BriefingTabShows)->Unit(benchmark::kMillisecond);

void BM_MissionMapOpens(benchmark::State& state) {
    ScopedDialogExecutor cancel([](QDialog& d) { return showThen(d, QDialog::Rejected); });
    onOpenMission(state, [](benchmark::State& st, TTIEMissionWindow& w) {
        for (auto _ : st)
            w.runMissionCommand(CommandId::MissionMap);
    });
}
BENCHMARK(BM_MissionMapOpens)->Unit(benchmark::kMillisecond);

// --- cold: the first opening in a fresh process -----------------------------------------
// This program started again as "--cold=STEP": it starts the editor, opens the mission,
// runs STEP twice and prints how long the first and the later run took and how long the
// start took until the main window was painted (nanoseconds), then stops.
QString selfPath;

struct ColdTimes {
    qint64 first = -1, later = -1, startup = -1, firstCpu = -1, laterCpu = -1;
    qint64 warmup = 0, longestStep = 0; // the idle preparation after the start
    qint64 windowStep = 0;              // the mission window's own, before the step
};

ColdTimes coldRun(const char* step) {
    QProcess child;
    child.start(selfPath, {QString("--cold=") + step});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return {};
    const QStringList parts =
        QString::fromLatin1(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 8)
        return {};
    return {parts[0].toLongLong(), parts[1].toLongLong(), parts[2].toLongLong(),
            parts[3].toLongLong(), parts[4].toLongLong(), parts[5].toLongLong(),
            parts[6].toLongLong(), parts[7].toLongLong()};
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Medians over the sessions: first_ms, later_ms, ratio (first over later; the goal is at
// most 1.5) and over_startup (the first over the start's first paint).
void coldBenchmark(benchmark::State& state, const char* step) {
    std::vector<double> first, later, startup, firstCpu, laterCpu, warmup, longestStep, windowStep;
    for (auto _ : state) {
        const ColdTimes t = coldRun(step);
        if (t.first < 0) {
            state.SkipWithError("the fresh editor did not finish the step");
            return;
        }
        first.push_back(double(t.first) * 1e-6);
        later.push_back(double(t.later) * 1e-6);
        startup.push_back(double(t.startup) * 1e-6);
        firstCpu.push_back(double(t.firstCpu) * 1e-6);
        laterCpu.push_back(double(t.laterCpu) * 1e-6);
        warmup.push_back(double(t.warmup) * 1e-6);
        longestStep.push_back(double(t.longestStep) * 1e-6);
        windowStep.push_back(double(t.windowStep) * 1e-6);
        state.SetIterationTime(double(t.first) * 1e-9);
    }
    const double f = median(first), l = median(later), s = median(startup);
    state.counters["first_ms"] = f;
    state.counters["later_ms"] = l;
    state.counters["startup_ms"] = s;
    state.counters["ratio"] = l > 0 ? f / l : 0.0;
    state.counters["over_startup"] = s > 0 ? f / s : 0.0;
    // The same on processor time, which a busy machine disturbs less.
    const double fc = median(firstCpu), lc = median(laterCpu);
    state.counters["first_cpu_ms"] = fc;
    state.counters["later_cpu_ms"] = lc;
    state.counters["cpu_ratio"] = lc > 0 ? fc / lc : 0.0;
    // How long the idle preparation took, and the longest that input waited for it.
    state.counters["warmup_ms"] = median(warmup);
    state.counters["longest_step_ms"] = median(longestStep);
    // The mission window's preparation of its Briefing page, one step.
    state.counters["window_step_ms"] = median(windowStep);
}

// KORVANE_COLD_SESSIONS: fewer sessions, for a run that only checks the steps still work.
int coldSessions() {
    const char* n = std::getenv("KORVANE_COLD_SESSIONS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 10;
}

// Ten sessions each, as a user would start the editor ten times.
BENCHMARK_CAPTURE(coldBenchmark, ShipEditorOpens, "ship")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldBenchmark, MissionMapOpens, "map")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldBenchmark, BriefingTabShows, "briefing")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
// File Open until the lists are filled and painted, the largest mission and a retail one.
// The other dialogs and windows of the mission's menus, by their commands.
#define COLD_COMMAND(name, command)                                                                \
    BENCHMARK_CAPTURE(coldBenchmark, name, "cmd:" command)                                         \
        ->UseManualTime()                                                                          \
        ->Iterations(coldSessions())                                                               \
        ->Unit(benchmark::kMillisecond)
COLD_COMMAND(MessageEditorOpens, "EditMessage1");
COLD_COMMAND(GlobalGoalsOpens, "GlobalGoals1");
COLD_COMMAND(EndOfMissionMessagesOpens, "SuccessMessages1");
COLD_COMMAND(IffCodesOpens, "IFFCodes1");
COLD_COMMAND(PlayersFlightGroupOpens, "PlayersFlightGroup1");
COLD_COMMAND(MissionGoalsOpens, "MissionGoals1");
COLD_COMMAND(VerifyMissionOpens, "VerifyMission1");
COLD_COMMAND(FindReferencesOpens, "FindReferences1");
COLD_COMMAND(LogicMapOpens, "LogicMap1");
COLD_COMMAND(BriefingOptionsOpens, "Options1");
COLD_COMMAND(BriefingQuestionsOpens, "BreifingQuestions1");
COLD_COMMAND(BriefingTagsOpens, "EditTags1");
COLD_COMMAND(BriefingStringsOpens, "EditStrings1");
COLD_COMMAND(BriefingMapOpens, "BreifingMap1");
COLD_COMMAND(EventEditorOpens, "EventEditor1");
BENCHMARK_CAPTURE(coldBenchmark, FileOpenUntilListsPainted, "open")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldBenchmark, RetailFileOpenUntilListsPainted, "open-retail")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
// The same when the user acts before the editor was idle at all.
BENCHMARK_CAPTURE(coldBenchmark, ShipEditorOpensAtOnce, "ship/at-once")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldBenchmark, MissionMapOpensAtOnce, "map/at-once")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldBenchmark, BriefingTabShowsAtOnce, "briefing/at-once")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldBenchmark, RetailFileOpenAtOnce, "open-retail/at-once")
    ->UseManualTime()
    ->Iterations(coldSessions())
    ->Unit(benchmark::kMillisecond);

// The main thread's processor time: what the editor spent itself, without the time other
// programs on a busy machine took from it.
qint64 threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 lastCpuNs = 0;

// Wall time of run; its processor time in lastCpuNs. Under
// "valgrind --tool=callgrind --collect-atstart=no" the instructions of each run named
// dumped separately (nothing outside valgrind).
template <class Run> qint64 timed(Run run, const char* name = nullptr) {
    QElapsedTimer t;
    if (name)
        CALLGRIND_TOGGLE_COLLECT;
    const qint64 cpu = threadCpuNs();
    t.start();
    run();
    const qint64 ns = t.nsecsElapsed();
    lastCpuNs = threadCpuNs() - cpu;
    if (name) {
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
    }
    return ns;
}

// STEP, or STEP/at-once: the user acts at once, before the idle preparation has run.
int runCold(std::string step, const QElapsedTimer& sinceStart) {
    const bool atOnce = step.size() > 8 && step.ends_with("/at-once");
    if (atOnce)
        step.resize(step.size() - 8);
    Session& s = session();
    ColdTimes t;
    t.startup = sinceStart.nsecsElapsed() - s.writingNs;
    if (!atOnce) {
        // As the program does once its window shows; the user's first click comes after.
        QElapsedTimer idle;
        idle.start();
        IdleWarmup* warmup = startIdleWarmup(s.main.get());
        s.main->update(); // painted already: the preparation starts after a paint
        while (!warmup->finished() && idle.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        t.warmup = idle.nsecsElapsed();
        t.longestStep = warmup->longestStepNs();
    }
    ScopedDialogExecutor cancel([](QDialog& d) { return showThen(d, QDialog::Rejected); });
    if (step == "open" || step == "open-retail") {
        QString path = s.file;
        if (step == "open-retail") {
            path = s.dir.filePath("RETAIL.TIE");
            Mission m = bench::retailMission();
            saveMission(m, std::filesystem::path(path.toStdString()));
        }
        TTIEMissionWindow* w = nullptr;
        t.first = timed([&] { w = s.openFile(path); }, "first");
        t.firstCpu = lastCpuNs;
        if (!w)
            return 1;
        s.closeAll();
        t.later = timed([&] { w = s.openFile(path); }, "later");
        t.laterCpu = lastCpuNs;
    } else {
        TTIEMissionWindow* w = s.open();
        if (!w)
            return 1;
        w->selectFlightGroup(kMaxEditorRecords - 1);
        if (step == "cmd:EditMessage1") {
            w->PageControl1->setCurrentWidget(w->MessageSheet);
            w->selectMessage(kMaxEditorRecords - 1);
        }
        // The list scrolled: painted before the step, as a user would see it.
        settle();
        // The user looks at the mission a third of a second before acting, while its
        // window's own idle preparation runs. As long for an editor that prepares nothing:
        // idling alone makes the next step slower, which would otherwise count against the
        // preparation.
        auto look = [&] {
            auto* prep = w->findChild<IdleWarmup*>(QString(), Qt::FindDirectChildrenOnly);
            QElapsedTimer looking;
            looking.start();
            while ((looking.elapsed() < 300 || (prep && !prep->finished())) &&
                   looking.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (prep)
                t.windowStep = prep->longestStepNs();
        };
        if (!atOnce)
            look();
        // WARM=1 to 3 (ONLY=CLASS for one dialog): what building, polishing and drawing
        // each dialog costs, on stderr, for finding what a first opening does.
        if (const char* warm = std::getenv("WARM")) {
            const int level = std::atoi(warm);
            for (const auto& slot : dialogRegistry().table()) {
                if (!slot.type || (std::getenv("ONLY") && slot.className != std::getenv("ONLY")))
                    continue;
                QWidget* d = nullptr;
                const qint64 b = timed([&] { d = dialogRegistry().widget(*slot.type); });
                qint64 p = 0, r = 0;
                if (level >= 2) {
                    const bool resized = d->testAttribute(Qt::WA_Resized);
                    const QSize size = d->size();
                    p = timed([&] {
                        d->ensurePolished();
                        for (auto* c : d->findChildren<QWidget*>())
                            c->ensurePolished();
                        if (d->layout())
                            d->layout()->activate();
                    });
                    if (level >= 3) {
                        r = timed([&] {
                            QImage img(d->sizeHint().expandedTo(QSize(1, 1)),
                                       QImage::Format_ARGB32_Premultiplied);
                            d->render(&img);
                        });
                    }
                    d->resize(size);
                    d->setAttribute(Qt::WA_Resized, resized);
                }
                std::fprintf(stderr, "%s build %.2f polish %.2f render %.2f\n",
                             qPrintable(slot.className), b * 1e-6, p * 1e-6, r * 1e-6);
            }
        }
        auto run = [&] {
            if (step == "ship")
                w->runMissionCommand(CommandId::EditShip);
            else if (step == "map")
                w->runMissionCommand(CommandId::MissionMap);
            else if (step == "briefing")
                w->PageControl1->setCurrentWidget(w->BreifingSheet);
            else if (step.starts_with("cmd:"))
                // The step names the command's item, as the parent process wrote it.
                for (const CommandRow& row : commandRegistry().rows())
                    if (step.substr(4) == row.name)
                        w->runMissionCommand(row.id);
            settle();
        };
        auto back = [&] {
            if (step == "briefing")
                w->PageControl1->setCurrentWidget(w->ShipSheet);
            // A window of its own (the Logic Map) is closed before it opens again.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != s.main.get() && window->isVisible())
                    window->hide();
            settle();
        };
        t.first = timed(run, "first");
        t.firstCpu = lastCpuNs;
        back();
        // A user opens it again after a look too, so both openings find the processor's
        // caches as idling leaves them.
        if (!atOnce)
            look();
        t.later = timed(run, "later");
        t.laterCpu = lastCpuNs;
    }
    if (!s.prompts.shown.isEmpty())
        return 1;
    std::printf("%lld %lld %lld %lld %lld %lld %lld %lld", static_cast<long long>(t.first),
                static_cast<long long>(t.later), static_cast<long long>(t.startup),
                static_cast<long long>(t.firstCpu), static_cast<long long>(t.laterCpu),
                static_cast<long long>(t.warmup), static_cast<long long>(t.longestStep),
                static_cast<long long>(t.windowStep));
    std::fflush(stdout);
    // Nothing after the measurement matters; _Exit runs no destructors, so the
    // mission's folder goes by hand.
    s.dir.remove();
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::string arg = argv[i]; arg.rfind("--cold=", 0) == 0)
            return runCold(arg.substr(7), sinceStart);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The editor goes before the application does.
    session().closeAll();
    session().main.reset();
    dialogRegistry().reset();
    return 0;
}
