// One edit in the largest mission the editor makes (255 flight groups, 255 messages),
// offscreen, until the window has painted it: what the lists, and a Logic Map that is
// open, spend on an edit that touches one record, or none they show. Each should be
// far below one frame (16 ms), and the cost should not grow with the mission. The
// counters say per edit how many rows of each list were rebuilt and how often the ship
// list painted (the Ships page shows; Group 128 is off screen, Group 3 on it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <memory>
#include <string>

#include "app/mission_window.h"
#include "korvane/mission/mission.h"
#include "map_windows/logic_map_window.h"
#include "ui/preferences.h"

namespace {

using namespace korvane;
using namespace korvane::ui;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Mission largestMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < kMaxEditorRecords; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setCraftType(static_cast<std::uint8_t>(1 + i % 90));
        fg.setIff(static_cast<std::uint8_t>(i % 6));
        m.flightGroups.push_back(fg);
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText(std::to_string(i % 4) + "Message number " + std::to_string(i));
        m.messages.push_back(msg);
    }
    m.flightGroups[0].setPlayerPosition(1);
    m.syncCounts();
    return m;
}

// What the ship list's model told its view (rows said changed, come or gone; a reset
// counts every row) and how often the list painted.
struct ListWatch : QObject {
    explicit ListWatch(QListWidget* list) {
        const QAbstractItemModel* model = list->model();
        connect(
            model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) { rows += b.row() - a.row() + 1; });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int a, int b) { rows += b - a + 1; });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int a, int b) { rows += b - a + 1; });
        connect(model, &QAbstractItemModel::modelReset, this,
                [this, list] { rows += list->count(); });
        list->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
    long rows = 0;
    long paints = 0;
};

struct Editor {
    TPreferences prefs;
    TTIEMissionWindow window{prefs};
    std::unique_ptr<TLogicMapWindow> map;
    int edits = 0;

    explicit Editor(bool withMap) {
        window.newDocument();
        window.resize(600, 800);
        window.show();
        window.document().edit("Open", [](Mission& m) { m = largestMission(); });
        if (withMap) {
            map = std::make_unique<TLogicMapWindow>(window.document(), nullptr, nullptr);
            map->show();
        }
        settle();
    }
};

using Change = void (*)(Mission&, int edit);

// Apart, so that "valgrind --tool=callgrind --toggle-collect='*editOnce*'" counts the
// edits' instructions alone.
[[gnu::noinline]] void editOnce(Editor& e, Change change) {
    const int n = ++e.edits;
    e.window.document().edit("Edit", [&](Mission& m) { change(m, n); });
    settle();
}

void editUntilPainted(benchmark::State& state, bool withMap, Change change) {
    Editor e(withMap);
    // Made once, by the first edit: not what every edit costs.
    e.window.document().edit("Edit", [&](Mission& m) { change(m, 999); });
    settle();
    ListWatch ships(e.window.ListBox1);
    ListWatch messages(e.window.ListBox2);
    for (auto _ : state)
        editOnce(e, change);
    const auto perEdit = [&](long n) {
        return benchmark::Counter(double(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["shipRows"] = perEdit(ships.rows);
    state.counters["shipPaints"] = perEdit(ships.paints);
    state.counters["messageRows"] = perEdit(messages.rows);
}

void renameOneShip(Mission& m, int n) {
    m.flightGroups[128].setName("Edited " + std::to_string(n % 1000));
}
void renameOneShipOnScreen(Mission& m, int n) {
    m.flightGroups[3].setName("Edited " + std::to_string(n % 1000));
}
void renameOneMessage(Mission& m, int n) {
    m.messages[128].setText("1Edited " + std::to_string(n % 1000));
}
void editBriefingString(Mission& m, int n) {
    m.strings[3].Text = "Briefing " + std::to_string(n % 1000);
    m.strings[3].Length = static_cast<std::uint16_t>(m.strings[3].Text.size());
}

void BM_EditOneShip(benchmark::State& state) {
    editUntilPainted(state, false, renameOneShip);
}
BENCHMARK(BM_EditOneShip)->Unit(benchmark::kMicrosecond);

// The edited line shows: the list paints.
void BM_EditOneShipOnScreen(benchmark::State& state) {
    editUntilPainted(state, false, renameOneShipOnScreen);
}
BENCHMARK(BM_EditOneShipOnScreen)->Unit(benchmark::kMicrosecond);

void BM_EditOneMessage(benchmark::State& state) {
    editUntilPainted(state, false, renameOneMessage);
}
BENCHMARK(BM_EditOneMessage)->Unit(benchmark::kMicrosecond);

// The Logic Map shows no briefing: a briefing edit need not lay it out again.
void BM_EditBriefingWithLogicMapOpen(benchmark::State& state) {
    editUntilPainted(state, true, editBriefingString);
}
BENCHMARK(BM_EditBriefingWithLogicMapOpen)->Unit(benchmark::kMicrosecond);

void BM_EditOneMessageWithLogicMapOpen(benchmark::State& state) {
    editUntilPainted(state, true, renameOneMessage);
}
BENCHMARK(BM_EditOneMessageWithLogicMapOpen)->Unit(benchmark::kMicrosecond);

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
