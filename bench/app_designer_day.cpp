// What a designer does all day, on the largest mission the editor makes (255 flight
// groups, 255 messages, a full briefing), offscreen: each step should fit in one frame
// (16 ms). The steps run through the editor's own commands, as the menus run them.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "app/dialog_registry.h"
#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/startup.h"
#include "korvane/mission/tie_file.h"
#include "ui/modal.h"
#include "ui/prompt.h"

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

    Session() {
        file = dir.filePath("MAXIMAL.TIE");
        Mission m = maximalMission();
        saveMission(m, std::filesystem::path(file.toStdString()));
        main = startEditor(std::make_unique<PreferencesStore>(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat)));
        main->resize(1024, 768);
        main->show();
        settle();
    }
    TTIEMissionWindow* open() {
        DocumentWindow* doc = main->openPath(file);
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
    d.show();
    settle();
    d.hide();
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
            w.runMissionCommand("EditShip1");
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
            w.runMissionCommand("EditShip1");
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
            w.runMissionCommand("MissionMap1");
    });
}
BENCHMARK(BM_MissionMapOpens)->Unit(benchmark::kMillisecond);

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
    // The editor goes before the application does.
    session().closeAll();
    session().main.reset();
    dialogRegistry().reset();
    return 0;
}
