// The lists after an edit: only the touched rows are rebuilt (counted by the list models'
// signals, and by the paints of the lists), and undo and redo put back exactly the
// selection the edit found and the one it left.
#include "app_fixture.h"
#include "case_name.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include "app/briefing_wiring.h"
#include "briefing_windows/brf_paint_box.h"
#include "briefing_windows/briefing_tab.h"
#include "korvane/mission/mission_text.h"
#include "korvane/mission/record_block.h"
#include "map_windows/logic_map_window.h"
#include "ui/game_text.h"
#include "ui/preferences.h"
#include "ui/record_clipboard.h"

namespace korvane::ui::test {
namespace {

// Drives a real mission window through edits, undo and redo, and compares what its lists report,
// paint and select with what each change should cause. ModelLog records the list models' signals
// and PaintCounter the paints; both are attached after the mission is loaded and its events are
// handled, or the loading itself would be counted. The selection tests read and set a list's lines
// with shown and pick. The row numbers in the cases rest on this constant: with 255 records the
// last row is 254.
constexpr int kMany = kMaxEditorRecords;

// Gives each record a text of its own, so a line in the wrong row fails a comparison by text.
// Craft types run from 1 to 40 and start again: group 39 gets 40, group 40 gets 1.
Mission manyRecords(int count = kMany) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < count; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setCraftType(static_cast<std::uint8_t>(1 + i % 40));
        m.flightGroups.push_back(fg);
        TMissionMessage msg = TMissionMessage::makeDefault();
        // The leading digit is not part of the line shown: "1Message 0" is listed as "Message 0".
        msg.setText("1Message " + std::to_string(i));
        m.messages.push_back(msg);
    }
    m.syncCounts();
    return m;
}

// What a list model told its view: every row range it said changed, came or went, one
// after the other joined into one range.
struct ModelLog {
    using Rows = std::vector<std::pair<int, int>>;
    // The lambdas hold this, so a log must stay where it was built; its QObject member already
    // rules out copying.
    explicit ModelLog(const QAbstractItemModel* model) {
        QObject::connect(
            model, &QAbstractItemModel::dataChanged, &guard,
            [this](const QModelIndex& a, const QModelIndex& b) { add(changed, a.row(), b.row()); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &guard,
                         [this](const QModelIndex&, int a, int b) { add(inserted, a, b); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &guard,
                         [this](const QModelIndex&, int a, int b) { add(removed, a, b); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &guard, [this] { ++resets; });
    }
    // Joins a range to the last one only when it starts right after it: 3 to 3 and then 4 to 4
    // become 3 to 4. Row 3 reported twice, or 4 before 3, stays two entries, so an expected single
    // range also checks the order of the signals.
    static void add(Rows& rows, int a, int b) {
        if (!rows.empty() && rows.back().second + 1 == a)
            rows.back().second = b;
        else
            rows.push_back({a, b});
    }
    // Each pair is a first and a last row, both included.
    Rows changed, inserted, removed;
    // A reset names no rows, so it is counted apart from the ranges.
    int resets = 0;
    // Receiver of the connections: they end with it. As the last member it is destroyed first,
    // before the vectors the lambdas write to.
    QObject guard;
};

// The window is built from prefs, so prefs has to be declared before it and outlives it. Tests
// change prefs directly to alter what the window reads.
class ListChangesTest : public ::testing::Test {
protected:
    ListChangesTest() : window(prefs) {
        window.newDocument();
        // The size decides which rows are on screen: the paint test needs rows 0 and 1 visible and
        // row 200 not, and the width test needs a long line to overflow.
        window.resize(500, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Replaces the whole mission through an ordinary edit, so the lists fill by the same path that
    // the tests then measure.
    void setMission(const Mission& m) {
        window.document().edit("Open", [&](Mission& mission) { mission = m; });
        // The loading must not remain as an undo step: the selection tests expect exactly one step
        // after their action.
        window.document().undoStack().clear();
        settle();
    }
    const Mission& mission() { return window.document().mission(); }
    // Until the lists have laid out and painted what came before.
    static void settle() {
        // Handling one event can post another, as a layout does that asks for a paint, so a single
        // pass could leave a paint to be counted against the next edit.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // The lists as a full rebuild would fill them.
    void expectListsMatchTheMission() {
        // Builds the expected lines from the mission as it is now. A failed ASSERT leaves this
        // helper alone, and the calling test carries on.
        const std::vector<std::string> ships = flightGroupLines(mission(), true);
        // The counts must agree before the loop, which uses the list's rows as indexes into the
        // expected lines.
        ASSERT_EQ(window.ListBox1->count(), static_cast<int>(ships.size()));
        for (int i = 0; i < window.ListBox1->count(); ++i)
            ASSERT_EQ(window.ListBox1->item(i)->text(), fromGameText(ships[std::size_t(i)])) << i;
        // Takes the preference at the time of the call, so the check still holds for a test that
        // has just switched it.
        const std::vector<std::string> msgs = messageLines(mission(), prefs.messageShortIDs);
        ASSERT_EQ(window.ListBox2->count(), static_cast<int>(msgs.size()));
        for (int i = 0; i < window.ListBox2->count(); ++i)
            ASSERT_EQ(window.ListBox2->item(i)->text(), fromGameText(msgs[std::size_t(i)])) << i;
        EXPECT_EQ(window.NumFGs->text(), QString::number(mission().flightGroupCount()));
        EXPECT_EQ(window.NumMsgs->text(), QString::number(mission().messageCount()));
    }

    ScopedScriptedPrompt prompts;
    TPreferences prefs;
    TTIEMissionWindow window;
};

// One edit and the row ranges it should cause, for ships and then for messages, each as changed,
// inserted, removed. They describe the edit and its redo; for undo the test swaps inserted and
// removed.
struct RowsCase {
    const char* name;
    std::function<void(Mission&)> edit;
    ModelLog::Rows shipsChanged, shipsInserted, shipsRemoved;
    ModelLog::Rows messagesChanged, messagesInserted, messagesRemoved;
};

class ListRowsTest : public ListChangesTest, public ::testing::WithParamInterface<RowsCase> {};

// Runs one case at full size through edit, undo and redo. The texts are checked against a full
// rebuild and the signals against the expected ranges, since either alone could pass: right texts
// from a needless rebuild, or few signals with stale lines.
TEST_P(ListRowsTest, AnEditRebuildsOnlyTheRowsItTouchedAndUndoTheSame) {
    setMission(manyRecords());
    const RowsCase& c = GetParam();
    // The logs are built anew inside the loop, so each step is judged on its own signals. The
    // steps are compared as std::string because two const char pointers would compare by address.
    for (const char* step : {"edit", "undo", "redo"}) {
        SCOPED_TRACE(step);
        ModelLog ships(window.ListBox1->model());
        ModelLog messages(window.ListBox2->model());
        if (step == std::string("edit"))
            ASSERT_TRUE(window.document().edit("Edit", c.edit));
        else if (step == std::string("undo"))
            window.document().undoStack().undo();
        else
            window.document().undoStack().redo();
        expectListsMatchTheMission();
        // Rebuilding everything would still give the right texts, so the comparison of lines
        // cannot notice it; the reset count can.
        EXPECT_EQ(ships.resets + messages.resets, 0) << "no list is rebuilt whole";
        // Undo of an insertion is a removal, and the other way round.
        const bool undo = step == std::string("undo");
        // Not swapped for undo: taking back a new name touches the same row as giving it.
        EXPECT_EQ(ships.changed, c.shipsChanged);
        // For the case that drops the last ship, the edit removes row 254 and its undo inserts row
        // 254, while row 250 is reported as changed both times.
        EXPECT_EQ(ships.inserted, undo ? c.shipsRemoved : c.shipsInserted);
        EXPECT_EQ(ships.removed, undo ? c.shipsInserted : c.shipsRemoved);
        EXPECT_EQ(messages.changed, c.messagesChanged);
        EXPECT_EQ(messages.inserted, undo ? c.messagesRemoved : c.messagesInserted);
        EXPECT_EQ(messages.removed, undo ? c.messagesInserted : c.messagesRemoved);
    }
}

// Removing row 10 moves every later ship up one row, yet the case expects no changed rows: a line
// that merely moves keeps its text and needs no rebuild.
INSTANTIATE_TEST_SUITE_P(
    Edits, ListRowsTest,
    ::testing::Values(RowsCase{"RenameOneShip",
                               [](Mission& m) { m.flightGroups[100].setName("Renamed"); },
                               {{100, 100}},
                               {},
                               {},
                               {},
                               {},
                               {}},
                      RowsCase{"RenameOneMessage",
                               [](Mission& m) { m.messages[7].setText("2Renamed"); },
                               {},
                               {},
                               {},
                               {{7, 7}},
                               {},
                               {}},
                      RowsCase{
                          "DeleteOneShipNothingNames",
                          [](Mission& m) { m.flightGroups.erase(m.flightGroups.begin() + 10); },
                          {},
                          {},
                          {{10, 10}},
                          {},
                          {},
                          {}},
                      RowsCase{"DeleteTwoMessages",
                               [](Mission& m) {
                                   // The end of the erased range is not included, so rows 3 and 4
                                   // go and must be reported as the one range 3 to 4.
                                   m.messages.erase(m.messages.begin() + 3, m.messages.begin() + 5);
                               },
                               {},
                               {},
                               {},
                               {},
                               {},
                               {{3, 4}}},
                      RowsCase{"ReplaceOneShipAndDropTheLast",
                               [](Mission& m) {
                                   // Two touched places with untouched rows between them: 251 to
                                   // 253 must not be reported, so one span from the first
                                   // difference to the end would fail.
                                   m.flightGroups[250].setName("Replaced");
                                   m.flightGroups.pop_back();
                               },
                               {{250, 250}},
                               {},
                               {{254, 254}},
                               {},
                               {},
                               {}},
                      RowsCase{"BriefingOnly",
                               [](Mission& m) {
                                   // Changes the mission without touching anything the lists show,
                                   // so all six expectations are empty. The length is set along
                                   // with the text: "Briefing" has 8 characters.
                                   m.strings[2].Text = "Briefing";
                                   m.strings[2].Length = 8;
                               },
                               {},
                               {},
                               {},
                               {},
                               {},
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Paints of a widget.
class PaintCounter : public QObject {
public:
    // For a list, pass its viewport: a Qt scroll area draws its contents there, and the paint
    // events arrive at that widget.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    // Adds 1 for a paint and 0 for anything else. Returning false lets the event go on to the
    // widget, which still has to draw itself.
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// In a mission of 255, an edit of a group off screen paints no list; of one on screen,
// the ship list once (the messages are not showing).
TEST_F(ListChangesTest, AnEditPaintsAListOnlyWhereItShowsTheChange) {
    setMission(manyRecords());
    PaintCounter ships(window.ListBox1->viewport());
    PaintCounter messages(window.ListBox2->viewport());
    // Settles after the edit so that its paints have happened before the count is read. The counts
    // are not set back between calls, hence 1 and then 2 below.
    const auto rename = [&](int row, const char* name) {
        window.document().edit("Edit",
                               [&](Mission& m) { m.flightGroups[std::size_t(row)].setName(name); });
        settle();
    };
    rename(200, "Far");
    EXPECT_EQ(ships.paints, 0);
    rename(1, "Near");
    EXPECT_EQ(ships.paints, 1);
    rename(0, "First");
    EXPECT_EQ(ships.paints, 2);
    EXPECT_EQ(messages.paints, 0);
    // The row off screen was not painted, but its text must be up to date for when it is scrolled
    // into view.
    EXPECT_EQ(window.ListBox1->item(200)->text().right(3), "Far");
}

// The lines' one width is measured on the last line: a longer last line widens the list,
// a longer line elsewhere does not.
TEST_F(ListChangesTest, TheLastLineStillSetsTheWidthOfTheList) {
    setMission(manyRecords(40));
    // The message list must be on the page showing, or its layout and scroll range would not
    // follow the edits.
    window.PageControl1->setCurrentWidget(window.MessageSheet);
    settle();
    const QScrollBar* across = window.ListBox2->horizontalScrollBar();
    const int narrow = across->maximum();
    // One text serves both edits, so only the row differs: row 20 must leave the range alone, and
    // row 39, the last of 40, must widen it.
    const std::string longText = "1" + std::string(60, 'W');
    window.document().edit("Edit", [&](Mission& m) { m.messages[20].setText(longText); });
    settle();
    EXPECT_EQ(across->maximum(), narrow);
    window.document().edit("Edit", [&](Mission& m) { m.messages[39].setText(longText); });
    settle();
    EXPECT_GT(across->maximum(), narrow);
}

// The Preferences changed how messages show: the next change shows every line so, not
// only the edited one.
TEST_F(ListChangesTest, AfterTheShortTextsPreferenceEveryMessageLineFollowsIt) {
    Mission m = manyRecords(4);
    for (int i = 0; i < 4; ++i)
        m.messages[std::size_t(i)].setShortText("S" + std::to_string(i));
    setMission(m);
    // Reads the preference instead of assuming its default, so the test works from either starting
    // value.
    const bool shortTexts = prefs.messageShortIDs;
    ASSERT_EQ(window.ListBox2->item(0)->text(), shortTexts ? "S0" : "Message 0");
    prefs.messageShortIDs = !shortTexts;
    window.document().edit("Edit", [](Mission& mission) { mission.messages[2].setText("1New"); });
    expectListsMatchTheMission();
    EXPECT_EQ(window.ListBox2->item(0)->text(), shortTexts ? "Message 0" : "S0");
}

// An IFF's name shows in every line of that IFF: those lines change, no others.
TEST_F(ListChangesTest, AHeaderEditChangesTheLinesThatShowIt) {
    Mission m = manyRecords(6);
    // Groups 0 to 2 get IFF 4 and the others 0, so renaming IFF 4 should touch the rows 0 to 2 and
    // leave 3 to 5.
    for (int i = 0; i < 6; ++i)
        m.flightGroups[std::size_t(i)].setIff(static_cast<std::uint8_t>(i < 3 ? 4 : 0));
    setMission(m);
    ModelLog ships(window.ListBox1->model());
    const QString before = window.ListBox1->item(0)->text();
    window.document().edit("Edit",
                           [](Mission& mission) { mission.header.setIffName(4, "Pirates"); });
    expectListsMatchTheMission();
    // Without this a list that showed no IFF names would fail below for a reason that is hard to
    // see.
    ASSERT_NE(window.ListBox1->item(0)->text(), before) << "the fixture shows the IFF's name";
    EXPECT_EQ(ships.changed, (ModelLog::Rows{{0, 2}})) << "the three lines of that IFF";
}

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

// Collects the selected rows in ascending order, so expected rows have to be written that way.
// With no current line, current is -1.
RowSelection shown(const QListWidget* list) {
    RowSelection s;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            s.rows.push_back(row);
    s.current = list->currentRow();
    return s;
}

// As the user leaves it: these lines selected, the keyboard on current.
void pick(QListWidget* list, const RowSelection& s) {
    list->clearSelection();
    list->setCurrentRow(s.current, QItemSelectionModel::NoUpdate);
    for (int row : s.rows)
        list->item(row)->setSelected(true);
}

// The action starts from before, must make exactly one undo step and should leave after. Undo has
// to bring back before, and redo after, whatever was selected in between.
struct SelectionCase {
    const char* name;
    bool ships; // on the Ships page, else on Messages
    RowSelection before;
    std::function<void(TTIEMissionWindow&)> act;
    RowSelection after;
};

class UndoSelectionTest : public ListChangesTest,
                          public ::testing::WithParamInterface<SelectionCase> {};

// Ten flight groups and ten messages; the other list has a selection of its own, which
// every step keeps.
TEST_P(UndoSelectionTest, UndoAndRedoPutBackTheSelectionExactly) {
    // Both lists are checked at each step, since an undo that restored the edited list could still
    // disturb the other one.
    const SelectionCase& c = GetParam();
    setMission(manyRecords(10));
    window.PageControl1->setCurrentWidget(c.ships ? window.ShipSheet : window.MessageSheet);
    QListWidget* list = c.ships ? window.ListBox1 : window.ListBox2;
    QListWidget* other = c.ships ? window.ListBox2 : window.ListBox1;
    const RowSelection otherRows{{5, 7}, 7};
    pick(other, otherRows);
    pick(list, c.before);
    c.act(window);
    ASSERT_EQ(window.document().undoStack().count(), 1) << "the action made one step";
    EXPECT_EQ(shown(list), c.after) << "what the action leaves";
    // The second round shows that a step still holds both selections after it has been undone and
    // redone once.
    for (int round = 0; round < 2; ++round) {
        // The user looks elsewhere before undoing.
        pick(list, RowSelection{{0}, 0});
        // Emptied on purpose: if it kept its rows, a step that restored nothing here would pass
        // too.
        pick(other, RowSelection{});
        window.document().undoStack().undo();
        EXPECT_EQ(shown(list), c.before) << "undo, round " << round;
        EXPECT_EQ(shown(other), otherRows);
        // Row 9 exists at this point because the undo has brought the list back to ten lines.
        pick(list, RowSelection{{9}, 9});
        window.document().undoStack().redo();
        EXPECT_EQ(shown(list), c.after) << "redo, round " << round;
        EXPECT_EQ(shown(other), otherRows);
    }
}

// Works on the selected rows and not on the current line, so the case with the keyboard on row 8
// still renames 2, 4 and 6.
void renameSelected(TTIEMissionWindow& w) {
    const std::vector<int> rows = w.selectedFlightGroups();
    w.document().edit("Edit 3 Ships", [&](Mission& m) {
        for (int row : rows)
            m.flightGroups[std::size_t(row)].setName("Edited");
    });
}

// Fills the clipboard itself, from groups 0 and 2, so the selection before the paste stays the one
// the case set. With ten groups present the pasted ones become rows 10 and 11.
void pasteTwoShips(TTIEMissionWindow& w) {
    RecordBlock block = copyFlightGroups(w.document().mission(), {0, 2});
    block.source = w.document().id();
    copyToClipboard(block, {"a", "b"});
    w.PasteItemClick();
}

// After a deletion the first deleted row is selected again, now holding the next survivor:
// deleting 1, 3 and 5 leaves row 1. Deleting 8 and 9 leaves eight lines and no row 8, so nothing
// is selected and current is -1. New records go to the end and are selected, with current on the
// first of them.
INSTANTIATE_TEST_SUITE_P(
    Actions, UndoSelectionTest,
    ::testing::Values(
        SelectionCase{"EditThree", true, {{2, 4, 6}, 4}, renameSelected, {{2, 4, 6}, 4}},
        // The current line need not be one of the selected ones.
        SelectionCase{
            "EditThreeCurrentElsewhere", true, {{2, 4, 6}, 8}, renameSelected, {{2, 4, 6}, 8}},
        SelectionCase{"DeleteThree",
                      true,
                      {{1, 3, 5}, 3},
                      [](TTIEMissionWindow& w) { w.DeleteShip1Click(); },
                      {{1}, 1}},
        SelectionCase{"DeleteTheLastTwo",
                      true,
                      {{8, 9}, 9},
                      [](TTIEMissionWindow& w) { w.DeleteShip1Click(); },
                      {{}, -1}},
        SelectionCase{"DuplicateTwo",
                      true,
                      {{1, 3}, 1},
                      [](TTIEMissionWindow& w) { w.DupShip1Click(); },
                      {{10, 11}, 10}},
        SelectionCase{"PasteTwo", true, {{4}, 4}, pasteTwoShips, {{10, 11}, 10}},
        SelectionCase{"NewShip",
                      true,
                      {{3, 4}, 3},
                      [](TTIEMissionWindow& w) { w.NewShip1Click(); },
                      {{10}, 10}},
        SelectionCase{"DeleteTwoMessages",
                      false,
                      {{0, 2}, 2},
                      [](TTIEMissionWindow& w) { w.DeleteMessage1Click(); },
                      {{0}, 0}},
        SelectionCase{"DuplicateThreeMessages",
                      false,
                      {{0, 1, 9}, 9},
                      [](TTIEMissionWindow& w) { w.DupMessage1Click(); },
                      {{10, 11, 12}, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

// The Briefing tab and a Logic Map draw again only for changes of what they show.
class ViewsTest : public EditorTest {};

// Each edit touches one kind of record, and the view that does not show it must not paint at all.
// For the view that does, at least one paint is asked for, as the exact number does not matter.
TEST_F(ViewsTest, TheBriefingAndTheLogicMapRedrawOnlyForWhatTheyShow) {
    main->openPath(writeMission("views.tie", manyRecords(5)));
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    BriefingTab* tab = briefingTabOf(*w);
    ASSERT_NE(tab, nullptr);
    w->PageControl1->setCurrentWidget(w->BreifingSheet);
    TLogicMapWindow map(w->document(), nullptr, nullptr);
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    flushEvents();
    PaintCounter briefing(tab->BrfPaintBox);
    PaintCounter logic(map.view());
    // Sets both counts to zero before each edit, so they cover that edit alone. The edit must
    // report a change, or zero paints would prove nothing.
    const auto edit = [&](const char* what, const std::function<void(Mission&)>& change) {
        SCOPED_TRACE(what);
        briefing.paints = logic.paints = 0;
        ASSERT_TRUE(w->document().edit(what, change));
        flushEvents();
    };
    edit("message", [](Mission& m) { m.messages[1].setText("1Renamed"); });
    EXPECT_EQ(briefing.paints, 0);
    EXPECT_GE(logic.paints, 1);
    // The graph's nodes are the start, then the five flight groups, then the messages, so message
    // 1 is node 7.
    EXPECT_EQ(map.graph().nodes[std::size_t(1 + 5 + 1)].label, "Renamed") << "the map shows it";
    edit("briefing", [](Mission& m) { m.events.Events[0].X = 9; });
    EXPECT_GE(briefing.paints, 1);
    EXPECT_EQ(logic.paints, 0);
    // Flipping a bit changes the byte whatever its value was.
    edit("goals", [](Mission& m) { m.globalGoals.raw[3] ^= 1; });
    EXPECT_EQ(briefing.paints, 0);
    EXPECT_GE(logic.paints, 1);
    // The briefing draws the flight groups, the map names them.
    edit("flight group", [](Mission& m) { m.flightGroups[0].setName("Leader"); });
    EXPECT_GE(briefing.paints, 1);
    EXPECT_GE(logic.paints, 1);
    // Takes back the flight group's name, which both views show. The counts are therefore cleared
    // again before the next undo, the one under test.
    w->undoStack()->undo();
    flushEvents();
    briefing.paints = logic.paints = 0;
    w->undoStack()->undo(); // the goals
    flushEvents();
    EXPECT_EQ(briefing.paints, 0);
    EXPECT_GE(logic.paints, 1);
}

} // namespace
} // namespace korvane::ui::test
